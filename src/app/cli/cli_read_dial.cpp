// meridia-cli read-dial: the latitude and the wall's declination of an existing vertical dial
// from two or more measured hour-line angles, with each line's residual, in either hemisphere.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_json.h"
#include "app/cli/cli_options.h"
#include "tools/dial_reader.h"

namespace meridia::cli {
namespace {

constexpr const char* kName = "meridia-cli read-dial";

double ParseDecimal(const std::string& text, const std::string& whole) {
    double value = 0;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
        throw UsageError("option '--line' takes HOUR=ANGLE in plain decimals, not '" + whole + "'");
    return value;
}

MeasuredHourLine ParseLine(const std::string& value) {
    auto equals = value.find('=');
    if (equals == std::string::npos)
        throw UsageError("option '--line' takes HOUR=ANGLE, not '" + value + "'");
    MeasuredHourLine line{ParseDecimal(value.substr(0, equals), value),
                          ParseDecimal(value.substr(equals + 1), value)};
    if (line.hour < 0 || line.hour > 24)
        throw UsageError("option '--line': the hour " + value.substr(0, equals) +
                         " is outside 0 to 24");
    return line;
}

std::string Fixed(double value, int decimals) {
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0.000"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "48.455° N" and "20.124° E" as the text names them.
std::string LatitudeText(const DialReading& r) {
    return Fixed(std::fabs(r.latitude), 3) + "\u00b0 " + (r.latitude < 0 ? "S" : "N");
}
std::string DeclinationText(const DialReading& r) {
    return Fixed(std::fabs(r.declination), 3) + "\u00b0 " + (r.declination < 0 ? "W" : "E");
}

// The wall's members of the JSON object: the latitude signed, north positive.
std::string JsonWall(const DialReading& r, const char* between) {
    return std::string("\"latitude\": ") + JsonNumber(r.latitude) + between +
           "\"latitude_side\": " + JsonString(r.latitude < 0 ? "S" : "N") + between +
           "\"declination\": " + JsonNumber(std::fabs(r.declination)) + between +
           "\"declination_side\": " + JsonString(r.declination < 0 ? "W" : "E");
}

int RunReadDial(const std::vector<std::string>& args) {
    std::vector<MeasuredHourLine> lines;
    bool json = false, help = false;
    std::optional<ReadingHemisphere> hemisphere;
    std::vector<CliOption> options = {
        {"--line", "H=ANGLE",
         "a measured hour line: H the solar hour (0-24), ANGLE the\n"
         "direction in which it leaves the dial centre, in degrees\n"
         "from the noon line running down from the centre, positive\n"
         "for lines left of it as one faces the dial, up to 180 for\n"
         "lines that leave the centre upwards (a wall facing the pole:\n"
         "180 minus the angle from the upward vertical). Give two or\n"
         "more",
         [&lines](const std::string& v) { lines.push_back(ParseLine(v)); }},
        {"--latitude-side", "N|S",
         "the hemisphere of the dial. Without it the northern wall\n"
         "is given and the southern wall with the same lines named",
         [&hemisphere](const std::string& v) {
             if (v != "N" && v != "S")
                 throw UsageError("option '--latitude-side' takes N or S, not '" + v + "'");
             hemisphere = v == "N" ? ReadingHemisphere::North : ReadingHemisphere::South;
         }},
        {"--json", "", "write the result as JSON", [&json](const std::string&) { json = true; }},
        {"--help", "", "show this help", [&help](const std::string&) { help = true; }},
    };
    try {
        std::vector<std::string> positional = ParseOptions(args, options);
        if (help) {
            std::cout << "Usage: meridia-cli read-dial --line H=ANGLE --line H=ANGLE ... "
                         "[--latitude-side N|S] [--json]\n\n"
                         "Finds the latitude and the wall's declination of an existing vertical\n"
                         "dial that fit its hour lines best, by least squares, and prints each\n"
                         "line's residual (measured minus fitted). The wall may face any way but\n"
                         "due east or west; its declination is named from the direction facing\n"
                         "the equator (south in the north, north in the south), beyond 90 degrees\n"
                         "for a wall facing the pole. The lines cannot tell the hemisphere: a\n"
                         "wall at 48 N declining 20 E and one at 48 S declining 160 W carry the\n"
                         "same lines at the same hours, so --latitude-side says where the dial\n"
                         "stands. Exit status 1 when no vertical dial draws the lines (a residual\n"
                         "above "
                      << Fixed(kVerticalDialResidual, 1)
                      << " degrees) or when they fit many walls alike (the 6 and 18 o'clock\n"
                         "lines are one straight line, worth one line), 2 for a usage error.\n\n"
                         "Options:\n"
                      << OptionsHelp(options);
            return kExitOk;
        }
        if (!positional.empty()) throw UsageError("unexpected argument '" + positional[0] + "'");
        if (lines.size() < 2) throw UsageError("give at least two lines with --line H=ANGLE");
    } catch (const UsageError& error) {
        std::cerr << kName << ": " << error.what() << "\nTry 'meridia-cli read-dial --help'.\n";
        return kExitUsage;
    }
    DialReading r;
    try {
        r = ReadVerticalDial(lines, hemisphere.value_or(ReadingHemisphere::North));
    } catch (const DialReaderError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return kExitUsage;
    }
    // Without the hemisphere, the other one's wall is named too (the maker knows which it is),
    // when there is a wall to name.
    const std::optional<DialReading> twin =
        hemisphere || !r.vertical ? std::nullopt : std::optional<DialReading>(OtherHemisphere(r));
    if (json) {
        std::cout << "{\n  " << JsonWall(r, ",\n  ") << ",\n  \"residuals\": [";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::cout << (i ? ", " : "") << "{\"hour\": " << JsonNumber(lines[i].hour)
                      << ", \"angle\": " << JsonNumber(lines[i].angle)
                      << ", \"residual\": " << JsonNumber(r.residuals[i]) << '}';
        }
        std::cout << ']';
        if (twin) std::cout << ",\n  \"other_hemisphere\": {" << JsonWall(*twin, ", ") << '}';
        std::cout << "\n}\n";
    } else {
        std::cout << "Latitude:    " << LatitudeText(r) << "\nDeclination: " << DeclinationText(r)
                  << "\nResiduals (measured minus fitted):\n";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::cout << "  " << Fixed(lines[i].hour, 2) << " h  " << Fixed(lines[i].angle, 3)
                      << "\u00b0  " << Fixed(r.residuals[i], 3) << "\u00b0\n";
        }
        if (twin) {
            std::cout << "In the southern hemisphere the same lines are those of a wall at "
                      << LatitudeText(*twin) << ", declination " << DeclinationText(*twin)
                      << "\n(--latitude-side S).\n";
        }
    }
    if (!r.vertical) {
        std::cerr << kName << ": these angles cannot come from a vertical dial: the best fit "
                  << "leaves " << Fixed(r.rmsResidual, 2)
                  << " degrees (root mean square) on the lines\n";
        if (r.fitsFromTheUpwardVertical) {
            std::cerr << kName << ": they fit one if measured from the vertical running up from "
                      << "the centre, as on a wall facing the pole: give 180 minus each angle\n";
        }
        return kExitFailed;
    }
    if (!r.determined) {
        std::cerr << kName << ": these lines fit many walls alike: the latitude and declination "
                  << "given are but one of them; measure a line of another hour too\n";
        return kExitFailed;
    }
    return kExitOk;
}

const CliCommandRegistration kRegistration{
    {"read-dial", "find the latitude and declination of a vertical dial from its hour lines",
     RunReadDial}};

}  // namespace
}  // namespace meridia::cli
