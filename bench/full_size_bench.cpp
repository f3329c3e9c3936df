// The full-size template of the largest dial anyone tapes to a wall: 300 x 200 cm at the
// densest settings the dialog allows, tiled on A4 (about 150 pages), beside the same template
// on A0 (a few large pages) and on a single page, and the SVG and millimetre DXF of the dial.
// The counters give the pages and how much the process's peak memory grew during the case.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>

#include "densest_dial.h"
#include "document/dial_data.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "fullsize/dxf_mm_writer.h"
#include "fullsize/full_size_dial.h"
#include "fullsize/template_plan.h"
#include "qt_output/full_size_output.h"

namespace {

using namespace meridia;

void ComputeLargestDensestDial() {
    TPropertiesModel model = bench::DensestDialModel();
    model.EdAltura = "200";
    model.EdAnchura = "300";
    bench::ComputeDocument(model);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

std::string Scratch(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void Template(benchmark::State& state, fullsize::Paper paper, bool singlePage) {
    ComputeLargestDensestDial();
    double before = PeakMegabytes();
    int pages = 0;
    for (auto _ : state) {
        // The whole command: the dial at 1:1, the plan, the PDF.
        fullsize::FullSizeDial dial = fullsize::ComputeFullSizeDial(DialData, HourNumberOffset());
        fullsize::TilingOptions options;
        options.paper = paper;
        options.singlePage = singlePage;
        fullsize::TemplatePlan plan = fullsize::PlanTemplate(dial, options, false);
        TemplateContent content{&dial, &plan, fullsize::DialSummary(DialData, dial.mounting)};
        pages = WriteTemplatePdf(Scratch("meridia-bench-template.pdf"), content);
    }
    state.counters["pages"] = pages;
    state.counters["peak_growth_MB"] = PeakMegabytes() - before;
}

void Svg(benchmark::State& state) {
    ComputeLargestDensestDial();
    for (auto _ : state) {
        fullsize::FullSizeDial dial = fullsize::ComputeFullSizeDial(DialData, HourNumberOffset());
        WriteFullSizeSvg(dial.drawing, Scratch("meridia-bench.svg"));
    }
}

void MillimetreDxf(benchmark::State& state) {
    ComputeLargestDensestDial();
    for (auto _ : state) {
        fullsize::FullSizeDial dial = fullsize::ComputeFullSizeDial(DialData, HourNumberOffset());
        fullsize::WriteMillimetreDxf(dial.drawing, Scratch("meridia-bench-mm.dxf"));
    }
}

BENCHMARK_CAPTURE(Template, a4_300x200_densest, fullsize::Paper::A4, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Template, a0_300x200_densest, fullsize::Paper::A0, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Template, single_page_300x200_densest, fullsize::Paper::A4, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(MillimetreDxf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
