// One frame of the shadow preview against one drawing of the dial, for the densest dial the
// dialog allows on a 1920x1080 bitmap: the shadow of a moment worked out for the screen, the
// same with its overlay painted over a copy of the drawn bitmap (what a frame of the preview
// repaints), and the whole screen drawing the preview never repeats.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>

#include "app/shadow_overlay_of.h"
#include "densest_dial.h"
#include "document/dial_data.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "qt_output/image_surface.h"
#include "qt_output/shadow_overlay.h"
#include "render/draw_dial.h"
#include "render/offscreen_host.h"
#include "verify/screen_shadow.h"
#include "verify/shadow_moment.h"

namespace {

using namespace meridia;

// The densest dial, on the original wall or (horizontal) on a horizontal face at 52 N.
void ComputeDensestDial(bool horizontal = false) {
    TPropertiesModel model = bench::DensestDialModel();
    if (horizontal) {
        model.UsePlane = true;
        model.EdLatitudUni = "52";
        model.EdReclinacion = "90";
    }
    bench::ComputeDocument(model);
}

// A moment a minute later at every frame, as the day plays.
verify::ClockMoment NextMoment(verify::ClockMoment& m) {
    m = verify::AddMinutes(m, 1);
    if (m.hour >= 19) m.hour = 7;
    return m;
}

void ShadowOfAMoment(benchmark::State& state) {
    ComputeDensestDial(state.range(0) == 1);
    verify::ClockMoment m{2027, 6, 21, 7, 0};
    for (auto _ : state) {
        auto s =
            verify::ScreenShadowOf(DialData, HourNumbering::PlusTwo, 1920, 1080, NextMoment(m));
        benchmark::DoNotOptimize(s);
    }
}

// The preview's frame: the drawn bitmap shown again with the shadow over it.
void ShadowFrame(benchmark::State& state) {
    ComputeDensestDial(state.range(0) == 1);
    OffscreenDrawingHost host(1920, 1080,
                              [](int w, int h) { return std::make_unique<ImageSurface>(w, h); });
    DrawDialOnScreen(DialData, HourNumbering::PlusTwo, host);
    const QImage drawn = dynamic_cast<ImageSurface*>(host.LastBitmap())->Finish();
    QImage frame(drawn.size(), drawn.format());
    verify::ClockMoment m{2027, 6, 21, 7, 0};
    for (auto _ : state) {
        auto s =
            verify::ScreenShadowOf(DialData, HourNumbering::PlusTwo, 1920, 1080, NextMoment(m));
        ShadowOverlay overlay = ShadowOverlayOf(s, drawn.height());
        overlay.caption = s.caption;
        QPainter painter(&frame);
        painter.drawImage(0, 0, drawn);
        PaintShadowOverlay(painter, overlay);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void DialDrawing(benchmark::State& state) {
    ComputeDensestDial(state.range(0) == 1);
    OffscreenDrawingHost host(1920, 1080,
                              [](int w, int h) { return std::make_unique<ImageSurface>(w, h); });
    for (auto _ : state) DrawDialOnScreen(DialData, HourNumbering::PlusTwo, host);
}

}  // namespace

// Argument 0: the original wall; 1: a horizontal face.
BENCHMARK(ShadowOfAMoment)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);
BENCHMARK(ShadowFrame)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);
BENCHMARK(DialDrawing)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
