// meridia-cli new: a document computed from the properties dialog's initial values and the
// options, each of which stands for typing into or choosing in one of the dialog's controls.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_messages.h"
#include "app/cli/cli_options.h"
#include "astro/accurate_sun.h"
#include "astro/time_zone_rule.h"
#include "document/angle_texts.h"
#include "document/dial_data.h"
#include "document/dial_families.h"
#include "document/dial_validation_errors.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "document/properties_numbers.h"
#include "document/sol_file.h"

namespace meridia::cli {
namespace {

// "DEG,DEC" into the whole-degrees and decimals edits, each text exactly as given; or degrees
// and minutes ("40d25m", "40d25m30s", "40 25"), the minutes into the decimals edit with their
// mark, so that the value is exact. Returns the hemisphere letter given with them, or 0.
char SetLocationEdits(std::string_view option, const std::string& value, std::string& degrees,
                      std::string& decimals) {
    auto comma = value.find(',');
    if (comma != std::string::npos) {
        degrees = value.substr(0, comma);
        decimals = value.substr(comma + 1);
        return 0;
    }
    auto angle = ReadAngleText(value);
    std::optional<std::string> minutes;
    // A bare number stays a mistake for DEG,DEC: only degrees with their mark or minutes.
    if (angle && angle->marked && !angle->negative && angle->fraction.empty())
        minutes = angle->MinutesText();
    if (!minutes) {
        throw UsageError("option '" + std::string(option) +
                         "' takes DEG,DEC (whole degrees, a comma and the decimal digits, e.g. "
                         "45,40) or degrees and minutes (e.g. 40d25m or 40d25m30s), not " +
                         QuotedValue(value));
    }
    degrees = std::to_string(angle->degrees);
    decimals = *minutes;
    return angle->hemisphere;
}

// "MM-DD=LABEL" (the label may be empty), or "solstices" for the solstices and equinoxes.
void AddDateLines(const std::string& value, TDialFamilies& families) {
    std::vector<OwnDate> dates;
    if (value == "solstices") {
        dates = SolsticeAndEquinoxDates();
    } else {
        auto digits = [](std::string_view text) {
            return !text.empty() && text.size() <= 2 &&
                   text.find_first_not_of("0123456789") == std::string_view::npos;
        };
        const std::string_view v(value);
        const std::size_t dash = v.find('-');
        const std::size_t equals = v.find('=');
        const std::string_view month = v.substr(0, dash);
        const std::string_view day = dash == std::string_view::npos
                                         ? std::string_view{}
                                         : v.substr(dash + 1, equals - dash - 1);
        if (dash == std::string_view::npos || dash > equals || !digits(month) || !digits(day))
            throw UsageError(
                "option '--date-line' takes MM-DD=LABEL (e.g. 06-21=Midsummer) or "
                "solstices, not '" +
                value + "'");
        OwnDate date{std::stoi(std::string(month)), std::stoi(std::string(day)),
                     equals == std::string_view::npos ? std::string() : value.substr(equals + 1)};
        std::string problem = OwnDateProblem(date);
        if (!problem.empty())
            throw UsageError("option '--date-line': " + problem + " in '" + value + "'");
        dates.push_back(std::move(date));
    }
    if (families.dates.size() + dates.size() > kMaxOwnDates)
        throw UsageError("option '--date-line': at most " + std::to_string(kMaxOwnDates) +
                         " date lines");
    for (OwnDate& date : dates) families.dates.push_back(std::move(date));
}

// Millimetres with a decimal point, 0 to 100, kept to the micrometre.
double ParseThickness(const std::string& value) {
    const bool digits = !value.empty() &&
                        value.find_first_not_of("0123456789.") == std::string::npos &&
                        value.find('.') == value.rfind('.') && value != ".";
    const double mm = digits ? std::strtod(value.c_str(), nullptr) : -1;
    if (!(mm >= 0 && mm <= kMaxStyleThicknessMm))
        throw UsageError(
            "option '--style-thickness' takes millimetres from 0 to 100 (e.g. 6 or "
            "2.5), not '" +
            value + "'");
    return std::round(mm * 1000) / 1000;
}

// "FAMILY=VALUE" of a family named as `info` names it: the family and the value's text.
std::pair<LookFamily, std::string> FamilyAndValue(const char* option, const std::string& value,
                                                  const char* form) {
    const std::size_t equals = value.find('=');
    const std::optional<LookFamily> family =
        LookFamilyNamed(std::string_view(value).substr(0, equals));
    if (equals == std::string::npos || !family) {
        std::string names;
        for (std::size_t i = 0; i < kLookFamilyCount; ++i)
            names += std::string(i ? ", " : "") + LookFamilyName(static_cast<LookFamily>(i));
        throw UsageError("option '" + std::string(option) + "' takes " + form + ", FAMILY one of " +
                         names + "; not " + QuotedValue(value));
    }
    return {*family, value.substr(equals + 1)};
}

void SetFamilyColour(const std::string& value, TDialFamilies& f) {
    auto [family, text] = FamilyAndValue("--colour", value, "FAMILY=#RRGGBB");
    const std::optional<std::uint32_t> rgb = ColourNamed(text);
    if (!rgb)
        throw UsageError("option '--colour' takes a colour as #RRGGBB (e.g. #b22222), not " +
                         QuotedValue(text));
    LookOf(f.looks, family).ownColour = true;
    LookOf(f.looks, family).rgb = *rgb;
}

void SetFamilyWidth(const std::string& value, TDialFamilies& f) {
    auto [family, text] = FamilyAndValue("--line-width", value, "FAMILY=MM");
    if (IsTextFamily(family))
        throw UsageError("option '--line-width': " + std::string(LookFamilyName(family)) +
                         " are texts and take no line width");
    const bool digits = !text.empty() &&
                        text.find_first_not_of("0123456789.") == std::string::npos &&
                        text.find('.') == text.rfind('.') && text != ".";
    const double mm = digits ? std::strtod(text.c_str(), nullptr) : -1;
    const long micrometres = std::lround(mm * 1000);
    if (!(mm >= 0) || micrometres < kMinLineWidthUm || micrometres > kMaxLineWidthUm)
        throw UsageError("option '--line-width' takes millimetres from 0.13 to 5 (e.g. 0.5), not " +
                         QuotedValue(text));
    LookOf(f.looks, family).widthUm = static_cast<int>(micrometres);
}

std::vector<CliOption> NewOptions(TPropertiesModel& m, TDialFamilies& f, bool& help) {
    auto range = [](int low, int high) {
        return " (" + std::to_string(low) + ".." + std::to_string(high) + ")";
    };
    return {
        {"--latitude", "DEG,DEC",
         "latitude north: whole degrees, comma, decimal\n"
         "digits, as typed in the dialog (45,40 is 45.40\n"
         "degrees, 45,05 is 45.05), or degrees and minutes\n"
         "(40d25m, 40d25m30s); 23.45 to 80. Default 45,40",
         [&m](const std::string& v) {
             if (SetLocationEdits("--latitude", v, m.EdLatitudUni, m.EdLatitudDec) == 'S')
                 throw UsageError("option '--latitude' takes a northern latitude, not '" + v + "'");
         }},
        {"--longitude", "DEG,DEC",
         "longitude, up to 15 degrees; with --utc-offset up\n"
         "to 180, within 45 of the zone's meridian; also\n"
         "in degrees and minutes (3d42mW sets the side).\n"
         "Default 7,66",
         [&m](const std::string& v) {
             const char side = SetLocationEdits("--longitude", v, m.EdLongitudUni, m.EdLongitudDec);
             if (side == 'E' || side == 'W') {
                 m.E = side == 'E';
                 m.W = !m.E;
             } else if (side != 0) {
                 throw UsageError("option '--longitude' takes E or W after its minutes, not '" + v +
                                  "'");
             }
         }},
        {"--longitude-side", "E|W", "east or west longitude. Default W",
         [&m](const std::string& v) {
             m.E = ParseEastWest("--longitude-side", v);
             m.W = !m.E;
         }},
        {"--declination", "DEG,DEC",
         "wall declination from south, up to 88 degrees;\n"
         "with the plane options, from the direction that\n"
         "faces the equator, up to 180. Default 0,0",
         [&m](const std::string& v) {
             SetLocationEdits("--declination", v, m.EdDeclinacionUni, m.EdDeclinacionDec);
         }},
        {"--declination-side", "E|W", "the wall declines east or west. Default E",
         [&m](const std::string& v) {
             m.ED = ParseEastWest("--declination-side", v);
             m.WD = !m.ED;
         }},
        {"--latitude-side", "N|S",
         "north or south latitude; with it (or any option\n"
         "below up to --sunlit-only) the dial may lie on\n"
         "any plane, in either hemisphere, from 0 to 80\n"
         "degrees, typed without a sign. Default N",
         [&m](const std::string& v) {
             if (v != "N" && v != "S")
                 throw UsageError("option '--latitude-side' takes N or S, not '" + v + "'");
             m.N = v == "N";
             m.UsePlane = true;
         }},
        {"--reclination", "DEG",
         "how far the face leans back from vertical,\n"
         "-90 to 90 degrees: 90 a horizontal dial facing\n"
         "up, negative leaning forward. Default 0",
         [&m](const std::string& v) {
             m.EdReclinacion = v;
             m.UsePlane = true;
         }},
        {"--nodus-height", "MM",
         "height of the style's tip above the face, mm.\n"
         "Default: the height that fits the drawing",
         [&m](const std::string& v) {
             m.EdAlturaNodo = v;
             m.UsePlane = true;
         }},
        {"--sunlit-only", "on|off", "draw only where the sun can shine. Default off",
         [&m](const std::string& v) {
             m.CheckSoloSoleado = ParseOnOff("--sunlit-only", v);
             m.UsePlane = true;
         }},
        {"--height", "N", "real height of the dial, whole cm. Default 100",
         [&m](const std::string& v) { m.EdAltura = v; }},
        {"--width", "N",
         "real width of the dial, whole cm; neither side\n"
         "more than 10 times the other. Default 140",
         [&m](const std::string& v) { m.EdAnchura = v; }},
        {"--first-hour", "N",
         "first hour line, a.m." + range(kEdHoraInicioMin, kEdHoraInicioMax) + ". Default 7",
         [&m](const std::string& v) {
             m.EdHoraInicio =
                 ParseIntInRange("--first-hour", v, kEdHoraInicioMin, kEdHoraInicioMax);
         }},
        {"--last-hour", "N",
         "last hour line, p.m." + range(kEdHoraFinalMin, kEdHoraFinalMax) + ". Default 7",
         [&m](const std::string& v) {
             m.EdHoraFinal = ParseIntInRange("--last-hour", v, kEdHoraFinalMin, kEdHoraFinalMax);
         }},
        {"--subdivisions", "N",
         "marks between two hours" + range(kEdSeparaciones2Min, kEdSeparaciones2Max) +
             ". Default 3",
         [&m](const std::string& v) {
             m.EdSeparaciones2 =
                 ParseIntInRange("--subdivisions", v, kEdSeparaciones2Min, kEdSeparaciones2Max);
         }},
        {"--precision", "N",
         "precision of the hour curves" + range(kEdPrecision2Min, kEdPrecision2Max) +
             ":\n7 a point every 3 days, 9 every day. Default 7",
         [&m](const std::string& v) {
             m.EdPrecision2 = ParseIntInRange("--precision", v, kEdPrecision2Min, kEdPrecision2Max);
         }},
        {"--month-separations", "N",
         "date curves between month curves" + range(kEdMesMin, kEdMesMax) + ". Default 3",
         [&m](const std::string& v) {
             m.EdMes = ParseIntInRange("--month-separations", v, kEdMesMin, kEdMesMax);
         }},
        {"--hyperbolas", "on|off", "draw the date curves. Default on",
         [&m](const std::string& v) { m.CheckHiperbolas = ParseOnOff("--hyperbolas", v); }},
        {"--winter-spring", "on|off", "draw the winter-spring clock-hour curves. Default on",
         [&m](const std::string& v) { m.Inviernoprimavera2 = ParseOnOff("--winter-spring", v); }},
        {"--summer-autumn", "on|off", "draw the summer-autumn clock-hour curves. Default on",
         [&m](const std::string& v) { m.Veranootono2 = ParseOnOff("--summer-autumn", v); }},
        {"--complete-lines", "on|off", "draw complete hour lines. Default off",
         [&m](const std::string& v) {
             m.CheckLineasCompletas = ParseOnOff("--complete-lines", v);
         }},
        {"--utc-offset", "+HH:MM",
         "the zone's offset from UTC, -12:00 to +14:00\n"
         "(+05:30 works); the clock-hour curves follow\n"
         "its clock. Default: none, Greenwich time + 1 hour",
         [&m](const std::string& v) {
             // A usage error of the command line, as the other options' values; the dialog's
             // empty field (no zone) is the option left out.
             if (!ParseUtcOffset(v)) {
                 throw UsageError(
                     "option '--utc-offset' takes an offset from -12:00 to +14:00 "
                     "as +HH:MM (+05:30, -03:00, +9), not " +
                     QuotedValue(v));
             }
             m.EdHusoHorario = v;
         }},
        {"--summer-time", "none|+1",
         "the zone's summer time, used for the numbers\n"
         "when the dial is numbered for summer. Default +1",
         [&m](const std::string& v) {
             if (v != "none" && v != "+1")
                 throw UsageError("option '--summer-time' takes none or +1, not " + QuotedValue(v));
             m.CheckHorarioVerano = v == "+1";
         }},
        {"--sun", "fits|accurate",
         "the sun's declination and equation of time:\n"
         "the fitted formulas or the accurate sun.\n"
         "Default fits",
         [&m](const std::string& v) {
             if (v != "fits" && v != "accurate")
                 throw UsageError("option '--sun' takes fits or accurate, not " + QuotedValue(v));
             m.CbModeloSolar = v == "accurate" ? 1 : 0;
         }},
        {"--sun-year", "YYYY",
         "first year of the leap cycle the accurate sun\n"
         "is averaged over, 1900 to 2200. Default this year",
         [&m](const std::string& v) {
             m.EdAnoSolar =
                 std::to_string(ParseIntInRange("--sun-year", v, kSunYearMin, kSunYearMax));
         }},
        {"--place", "TEXT", "place of the location, first 30 characters kept",
         [&m](const std::string& v) { m.EdLugar = v; }},
        {"--date", "TEXT", "date of design, free text, first 25 characters kept",
         [&m](const std::string& v) { m.EdFecha = v; }},
        {"--author", "TEXT", "author, first 30 characters kept",
         [&m](const std::string& v) { m.EdAutor = v; }},
        {"--comment", "TEXT", "comment, first 40 characters kept",
         [&m](const std::string& v) { m.EdComentario = v; }},
        {"--italian-hours", "on|off", "draw the Italian hours, 13 to 23 since sunset.\nDefault off",
         [&f](const std::string& v) { f.italianHours = ParseOnOff("--italian-hours", v); }},
        {"--babylonian-hours", "on|off",
         "draw the Babylonian hours, 1 to 11 since sunrise.\nDefault off",
         [&f](const std::string& v) { f.babylonianHours = ParseOnOff("--babylonian-hours", v); }},
        {"--date-line", "MM-DD=LABEL",
         "a date line of your own, labelled (UTF-8, up to\n" + std::to_string(kMaxLabelBytes) +
             " bytes; empty: the date); repeat it for more,\nup to " +
             std::to_string(kMaxOwnDates) + ". 'solstices' adds the solstices\nand equinoxes",
         [&f](const std::string& v) { AddDateLines(v, f); }},
        {"--numerals", "arabic|roman|roman-iiii",
         "the hour numbers: 1 2 3 4, I II III IV or\nI II III IIII. Default arabic",
         [&f](const std::string& v) {
             if (v == "arabic") {
                 f.numerals = Numerals::Arabic;
             } else if (v == "roman") {
                 f.numerals = Numerals::Roman;
             } else if (v == "roman-iiii") {
                 f.numerals = Numerals::RomanIIII;
             } else {
                 throw UsageError("option '--numerals' takes arabic, roman or roman-iiii, not '" +
                                  v + "'");
             }
         }},
        {"--colours", "original|black|painted",
         "the colours of every output: the original\ndial's, all black (a print for stone) or a\n"
         "palette for painting. Default original",
         [&f](const std::string& v) {
             if (v == "original") {
                 f.colours = ColourScheme::Original;
             } else if (v == "black") {
                 f.colours = ColourScheme::Black;
             } else if (v == "painted") {
                 f.colours = ColourScheme::Painted;
             } else {
                 throw UsageError("option '--colours' takes original, black or painted, not '" + v +
                                  "'");
             }
         }},
        {"--colour", "FAMILY=#RRGGBB",
         "a family's own colour over the preset's (FAMILY\nas 'info' names it: hour-lines, "
         "half-hours,\nnumbers...); repeat it for more families",
         [&f](const std::string& v) { SetFamilyColour(v, f); }},
        {"--line-width", "FAMILY=MM",
         "a family's own line width at 1:1, 0.13 to 5 mm;\nrepeat it for more families",
         [&f](const std::string& v) { SetFamilyWidth(v, f); }},
        {"--number-font", "NAME",
         "the font family of the dial's texts (hour\nnumbers, labels, motto); a font the machine\n"
         "lacks is replaced by the nearest it has",
         [&f](const std::string& v) {
             std::string problem = FontNameProblem(v);
             if (v.empty()) problem = "the font's name is empty";
             if (!problem.empty()) throw UsageError("option '--number-font': " + problem);
             f.textFont = v;
         }},
        {"--style-thickness", "MM",
         "thickness of the gnomon's plate in mm, 0 to 100\n(e.g. 6 or 2.5): each half of the dial "
         "is\ndrawn for the edge that casts it. Default 0",
         [&f](const std::string& v) { f.styleThicknessMm = ParseThickness(v); }},
        {"--zodiac", "on|off", "the signs of the zodiac at the month curves.\nDefault off",
         [&f](const std::string& v) { f.zodiac = ParseOnOff("--zodiac", v); }},
        {"--number-size", "PERCENT",
         "the hour numbers' size, 50 to 300 percent of\nthe original's. Default 100",
         [&f](const std::string& v) {
             f.numberSizePercent =
                 ParseIntInRange("--number-size", v, kMinNumberSize, kMaxNumberSize);
         }},
        {"--motto", "TEXT",
         "a motto on the dial, UTF-8, up to " + std::to_string(kMaxMottoBytes) + " bytes",
         [&f](const std::string& v) {
             std::string problem = MottoProblem(v);
             if (!problem.empty()) throw UsageError("option '--motto': " + problem);
             f.motto = v;
         }},
        {"--motto-place", "top|bottom|arc",
         "where the motto stands: along the top or the\nbottom edge, or along an arc about the "
         "foot.\nDefault bottom",
         [&f](const std::string& v) {
             if (v == "top") {
                 f.mottoPlace = MottoPlace::Top;
             } else if (v == "bottom") {
                 f.mottoPlace = MottoPlace::Bottom;
             } else if (v == "arc") {
                 f.mottoPlace = MottoPlace::Arc;
             } else {
                 throw UsageError("option '--motto-place' takes top, bottom or arc, not '" + v +
                                  "'");
             }
         }},
        {"--help", "", "show this help", [&help](const std::string&) { help = true; }},
    };
}

void PrintHelp(const std::vector<CliOption>& options) {
    std::cout << "Usage: meridia-cli new OUT.sol [options]\n\n"
                 "Computes a dial from the properties dialog's initial values changed by the\n"
                 "options and writes it to OUT.sol. Each option types into or chooses in one of\n"
                 "the dialog's controls; a value the dialog refuses prints its message, and\n"
                 "nothing is written. The line families and looks (--italian-hours,\n"
                 "--babylonian-hours, --date-line, --zodiac, --numerals, --number-size, --colours, "
                 "--colour,\n--line-width, --number-font, --style-thickness, --motto)\n"
                 "follow the record in the file; without them it is the record alone.\n\n"
                 "Options:\n"
              << OptionsHelp(options);
}

int RunNew(const std::vector<std::string>& args) {
    TPropertiesModel model;  // the dialog as first shown
    TDialFamilies families;  // none: the original dial
    bool help = false;
    std::vector<CliOption> options = NewOptions(model, families, help);
    std::vector<std::string> positional;
    try {
        positional = ParseOptions(args, options);
        if (help) {
            PrintHelp(options);
            return kExitOk;
        }
        if (positional.empty()) throw UsageError("missing the output file OUT.sol");
        if (positional.size() > 1)
            throw UsageError("unexpected argument " + QuotedValue(positional[1]));
    } catch (const UsageError& error) {
        std::cerr << "meridia-cli new: " << error.what() << "\nTry 'meridia-cli new --help'.\n";
        return kExitUsage;
    }

    TDialData record{};  // a document never loaded: all zero bytes
    // Said before the texts are stored, so that a "?" in the document is no surprise.
    const std::pair<const char*, const char*> optionOf[] = {{"place", "--place"},
                                                            {"date of design", "--date"},
                                                            {"author", "--author"},
                                                            {"comment", "--comment"}};
    for (const std::string& field : TextsOutsideWindows1252(model)) {
        const char* option = "";
        for (const auto& [name, flag] : optionOf)
            if (field == name) option = flag;
        std::cerr << "meridia-cli new: warning: the " << field << " (" << option
                  << ") has characters a .sol document cannot hold; they are stored as \"?\"\n";
    }
    StderrMessages messages("meridia-cli new");
    if (!ComputeDialFromProperties(messages, model, record)) return kExitFailed;
    try {
        WriteSolFile(positional[0], record, families);
    } catch (const SolFileError& error) {
        std::cerr << "meridia-cli new: " << error.what() << '\n';
        return kExitFileError;
    }
    std::cout << "Style height:   " << model.EdEstilar << " degrees\n"
              << "Substyle angle: " << model.EdSubestilar << " degrees\n";
    if (!model.UsePlane)
        std::cout << "Gnomon length:  " << model.EdGnomon << " cm\n";
    else if (model.EdAlturaNodo.find_first_not_of(" \t") == std::string::npos)
        std::cout << "Nodus height:   the height that fits the drawing (see geometry)\n";
    else
        std::cout << "Nodus height:   " << model.EdGnomon << " cm\n";
    return kExitOk;
}

const CliCommandRegistration kRegistration{
    {"new", "compute a dial from the dialog's values and options, write a .sol", RunNew}};

}  // namespace
}  // namespace meridia::cli
