// The whole DrawDial for the densest dial the dialog allows (4 a.m. to 9 p.m., 4 subdivisions,
// 4 month separations, both half years, date curves) on a 1920x1080 bitmap, on the DXF target
// and on a canvas that paints nothing; its geometry alone (ComputeDialDrawing); and the bare
// shadow-point kernel of its clock-hour curves: every hour's point on every day with plain
// doubles, no record, no clipping, no strokes. The same dial computed "Less precise" too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "astro/accurate_sun.h"
#include "astro/angles.h"
#include "astro/sun.h"
#include "densest_dial.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "layout/dial_drawing.h"
#include "layout/dial_plane.h"
#include "layout/face_dial.h"
#include "layout/hour_curves.h"
#include "layout/hour_lines.h"
#include "numeric/device_rounding.h"
#include "output/dxf_file.h"
#include "output/null_canvas.h"
#include "render/draw_dial.h"
#include "render/offscreen_host.h"

#ifdef MERIDIA_BENCH_QT
#include <QGuiApplication>

#include "qt_output/image_surface.h"
#endif

namespace {

using namespace meridia;

// The densest design: precision 9 ("More precise") or 7 ("Less precise"); with the accurate sun
// and a zone when `accurate` (the sun's table is built once per document, before the runs, as
// the first drawing of the document builds it).
void ComputeDensestDial(int precision, bool accurate = false) {
    TPropertiesModel model = bench::DensestDialModel(precision);
    if (accurate) {
        model.EdHusoHorario = "+01:00";
        model.CbModeloSolar = 1;
        model.EdAnoSolar = "2027";
    }
    bench::ComputeDocument(model);
    SolarModelOf(DialData);
}

template <class Surface>
void DrawScreen(benchmark::State& state, int precision) {
    ComputeDensestDial(precision);
    OffscreenDrawingHost host(1920, 1080,
                              [](int w, int h) { return std::make_unique<Surface>(w, h); });
    for (auto _ : state) DrawDialOnScreen(DialData, HourNumbering::PlusTwo, host);
}

void DrawDxf(benchmark::State& state, int precision) {
    ComputeDensestDial(precision);
    OffscreenDrawingHost host(1920, 1080,
                              [](int w, int h) { return std::make_unique<NullSurface>(w, h); });
    DrawDialOnScreen(DialData, HourNumbering::PlusTwo, host);  // the DXF reuses its layout
    const std::string path =
        (std::filesystem::temp_directory_path() / "meridia-bench.dxf").string();
    for (auto _ : state) {
        DxfFile dxf(path);
        ExportDialToDxf(DialData, HourNumbering::PlusTwo, dxf, host);
    }
}

void DrawNullCanvas(benchmark::State& state, int precision) {
    DrawScreen<NullSurface>(state, precision);
}

// The same with the accurate sun, side by side with the fits above.
void DrawNullCanvasAccurate(benchmark::State& state, int precision) {
    ComputeDensestDial(precision, true);
    OffscreenDrawingHost host(1920, 1080,
                              [](int w, int h) { return std::make_unique<NullSurface>(w, h); });
    for (auto _ : state) DrawDialOnScreen(DialData, HourNumbering::PlusTwo, host);
}

// Building the accurate sun's table of a document: once per start year and place.
void BuildAccurateSunTable(benchmark::State& state) {
    int year = 1900;
    for (auto _ : state) {
        AccurateSolarModel model(year, 0);
        benchmark::DoNotOptimize(model.Declination(1));
        year = year == 2200 ? 1900 : year + 1;
    }
}

// The dial of DialData laid out on a 1920x1080 screen, as the geometry then reads it.
DialGeometry LaidOutOnScreen() {
    OffscreenDrawingHost host(1920, 1080,
                              [](int w, int h) { return std::make_unique<NullSurface>(w, h); });
    DrawDialOnScreen(DialData, HourNumbering::PlusTwo, host);
    return DialGeometryOf(DialData, 2);
}

DialGeometry DensestGeometry(int precision) {
    ComputeDensestDial(precision);
    return LaidOutOnScreen();
}

// The whole drawing as data, from the working values the record holds.
void ComputeAgainAndAgain(benchmark::State& state, const DialGeometry& geometry) {
    const WorkingValues start = WorkingValuesOf(DialData);
    for (auto _ : state) {
        DialDrawing drawing = ComputeDialDrawing(geometry, start, DrawingOrder::Screen);
        benchmark::DoNotOptimize(drawing.segments.data());
    }
}

void ComputeGeometry(benchmark::State& state, int precision) {
    ComputeAgainAndAgain(state, DensestGeometry(precision));
}

// The shadow of the gnomon's tip at each clock hour of the dial on each day of both half years,
// moved along the day's curve by the equation of time: the arithmetic of the clock-hour curves
// and nothing else.
void ShadowPointKernel(benchmark::State& state, int precision) {
    const DialGeometry g = DensestGeometry(precision);
    const int n = g.options.subdivisions;
    const int step = g.options.dayStep;
    const double l = g.frame.gnomonLength, s = g.wall.styleAngle.value,
                 a0 = g.wall.substyleAngle.value;
    const HourLineWall wall(g.wall.declination.value, g.wall.latitude.value);
    const DialPlane plane(a0, g.frame.footX);
    // Each hour's own line, the same on every day.
    std::vector<LineDirection> lines;
    for (int i = (n + 1) * g.options.firstHour; i <= (n + 1) * g.options.lastHour; ++i)
        lines.emplace_back(
            HourLineAngle(wall, Degrees(15 * (double(i) / (n + 1)) + g.wall.longitude.value)), a0);
    for (auto _ : state) {
        double sum = 0;
        for (auto [first, last] : {std::pair{-6, 171}, std::pair{171, 360}}) {
            for (int j = RoundToInt32(first / double(step)); j <= RoundToInt32(last / double(step));
                 ++j) {
                int day = j * step;
                double delta = DegToRad(SunDeclination(day));
                double e = EquationOfTime(day);
                double a = DateCurveSemiAxis(delta, l, s);
                double b = DateCurveSemiMinor(a, delta, s);
                DateCurve curve = MakeDateCurve(a, b, DateCurveCentre(delta, l, s));
                for (int i = (n + 1) * g.options.firstHour; i <= (n + 1) * g.options.lastHour;
                     ++i) {
                    double h = double(i) / (n + 1);
                    double v = 15 * h + g.wall.longitude.value;
                    HourCross own = IntersectHourLine(
                        lines[static_cast<std::size_t>(i - (n + 1) * g.options.firstHour)], curve);
                    HourCross moved = IntersectHourLine(
                        LineDirection(HourLineAngle(wall, Degrees(v + 15 * e / 60)), a0), curve);
                    if (own.x == 0 && own.y == 0) continue;
                    double dx = moved.x - own.x, dy = moved.y - own.y;
                    double chord = std::sqrt(dx * dx + dy * dy);
                    double tx = own.y * curve.bOverA, ty = own.x * curve.aOverB;
                    double m = std::sqrt(tx * tx + ty * ty);
                    double k = e > 0 ? chord / m : -chord / m;
                    DrawingPoint p = plane.ToDrawing(own.x + tx * k, own.y + ty * k, curve.c);
                    sum += p.x + p.y;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The densest dial on another plane: a face at 45 N declining 30 degrees east and reclined 40,
// drawn by projection, laid out on the same 1920x1080 screen.
DialGeometry DensestPlaneGeometry(int precision) {
    TPropertiesModel model = bench::DensestDialModel(precision);
    model.UsePlane = true;
    model.EdLatitudUni = "45";
    model.EdDeclinacionUni = "30";
    model.EdReclinacion = "40";
    bench::ComputeDocument(model);
    return LaidOutOnScreen();
}

void ComputePlaneGeometry(benchmark::State& state, int precision) {
    ComputeAgainAndAgain(state, DensestPlaneGeometry(precision));
}

void DrawNullCanvasOnAPlane(benchmark::State& state, int precision) {
    DensestPlaneGeometry(precision);
    OffscreenDrawingHost host(1920, 1080,
                              [](int w, int h) { return std::make_unique<NullSurface>(w, h); });
    for (auto _ : state) DrawDialOnScreen(DialData, HourNumbering::PlusTwo, host);
}

// The exact clock-hour curves of the plane's dial, as the geometry draws them (both half years).
void PlaneClockHourCurves(benchmark::State& state, int precision) {
    const DialGeometry geometry = DensestPlaneGeometry(precision);
    for (auto _ : state) {
        DialDrawing drawing;
        ComputeFaceHourCurves(geometry, -6, 171, drawing);
        ComputeFaceHourCurves(geometry, 171, 360, drawing);
        benchmark::DoNotOptimize(drawing.segments.data());
    }
}

// The same shadow points in a bare loop: the sun's direction from its hour angle and the day's
// declination, one sine and cosine pair per point, the ray through the nodus to the face.
void PlaneShadowPointKernel(benchmark::State& state, int precision) {
    const DialGeometry g = DensestPlaneGeometry(precision);
    const NodusPlacement nodus = NodusPlacementOf(g);
    const FaceOrientation o = FaceOrientationOf(g.wall, g.face);
    const FaceAxes axes = FaceAxesOf(o);
    const double k = kPi / 180, phi = o.latitudeDeg * k;
    const int n = g.options.subdivisions, step = g.options.dayStep;
    // The day's declination and equation of time, as any loop would look them up once.
    struct Day {
        double sd, cd, shift;
    };
    std::vector<Day> days[2];
    int half = 0;
    for (auto [first, last] : {std::pair{-6, 171}, std::pair{171, 360}}) {
        for (int j = RoundToInt32(first / double(step)); j <= RoundToInt32(last / double(step));
             ++j) {
            const double d = g.sun->Declination(j * step) * k;
            days[half].push_back({std::sin(d), std::cos(d), g.sun->EquationOfTime(j * step) / 4});
        }
        ++half;
    }
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    for (auto _ : state) {
        double sum = 0;
        for (const auto& halfYear : days) {
            for (int i = (n + 1) * g.options.firstHour; i <= (n + 1) * g.options.lastHour; ++i) {
                const double h = double(i) / (n + 1);
                for (const Day& day : halfYear) {
                    const double H =
                        (15 * h + g.wall.longitude.value + g.hourAngleOffset + day.shift) * k;
                    const double sinH = std::sin(H), cosH = std::cos(H);
                    const Enu sun{-day.cd * sinH, day.sd * cosPhi - day.cd * cosH * sinPhi,
                                  day.sd * sinPhi + day.cd * cosH * cosPhi};
                    const double face = sun.east * axes.normal.east +
                                        sun.north * axes.normal.north + sun.up * axes.normal.up;
                    if (sun.up < 0.0087 || face < 0.0087) continue;
                    const double t = -nodus.height / face;
                    sum +=
                        nodus.foot.x + t * (sun.east * axes.right.east +
                                            sun.north * axes.right.north + sun.up * axes.right.up);
                    sum += nodus.foot.y - t * (sun.east * axes.up.east + sun.north * axes.up.north +
                                               sun.up * axes.up.up);
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK_CAPTURE(ComputePlaneGeometry, plane_geometry_more_precise, 9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputePlaneGeometry, plane_geometry_less_precise, 7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawNullCanvasOnAPlane, plane_null_canvas_more_precise, 9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaneClockHourCurves, plane_clock_hour_curves_more_precise, 9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlaneShadowPointKernel, plane_kernel_more_precise, 9)
    ->Unit(benchmark::kMillisecond);

#ifdef MERIDIA_BENCH_QT
void DrawBitmap(benchmark::State& state, int precision) {
    DrawScreen<ImageSurface>(state, precision);
}

BENCHMARK_CAPTURE(DrawBitmap, bitmap_1920x1080_more_precise, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBitmap, bitmap_1920x1080_less_precise, 7)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK_CAPTURE(DrawDxf, dxf_more_precise, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawDxf, dxf_less_precise, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawNullCanvas, null_canvas_more_precise, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawNullCanvas, null_canvas_less_precise, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawNullCanvasAccurate, null_canvas_more_precise_accurate_sun, 9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildAccurateSunTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputeGeometry, geometry_more_precise, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputeGeometry, geometry_less_precise, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShadowPointKernel, kernel_more_precise, 9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShadowPointKernel, kernel_less_precise, 7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
#ifdef MERIDIA_BENCH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
