// meridia-cli info: the whole dial record of a .sol document as JSON, in file order.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_json.h"
#include "app/cli/cli_options.h"
#include "astro/angles.h"
#include "astro/time_zone_rule.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/dial_families.h"
#include "document/record_text.h"
#include "document/sol_file.h"

namespace meridia::cli {
namespace {

template <std::size_t N>
std::string Hex(const Reserved<N>& field) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (auto byte : field.bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// The date lines as a JSON array of {"date": "MM-DD", "label": ...}.
std::string DateLinesJson(const std::vector<OwnDate>& dates) {
    std::string json = "[";
    for (const OwnDate& date : dates) {
        if (json.size() > 1) json += ", ";
        json += "{\"date\": " + JsonString(OwnDateText(date)) +
                ", \"label\": " + JsonString(date.label) + "}";
    }
    return json + "]";
}

// The families' own looks as a JSON object of family names: their colours ("#rrggbb") or their
// widths (mm), only those the user gave.
std::string FamilyLooksJson(const FamilyLooks& looks, bool widths) {
    std::string json = "{";
    for (std::size_t i = 0; i < kLookFamilyCount; ++i) {
        const FamilyLook& look = looks[i];
        if (widths ? look.widthUm == 0 : !look.ownColour) continue;
        if (json.size() > 1) json += ", ";
        json += JsonString(LookFamilyName(static_cast<LookFamily>(i))) + ": ";
        if (widths) {
            char mm[16];
            std::snprintf(mm, sizeof mm, "%.3f", look.widthUm / 1000.0);
            std::string text = mm;
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
            json += text;
        } else {
            json += JsonString(ColourText(look.rgb));
        }
    }
    return json + "}";
}

void WriteRecord(std::ostream& out, const TDialData& r, const TDialFamilies& families,
                 const std::string& familiesNote) {
    JsonObjectWriter json(out);
    json.Text("Author", RecordText(r.Author));
    json.Text("Place", RecordText(r.Place));
    json.Text("Comment", RecordText(r.Comment));
    json.Text("DesignDate", RecordText(r.DesignDate));
    json.Text("Pad081", Hex(r.Pad081));
    json.Real("Longitude", r.Longitude);
    json.Real("Latitude", r.Latitude);
    json.Real("LatitudeDegrees", RadToDeg(r.Latitude));
    json.Real("Declination", r.Declination);
    json.Real("DeclinationDegrees", RadToDeg(r.Declination));
    json.Text("LongitudeDegText", RecordText(r.LongitudeDegText));
    json.Text("LatitudeDegText", RecordText(r.LatitudeDegText));
    json.Text("DeclinationDegText", RecordText(r.DeclinationDegText));
    json.Text("LongitudeDecText", RecordText(r.LongitudeDecText));
    json.Text("LatitudeDecText", RecordText(r.LatitudeDecText));
    json.Text("DeclinationDecText", RecordText(r.DeclinationDecText));
    json.Boolean("LongitudeEast", r.LongitudeEast);
    json.Boolean("DeclinationEast", r.DeclinationEast);
    json.Real("DialHeight", r.DialHeight);
    json.Real("DialWidth", r.DialWidth);
    json.Text("Reserved0D8", Hex(r.Reserved0D8));
    json.Integer("FirstHour", r.FirstHour);
    json.Integer("LastHour", r.LastHour);
    json.Integer("Subdivisions", r.Subdivisions);
    json.Integer("DayStep", r.DayStep);
    json.Boolean("DrawHyperbolas", r.DrawHyperbolas);
    json.Text("Pad0ED", Hex(r.Pad0ED));
    json.Integer("MonthDivisions", r.MonthDivisions);
    json.Text("Reserved0F4", Hex(r.Reserved0F4));
    json.Boolean("SummerAutumn", r.SummerAutumn);
    json.Boolean("WinterSpring", r.WinterSpring);
    json.Boolean("CompleteLines", r.CompleteLines);
    json.Text("Reserved160", Hex(r.Reserved160));
    json.Integer("DrawLeft", r.DrawLeft);
    json.Integer("DrawTop", r.DrawTop);
    json.Integer("DrawWidth", r.DrawWidth);
    json.Integer("DrawHeight", r.DrawHeight);
    json.Real("StyleAngle", r.StyleAngle);
    json.Real("StyleAngleDegrees", RadToDeg(r.StyleAngle));
    json.Real("SubstyleAngle", r.SubstyleAngle);
    json.Real("SubstyleAngleDegrees", RadToDeg(r.SubstyleAngle));
    json.Real("GnomonLength", r.GnomonLength);
    json.Real("CurveSemiAxisA", r.CurveSemiAxisA);
    json.Real("CurveSemiAxisB", r.CurveSemiAxisB);
    json.Real("CurveCentre", r.CurveCentre);
    json.Real("FootX", r.FootX);
    json.Real("CrossX", r.CrossX);
    json.Real("CrossY", r.CrossY);
    json.Real("HourPointX", r.HourPointX);
    json.Real("HourPointY", r.HourPointY);
    json.Real("ShiftedPointX", r.ShiftedPointX);
    json.Real("ShiftedPointY", r.ShiftedPointY);
    json.Real("TangentX", r.TangentX);
    json.Real("TangentY", r.TangentY);
    json.Text("Tail1CE", Hex(r.Tail1CE));

    // The options of the block in the reserved bytes, as they apply.
    const auto block = ReadDialExtension(r);
    const TDialExtension e = block.value_or(TDialExtension{});
    json.Boolean("TimeAndSunBlock", block.has_value());
    json.Text("UtcOffset", e.zoneChosen ? FormatUtcOffset(e.utcOffsetMinutes) : "");
    json.Text("SummerTime", !e.zoneChosen ? "" : e.summerShiftMinutes != 0 ? "+1" : "none");
    json.Text("SunModel", e.sunModel == SunModelKind::kAccurate ? "accurate" : "fits");
    json.Integer("SunStartYear", e.sunStartYear);
    json.Boolean("PlaneBlock", e.plane);
    json.Text("LatitudeSide", e.south ? "S" : "N");
    json.Real("Reclination", e.reclinationDeg);
    json.Real("NodusHeightMm", e.nodusHeightMm);
    json.Boolean("SunlitOnly", e.sunlitOnly);

    // The line families of the trailer after the record.
    json.Boolean("ItalianHours", families.italianHours);
    json.Boolean("BabylonianHours", families.babylonianHours);
    json.Json("DateLines", DateLinesJson(families.dates));
    json.Boolean("Zodiac", families.zodiac);
    json.Text("Numerals", NumeralsName(families.numerals));
    json.Integer("NumberSizePercent", families.numberSizePercent);
    json.Text("Colours", ColourSchemeName(families.colours));
    json.Json("FamilyColours", FamilyLooksJson(families.looks, false));
    json.Json("LineWidthsMm", FamilyLooksJson(families.looks, true));
    json.Text("NumberFont", families.textFont);
    json.Real("StyleThicknessMm", families.styleThicknessMm);
    json.Text("Motto", families.motto);
    json.Text("MottoPlace", MottoPlaceName(families.mottoPlace));
    json.Text("LineFamiliesNote", familiesNote);
}

int RunInfo(const std::vector<std::string>& args) {
    bool help = false;
    std::vector<CliOption> options = {
        {"--help", "", "show this help", [&help](const std::string&) { help = true; }},
    };
    std::vector<std::string> positional;
    try {
        positional = ParseOptions(args, options);
        if (help) {
            std::cout
                << "Usage: meridia-cli info FILE.sol\n\n"
                   "Prints the whole dial record of FILE.sol as JSON, every field under its\n"
                   "name in file order: texts in UTF-8, angles in radians and also in degrees\n"
                   "(LatitudeDegrees, ...), reserved and pad bytes as hex; then the time\n"
                   "and sun options kept in the reserved bytes: TimeAndSunBlock (whether the\n"
                   "document has them), UtcOffset (empty: Greenwich time + 1 hour),\n"
                   "SummerTime, SunModel and SunStartYear; the plane: PlaneBlock\n"
                   "(whether the document has it; without it the dial is a vertical wall\n"
                   "in the north), LatitudeSide (N or S), Reclination (degrees),\n"
                   "NodusHeightMm (0: the height that fits the drawing) and SunlitOnly;\n"
                   "then the line families after the record: ItalianHours,\n"
                   "BabylonianHours, DateLines (an array of date and label), Zodiac,\n"
                   "Numerals, NumberSizePercent, Colours, FamilyColours and LineWidthsMm\n"
                   "(the families' own colours and widths, by the names --colour takes),\n"
                   "NumberFont (empty: the program's), StyleThicknessMm, Motto,\n"
                   "MottoPlace and LineFamiliesNote (why a trailer was not read; empty\n"
                   "when it was, or there is none).\n\n"
                   "Options:\n"
                << OptionsHelp(options);
            return kExitOk;
        }
        if (positional.empty()) throw UsageError("missing the document FILE.sol");
        if (positional.size() > 1)
            throw UsageError("unexpected argument " + QuotedValue(positional[1]));
    } catch (const UsageError& error) {
        std::cerr << "meridia-cli info: " << error.what() << "\nTry 'meridia-cli info --help'.\n";
        return kExitUsage;
    }

    TDialData record{};
    TDialFamilies families;
    std::string note;
    try {
        ReadSolFile(positional[0], record, families, &note);
    } catch (const SolFileError& error) {
        std::cerr << "meridia-cli info: " << error.what() << '\n';
        return kExitFileError;
    }
    WriteRecord(std::cout, record, families, note);
    return std::cout.flush() ? kExitOk : kExitFileError;
}

const CliCommandRegistration kRegistration{
    {"info", "print the whole dial record of a .sol document as JSON", RunInfo}};

}  // namespace
}  // namespace meridia::cli
