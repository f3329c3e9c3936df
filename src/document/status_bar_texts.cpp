#include "document/status_bar_texts.h"

#include "astro/time_zone_rule.h"
#include "document/dial_extension.h"
#include "document/record_text.h"
#include "text/translate.h"

namespace meridia {

std::array<std::string, kStatusBarPanelCount> StatusBarTexts(const TPropertiesModel& model,
                                                             const TDialData& record) {
    return {
        RecordText(record.Place),
        RecordText(record.DesignDate),
        RecordText(record.Author),
        // A southern latitude says so (S in both languages); the north reads as it always did.
        WithArgument(Translate("StatusBar", "Lat: %1º"), model.EdLatitudUni) +
            (model.UsePlane && !model.N ? " S" : ""),
        WithArgument(Translate("StatusBar", "Lon: %1º"), model.EdLongitudUni),
        WithArgument(Translate("StatusBar", "Dec: %1º"), model.EdDeclinacionUni),
        RecordText(record.Comment),
    };
}

std::string TimeAndSunText(const TDialData& record) {
    return TimeAndSunText(DialExtensionOf(record));
}

std::string TimeAndSunText(const TDialExtension& e) {
    std::string text;
    if (e.zoneChosen) {
        text = "UTC" + FormatUtcOffset(e.utcOffsetMinutes);
        if (e.summerShiftMinutes != 0) text += Translate("StatusBar", ", verano +1 h");
    }
    if (e.sunModel == SunModelKind::kAccurate) {
        if (!text.empty()) text += "; ";
        text += WithArgument(WithArgument(Translate("StatusBar", "sol preciso %1-%2"),
                                          std::to_string(e.sunStartYear)),
                             std::to_string(e.sunStartYear + 3));
    }
    return text;
}

}  // namespace meridia
