#include "document/status_bar_texts.h"

#include "document/record_text.h"

namespace meridia {

std::array<std::string, kStatusBarPanelCount> StatusBarTexts(const TPropertiesModel& model,
                                                             const TDialData& record) {
    return {
        RecordText(record.Place),
        RecordText(record.DesignDate),
        RecordText(record.Author),
        "Lat: " + model.EdLatitudUni + "º",
        "Lon: " + model.EdLongitudUni + "º",
        "Dec: " + model.EdDeclinacionUni + "º",
        RecordText(record.Comment),
    };
}

}  // namespace meridia
