// meridia-cli template: the full-size making kit of a document as one PDF: the assembly page,
// the dial's sheets at exactly 1:1, the gnomon plate's sheets and the mounting sheet.
#include <QGuiApplication>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_document.h"
#include "app/cli/cli_options.h"
#include "document/dial_data.h"
#include "document/properties_logic.h"
#include "fileio/file_error.h"
#include "fullsize/full_size_dial.h"
#include "fullsize/sheet_drawing.h"
#include "fullsize/template_plan.h"
#include "fullsize/transfer_grid.h"
#include "qt_output/full_size_output.h"
#include "verify/report_text.h"

namespace meridia::cli {
namespace {

constexpr const char* kName = "meridia-cli template";

struct TemplateOptions {
    fullsize::TilingOptions tiling;
    bool gnomonOnly = false;
    bool plusOneHour = false;
    bool help = false;
    bool checked = false;
    double gridMm = 0;  // 0: no transfer grid
};

double ParseMillimetres(std::string_view option, const std::string& value) {
    // A plain decimal number whatever the locale: no hexadecimal, no blanks, no "inf".
    double mm = 0;
    const char* last = value.data() + value.size();
    auto [end, error] = std::from_chars(value.data(), last, mm, std::chars_format::general);
    if (value.empty() || error != std::errc() || end != last || !std::isfinite(mm)) {
        throw UsageError("option '" + std::string(option) + "' takes millimetres, not " +
                         QuotedValue(value));
    }
    return mm;
}

std::vector<CliOption> TemplateOptionList(TemplateOptions& o) {
    return {
        {"--paper", fullsize::PaperNames(), "paper of the sheets. Default A4",
         [&o](const std::string& v) {
             auto paper = fullsize::ParsePaper(v);
             if (!paper) {
                 throw UsageError("option '--paper' takes " + fullsize::PaperNames() + ", not " +
                                  QuotedValue(v));
             }
             o.tiling.paper = *paper;
         }},
        {"--landscape", "", "lay the sheets landscape",
         [&o](const std::string&) { o.tiling.landscape = true; }},
        {"--overlap", "MM", "overlap between neighbouring sheets. Default 15",
         [&o](const std::string& v) { o.tiling.overlapMm = ParseMillimetres("--overlap", v); }},
        {"--margin", "MM", "margin round each sheet's drawing, 8..50. Default 10",
         [&o](const std::string& v) { o.tiling.marginMm = ParseMillimetres("--margin", v); }},
        {"--single-page", "",
         "the dial on one page of its real size plus the\nmargin (for a plotter or print shop); "
         "beyond\n200 inches (5080 mm) a side, which many PDF\nreaders and plotters refuse, "
         "strips of at\nmost 5080 mm that overlap by --overlap",
         [&o](const std::string&) { o.tiling.singlePage = true; }},
        {"--gnomon-only", "", "only the gnomon plate and the mounting sheet",
         [&o](const std::string&) { o.gnomonOnly = true; }},
        {"--checked", "",
         "check the dial against the sky: the \"Checked: ...\"\nline on the assembly page and "
         "the error budget\non the mounting sheet",
         [&o](const std::string&) { o.checked = true; }},
        {"--grid", "MM",
         "a transfer grid of MM squares over the dial,\nlabelled like a map (100 for 10 cm), "
         "10..1000",
         [&o](const std::string& v) {
             o.gridMm = ParseMillimetres("--grid", v);
             if (!(o.gridMm >= fullsize::kMinGridSquareMm &&
                   o.gridMm <= fullsize::kMaxGridSquareMm))
                 throw UsageError("option '--grid' takes 10 to 1000 mm, not '" + v + "'");
         }},
        {"--plus-one-hour", "", "number the hour lines solar hour + 1 (default + 2)",
         [&o](const std::string&) { o.plusOneHour = true; }},
        {"--help", "", "show this help", [&o](const std::string&) { o.help = true; }},
    };
}

int RunTemplate(const std::vector<std::string>& args) {
    TemplateOptions o;
    std::vector<CliOption> options = TemplateOptionList(o);
    std::vector<std::string> positional;
    try {
        positional = ParseOptions(args, options);
        if (o.help) {
            std::cout << "Usage: meridia-cli template IN.sol OUT.pdf [options]\n\n"
                         "Writes the dial of a document at its real size, tiled on sheets of\n"
                         "paper to tape together, with the gnomon plate and the mounting text.\n"
                         "Print it at 100 % (no fit to page).\n\nOptions:\n"
                      << OptionsHelp(options);
            return kExitOk;
        }
        if (positional.size() < 2) throw UsageError("missing the document IN.sol or OUT.pdf");
        if (positional.size() > 2)
            throw UsageError("unexpected argument " + QuotedValue(positional[2]));
        fullsize::CheckTilingOptions(o.tiling);
    } catch (const UsageError& error) {
        std::cerr << kName << ": " << error.what() << "\nTry 'meridia-cli template --help'.\n";
        return kExitUsage;
    } catch (const fullsize::TilingError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return kExitUsage;
    }
    // The template over the document it is made from would lose the design.
    if (std::string refusal = OverwritesTheDocument(positional[0], positional[1]);
        !refusal.empty()) {
        std::cerr << kName << ": " << refusal << '\n';
        return kExitFileError;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "meridia-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    if (!OpenDocumentAsAtStartUp(positional[0], o.plusOneHour, kName)) return kExitFileError;

    try {
        fullsize::FullSizeDial dial =
            fullsize::ComputeFullSizeDial(DialData, o.plusOneHour ? 1 : 2, DialFamilies);
        fullsize::TemplatePlan plan = fullsize::PlanTemplate(dial, o.tiling, o.gnomonOnly);
        if (!plan.dial.splitNote.empty()) std::cerr << kName << ": " << plan.dial.splitNote << '\n';
        if (o.gridMm > 0) fullsize::AddTransferGrid(dial.drawing, o.gridMm);
        const fullsize::TemplateSheets sheets =
            fullsize::SheetsOfTemplate(dial, plan, fullsize::DialSummary(DialData, dial.mounting));
        TemplateContent content{&sheets.dial, &plan, sheets.summary};
        if (o.checked) {
            if (auto check = verify::CheckRecord(
                    DialData, DialFamilies,
                    o.plusOneHour ? HourNumbering::PlusOne : HourNumbering::PlusTwo)) {
                content.summary.push_back(check->checkedLine);
                content.mountingNotes.push_back(check->budgetNote);
            }
        }
        int pages = WriteTemplatePdf(positional[1], content);
        std::cout << pages << (pages == 1 ? " page" : " pages") << " written to " << positional[1]
                  << '\n';
    } catch (const fullsize::TilingError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return kExitFailed;
    } catch (const fullsize::FullSizeError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return kExitFailed;
    } catch (const fileio::FileError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return kExitFileError;
    } catch (const std::exception& error) {
        std::cerr << kName << ": cannot write \"" << positional[1] << "\": " << error.what()
                  << '\n';
        return kExitFileError;
    }
    return kExitOk;
}

const CliCommandRegistration kRegistration{
    {"template", "write the full-size template PDF of a .sol document", RunTemplate}};

}  // namespace
}  // namespace meridia::cli
