// meridia-cli verify: the dial of a document at its real size checked against the sky, stroke by
// stroke, with the error budget; exits 1 when an error is past its tolerance.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_document.h"
#include "app/cli/cli_json.h"
#include "app/cli/cli_options.h"
#include "document/dial_data.h"
#include "fullsize/full_size_dial.h"
#include "layout/dial_design.h"
#include "layout/working_values.h"
#include "verify/dial_check.h"
#include "verify/error_budget.h"
#include "verify/report_text.h"

namespace meridia::cli {
namespace {

constexpr const char* kName = "meridia-cli verify";

struct VerifyOptions {
    bool json = false;
    bool plusOneHour = false;
    bool help = false;
};

std::string JsonWorst(verify::CheckedKind kind, const verify::WorstError& w, double tolerance) {
    std::ostringstream o;
    o << "{\"worst\": " << JsonNumber(w.value) << ", \"mm\": " << JsonNumber(w.mm)
      << ", \"tolerance\": " << JsonNumber(tolerance) << ", \"strokes\": " << w.strokes
      << ", \"points\": " << w.vertices;
    if (w.vertices > 0) {
        o << ", \"where\": {";
        if (kind == verify::CheckedKind::DateCurve)
            o << "\"month_position\": " << JsonNumber(w.monthPosition);
        else
            o << "\"hour\": " << JsonNumber(w.hour);
        o << ", \"x_mm\": " << JsonNumber(w.at.x) << ", \"y_mm\": " << JsonNumber(w.at.y) << '}';
    }
    o << '}';
    return o.str();
}

void WriteJson(std::ostream& out, const verify::CheckReport& r, const verify::ErrorBudget& b,
               bool pass) {
    const verify::CheckTolerances& t = verify::kCheckTolerances;
    // The hour numbers stand by their lines and count as hour lines.
    const bool numbersWorse = r.hourNumbers.value > r.hourLines.value;
    // The hour lines' object takes two more fields: drop its closing brace before writing them
    // (never by seeking the stream back, which a pipe cannot do).
    std::string hourLines =
        JsonWorst(numbersWorse ? verify::CheckedKind::HourNumber : verify::CheckedKind::HourLine,
                  numbersWorse ? r.hourNumbers : r.hourLines, t.hourLineDeg);
    hourLines.pop_back();
    out << "{\n  \"hour_lines_deg\": " << hourLines << ", \"numbers\": " << r.hourNumbers.strokes
        << ", \"numbers_worst\": " << JsonNumber(r.hourNumbers.value) << "},\n";
    out << "  \"date_curves_deg\": "
        << JsonWorst(verify::CheckedKind::DateCurve, r.dateCurves, t.dateCurveDeg) << ",\n";
    out << "  \"clock_hour_curves_min\": "
        << JsonWorst(verify::CheckedKind::ClockHourCurve, r.clockHourCurves, t.clockHourCurveMin)
        << ",\n";
    out << "  \"worst_mm\": {\"worst\": " << JsonNumber(r.worstMm)
        << ", \"tolerance\": " << JsonNumber(t.worstMm)
        << ", \"kind\": " << JsonString(verify::CheckedKindName(r.worstMmKind))
        << ", \"where\": {\"x_mm\": " << JsonNumber(r.worstMmAt.x)
        << ", \"y_mm\": " << JsonNumber(r.worstMmAt.y) << "}},\n";
    out << "  \"never_sunlit\": [";
    for (std::size_t i = 0; i < r.neverSunlit.size(); ++i) {
        const verify::UnlitStroke& s = r.neverSunlit[i];
        out << (i ? ", " : "") << "{\"kind\": " << JsonString(verify::CheckedKindName(s.kind));
        if (s.kind == verify::CheckedKind::DateCurve)
            out << ", \"month_position\": " << JsonNumber(s.monthPosition) << '}';
        else
            out << ", \"hour\": " << JsonNumber(s.hour) << '}';
    }
    out << "],\n";
    out << "  \"budget\": {\"min_per_deg_declination\": " << JsonNumber(b.minPerDegDeclination)
        << ", \"min_per_deg_gnomon\": " << JsonNumber(b.minPerDegGnomon)
        << ", \"min_per_mm_nodus\": " << JsonNumber(b.minPerMmNodus) << "},\n";
    out << "  \"pass\": " << (pass ? "true" : "false") << "\n}\n";
}

int RunVerify(const std::vector<std::string>& args) {
    VerifyOptions o;
    std::vector<CliOption> options = {
        {"--json", "", "write the report as JSON", [&o](const std::string&) { o.json = true; }},
        {"--plus-one-hour", "", "number the hour lines solar hour + 1 (default + 2)",
         [&o](const std::string&) { o.plusOneHour = true; }},
        {"--help", "", "show this help", [&o](const std::string&) { o.help = true; }},
    };
    std::vector<std::string> positional;
    try {
        positional = ParseOptions(args, options);
        if (o.help) {
            std::cout << "Usage: meridia-cli verify IN.sol [options]\n\n"
                         "Checks the dial of a document, drawn at its real size, against the sky:\n"
                         "every point of every hour line, date curve, clock-hour curve and hour\n"
                         "number is taken back through the nodus to the sun that puts the shadow\n"
                         "there, and compared with what the line stands for. Prints the worst\n"
                         "error of each kind and where it occurs, the lines drawn where the sun\n"
                         "never shines, and how many minutes the dial reads wrong per degree of\n"
                         "error in the wall's declination or the gnomon's angle and per mm of\n"
                         "nodus height. Positions are millimetres at 1:1 from the dial's\n"
                         "bottom-left corner, x to the right and y up the face, as 'geometry'\n"
                         "and the millimetre DXF give them.\n\n"
                      << verify::TolerancesText(false)
                      << "Exit status 0 when every error is within them, 1 past them or when the\n"
                         "document holds no dial to make, 2 for a usage error, 3 when the file\n"
                         "cannot be read.\n\nOptions:\n"
                      << OptionsHelp(options);
            return kExitOk;
        }
        if (positional.empty()) throw UsageError("missing the document IN.sol");
        if (positional.size() > 1) throw UsageError("unexpected argument '" + positional[1] + "'");
    } catch (const UsageError& error) {
        std::cerr << kName << ": " << error.what() << "\nTry 'meridia-cli verify --help'.\n";
        return kExitUsage;
    }
    if (!OpenDocumentAsAtStartUp(positional[0], o.plusOneHour, kName)) return kExitFileError;

    try {
        const DialDesign design =
            DialDesignOf(DialData, DialFamilies,
                         o.plusOneHour ? HourNumbering::PlusOne : HourNumbering::PlusTwo);
        const auto [report, budget] =
            verify::CheckDesignWithBudget(design, WorkingValuesOf(DialData));
        bool pass = report.Passes();
        if (o.json)
            WriteJson(std::cout, report, budget, pass);
        else
            std::cout << verify::CheckReportText(report, budget);
        return pass ? kExitOk : kExitFailed;
    } catch (const fullsize::FullSizeError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return kExitFailed;
    }
}

const CliCommandRegistration kRegistration{
    {"verify", "check a .sol document's dial against the sky, with its error budget", RunVerify}};

}  // namespace
}  // namespace meridia::cli
