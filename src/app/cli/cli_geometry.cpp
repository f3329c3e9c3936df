// meridia-cli geometry: the dial at 1:1 in millimetres as data for other programs, in the frame
// of the millimetre DXF (origin at the dial's bottom-left corner, X to the right as one faces
// the dial, Y up the face): the plane, the frame, the nodus and the style, the zone and the sun,
// and every stroke of the millimetre DXF, vertex for vertex.
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_document.h"
#include "app/cli/cli_json.h"
#include "app/cli/cli_options.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/dial_families.h"
#include "fullsize/full_size_dial.h"
#include "layout/dial_design.h"
#include "layout/face_dial.h"
#include "layout/line_families.h"

namespace meridia::cli {
namespace {

constexpr const char* kName = "meridia-cli geometry";

const char* KindName(fullsize::LineRole role) {
    using fullsize::LineRole;
    switch (role) {
        case LineRole::Frame:
            return "frame";
        case LineRole::HourLine:
            return "hour-line";
        case LineRole::DateCurve:
            return "date-curve";
        case LineRole::ClockHourCurve:
            return "clock-hour-curve";
        case LineRole::FootCross:
            return "foot-cross";
        case LineRole::Substyle:
            return "substyle";
        case LineRole::GnomonFoot:
            return "gnomon-foot";
        case LineRole::NodusFoot:
            return "nodus-foot";
        case LineRole::ItalianHour:
            return "italian-hour";
        case LineRole::BabylonianHour:
            return "babylonian-hour";
        case LineRole::DateLine:
            return "date-line";
    }
    return "frame";
}

// What a stroke's "hour", "month_position" and "half_year" are, as JSON values ("null" when
// the stroke has none).
struct StrokeFacts {
    std::string hour = "null", monthPosition = "null", halfYear = "null";
    // Date lines: "MM-DD" and the label, as JSON strings (empty for other strokes).
    std::string date, label;
};

StrokeFacts FactsOf(const fullsize::PolylineMm& line, int hourNumberOffset) {
    using fullsize::LineRole;
    StrokeFacts f;
    auto halfYear = [](int half) {
        return std::string(half == 1 ? "\"december-june\"" : "\"june-december\"");
    };
    if (line.role == LineRole::HourLine) f.hour = JsonNumber(line.hour);
    if (line.role == LineRole::ClockHourCurve) {
        // The printed clock hour: the curve of hour h continues the line numbered h + offset.
        f.hour = JsonNumber(12 + line.hour + hourNumberOffset);
        if (line.halfYear != 0) f.halfYear = halfYear(line.halfYear);
    }
    if (line.role == LineRole::ItalianHour || line.role == LineRole::BabylonianHour)
        f.hour = JsonNumber(line.hour);
    if (line.role == LineRole::DateLine) {
        // The user's date whose day the line is drawn for.
        for (const OwnDate& date : DialFamilies.dates) {
            if (OwnDateDay(date) != line.monthPosition) continue;
            f.date = JsonString(OwnDateText(date));
            f.label = JsonString(date.label);
            break;
        }
    }
    if (line.role == LineRole::DateCurve) {
        f.monthPosition = JsonNumber(line.monthPosition);
        // From the March equinox to the June solstice the sun comes from December's.
        f.halfYear = halfYear(line.monthPosition <= 4 ? 1 : 2);
    }
    return f;
}

std::string Point(double x, double y) {
    return "[" + JsonNumber(x) + ", " + JsonNumber(y) + "]";
}

// A thick plate: its thickness and the two feet of its edges, half the thickness either side
// of the substyle (morning: the edge on the side of the morning half, which casts it).
std::string StyleThickness(const fullsize::MountingValues& m, double h, bool morningOnTheRight) {
    const double t = DialFamilies.styleThicknessMm;
    if (!(t > 0)) return std::string();
    const double a = m.substyleAngleDeg * 3.14159265358979323846 / 180;
    // Across the substyle towards the morning half, in the drawing's frame (y down).
    const double sign = morningOnTheRight ? 1 : -1;
    const double dx = sign * std::cos(a) * t / 2, dy = sign * std::sin(a) * t / 2;
    return ", \"thickness\": " + JsonNumber(t) +
           ", \"feet\": {\"morning\": " + Point(m.foot.x + dx, h - (m.foot.y + dy)) +
           ", \"afternoon\": " + Point(m.foot.x - dx, h - (m.foot.y - dy)) + "}";
}

void WriteJson(std::ostream& out, const DialDesign& design, const fullsize::FullSizeDial& dial,
               HourNumbering numbering) {
    const TDialExtension e = DialExtensionOf(DialData);
    const FaceOrientation face = FaceOrientationOf(design.wall, design.face);
    const fullsize::MountingValues& m = dial.mounting;
    const double h = dial.drawing.heightMm;
    const double azimuth = std::fmod(std::fmod(face.facingAzimuthDeg, 360) + 360, 360);
    const int shift =
        e.zoneChosen ? (numbering == HourNumbering::PlusTwo && e.summerShiftMinutes == 60 ? 1 : 0)
                     : static_cast<int>(numbering);
    out << "{\"units\": \"mm\",\n"
        << " \"plane\": {\"latitude\": " << JsonNumber(face.latitudeDeg)
        << ", \"longitude\": " << JsonNumber(design.wall.longitude.value)
        << ", \"facing_azimuth\": " << JsonNumber(azimuth)
        << ", \"reclination\": " << JsonNumber(face.reclinationDeg) << "},\n"
        << " \"frame\": {\"width\": " << JsonNumber(dial.drawing.widthMm)
        << ", \"height\": " << JsonNumber(h) << "},\n"
        << " \"nodus\": {\"foot\": " << Point(m.perpendicularFoot.x, h - m.perpendicularFoot.y)
        << ", \"height\": " << JsonNumber(m.rodLengthMm) << "},\n"
        << " \"style\": {\"foot\": "
        << (m.substyleBothWays ? std::string("null") : Point(m.foot.x, h - m.foot.y))
        << ", \"length\": " << JsonNumber(m.gnomonLengthMm)
        << StyleThickness(m, h,
                          MorningOnTheRight(GeometryOf(design, fullsize::FullSizeFrameOf(design))))
        << "},\n"
        << " \"zone\": {\"utc_offset_minutes\": " << (e.zoneChosen ? e.utcOffsetMinutes : 0)
        << ", \"summer_shift_hours\": " << shift << "},\n"
        << " \"sun\": {\"model\": \""
        << (e.sunModel == SunModelKind::kAccurate ? "accurate" : "fits") << "\", \"start_year\": "
        << (e.sunModel == SunModelKind::kAccurate ? std::to_string(e.sunStartYear) : "null")
        << "},\n"
        << " \"strokes\": [";
    bool first = true;
    for (const fullsize::PolylineMm& line : dial.drawing.lines) {
        if (line.points.size() < 2) continue;  // as the millimetre DXF leaves it out
        const StrokeFacts f = FactsOf(line, design.options.hourNumberOffset);
        out << (first ? "\n" : ",\n") << "  {\"kind\": \"" << KindName(line.role)
            << "\", \"hour\": " << f.hour << ", \"month_position\": " << f.monthPosition
            << ", \"half_year\": " << f.halfYear;
        if (!f.date.empty()) out << ", \"date\": " << f.date << ", \"label\": " << f.label;
        out << ", \"points\": [";
        for (std::size_t i = 0; i < line.points.size(); ++i)
            out << (i ? ", " : "") << Point(line.points[i].x, h - line.points[i].y);
        out << "]}";
        first = false;
    }
    out << "]}\n";
}

void WriteCsv(std::ostream& out, const DialDesign& design, const fullsize::FullSizeDial& dial) {
    const double h = dial.drawing.heightMm;
    auto bare = [](std::string value) {
        if (value == "null") return std::string();
        if (!value.empty() && value.front() == '"') return value.substr(1, value.size() - 2);
        return value;
    };
    out << "stroke,kind,hour,month_position,half_year,x,y\n";
    int stroke = 0;
    for (const fullsize::PolylineMm& line : dial.drawing.lines) {
        if (line.points.size() < 2) continue;
        const StrokeFacts f = FactsOf(line, design.options.hourNumberOffset);
        for (const fullsize::PointMm& p : line.points) {
            out << stroke << ',' << KindName(line.role) << ',' << bare(f.hour) << ','
                << bare(f.monthPosition) << ',' << bare(f.halfYear) << ',' << JsonNumber(p.x) << ','
                << JsonNumber(h - p.y) << '\n';
        }
        ++stroke;
    }
}

int RunGeometry(const std::vector<std::string>& args) {
    bool help = false, json = false, csv = false, plusOneHour = false;
    std::vector<CliOption> options = {
        {"--json", "", "write the geometry as JSON", [&json](const std::string&) { json = true; }},
        {"--csv", "", "write one row per vertex, for a spreadsheet",
         [&csv](const std::string&) { csv = true; }},
        {"--plus-one-hour", "", "number the hour lines solar hour + 1 (default + 2)",
         [&plusOneHour](const std::string&) { plusOneHour = true; }},
        {"--help", "", "show this help", [&help](const std::string&) { help = true; }},
    };
    std::vector<std::string> positional;
    try {
        positional = ParseOptions(args, options);
        if (help) {
            std::cout
                << "Usage: meridia-cli geometry IN.sol --json|--csv [options]\n\n"
                   "Writes the dial at 1:1 in millimetres to the standard output, in the frame\n"
                   "of the millimetre DXF (origin at the dial's bottom-left corner, x to the\n"
                   "right as one faces the dial, y up the face): the plane, the frame, the\n"
                   "nodus's foot and height, the style's foot and length, the zone, the sun\n"
                   "and every stroke of the millimetre DXF with its points. --csv writes one\n"
                   "row per vertex: stroke,kind,hour,month_position,half_year,x,y.\n\n"
                   "Options:\n"
                << OptionsHelp(options);
            return kExitOk;
        }
        if (positional.empty()) throw UsageError("missing the document IN.sol");
        if (positional.size() > 1) throw UsageError("unexpected argument '" + positional[1] + "'");
        if (json == csv) throw UsageError("choose one of --json and --csv");
    } catch (const UsageError& error) {
        std::cerr << kName << ": " << error.what() << "\nTry 'meridia-cli geometry --help'.\n";
        return kExitUsage;
    }
    if (!OpenDocumentAsAtStartUp(positional[0], plusOneHour, kName)) return kExitFileError;
    const HourNumbering numbering = plusOneHour ? HourNumbering::PlusOne : HourNumbering::PlusTwo;
    try {
        const DialDesign design = DialDesignOf(DialData, DialFamilies, numbering);
        const fullsize::FullSizeDial dial =
            fullsize::ComputeFullSizeDial(design, WorkingValuesOf(DialData));
        std::ostringstream text;
        if (json) WriteJson(text, design, dial, numbering);
        if (csv) WriteCsv(text, design, dial);
        std::cout << text.str();
    } catch (const fullsize::FullSizeError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return kExitFailed;
    }
    return std::cout.flush() ? kExitOk : kExitFileError;
}

const CliCommandRegistration kRegistration{
    {"geometry", "write the dial at 1:1 in mm as JSON or CSV, for other programs", RunGeometry}};

}  // namespace
}  // namespace meridia::cli
