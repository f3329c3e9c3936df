// The hour numbers of whole drawings: none piled on the gnomon foot, none over another, and the
// numbers of ordinary dials all written as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "layout/dial_drawing.h"
#include "layout/working_values.h"
#include "output/canvas_sink.h"
#include "output/drawing_sink.h"
#include "output/recording_canvas.h"
#include "output/render_fixture.h"
#include "render/dial_layout.h"
#include "render/draw_dial.h"
#include "render/offscreen_host.h"

namespace meridia {
namespace {

class FailOnMessage : public MessageSink {
  public:
    void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
};

struct Number {
    int x, y;
    std::string text;
    int width;
};

class HourNumbersTest : public RenderTest {
  protected:
    void TearDown() override {
        Properties = saved_;
        RenderTest::TearDown();
    }
    // The numbers of the screen drawing of a dial typed into the dialog, 1200 x 800 pixels.
    std::vector<Number> Numbers(TPropertiesModel model) {
        Properties = model;
        FailOnMessage messages;
        EXPECT_TRUE(ComputeDialFromProperties(messages, Properties, DialData));
        OffscreenDrawingHost host(
            1200, 800, [](int w, int h) { return std::make_unique<RecordingSurface>(w, h); });
        DrawDialOnScreen(DialData, HourNumberingOf(HourNumberOffset(Properties)), host);
        auto* surface = static_cast<RecordingSurface*>(host.LastBitmap());
        std::vector<Number> numbers;
        if (!surface) return numbers;
        height_ = surface->recording().TextHeight();
        for (const auto& call : surface->recording().calls) {
            if (call.rfind("text ", 0) != 0) continue;
            Number n{};
            std::sscanf(call.c_str(), "text %d,%d", &n.x, &n.y);
            n.text = call.substr(call.find("pt ") + 3);
            n.width = surface->recording().TextWidth(n.text);
            numbers.push_back(n);
        }
        return numbers;
    }
    static TPropertiesModel Wall(const char* latUni, const char* latDec, const char* decUni,
                                 bool west) {
        TPropertiesModel m;
        m.EdLatitudUni = latUni;
        m.EdLatitudDec = latDec;
        m.EdDeclinacionUni = decUni;
        m.ED = !west;
        m.WD = west;
        return m;
    }
    int height_ = 0;
    TPropertiesModel saved_ = Properties;
};

TEST_F(HourNumbersTest, NoPileOfNumbersOnTheFootOfAWallAlmostFacingWest) {
    // 23.46 N, wall 88 W, default hours, no subdivisions, no month separations: the inner end of
    // every hour line lies a hair from the foot.
    TPropertiesModel m = Wall("23", "46", "88", true);
    m.EdSeparaciones2 = 0;
    m.EdMes = 0;
    std::vector<Number> numbers = Numbers(m);
    ASSERT_FALSE(numbers.empty());
    double footX = static_cast<std::int32_t>(DialData.DrawLeft) + double(DialData.FootX);
    double footY = static_cast<std::int32_t>(DialData.DrawTop);
    for (const auto& n : numbers) {
        EXPECT_GE(std::hypot(n.x - footX, n.y - footY), height_ - 1)
            << n.text << " at " << n.x << "," << n.y;
    }
    // Nor does any number sit on another one: no two boxes share half of either.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Number& a = numbers[i];
            const Number& b = numbers[j];
            int w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            int h = std::min(a.y, b.y) + height_ - std::max(a.y, b.y);
            bool covered = w > 0 && h > 0 && 2 * w * h >= std::min(a.width, b.width) * height_;
            EXPECT_FALSE(covered) << a.text << " over " << b.text;
        }
    }
}

TEST_F(HourNumbersTest, OrdinaryDialsKeepEveryNumber) {
    // Each whole hour line of these walls gets its two numbers, at the end of its inner piece
    // and at the start of its outer one, as it always has.
    struct Case {
        const char* what;
        TPropertiesModel model;
        const char* numbers;
    };
    TPropertiesModel defaults;
    TPropertiesModel complete;
    complete.CheckLineasCompletas = true;
    const Case cases[] = {
        {"the dialog's default dial", defaults, "8 9 10 11 12 12 1 1 2 2 3 3 4 4 5 6 7 "},
        {"45 N, 30 E", Wall("45", "0", "30", false), "7 8 9 9 10 10 11 11 12 12 1 1 2 2 3 4 5 6 "},
        {"40 N, 60 W", Wall("40", "0", "60", true),
         "1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11 "},
        {"80 N, 20 E", Wall("80", "0", "20", false),
         "8 8 9 9 10 10 11 11 12 12 1 1 2 2 3 3 4 4 5 5 6 "},
        {"complete lines carry no numbers", complete, ""},
    };
    for (const auto& c : cases) {
        std::string texts;
        for (const auto& n : Numbers(c.model)) texts += n.text + " ";
        EXPECT_EQ(texts, c.numbers) << c.what;
    }
}

// The hour numbers of dials drawn by projection, on the screen: each whole hour line's run gets
// its number, standing by its own line (its centre nearer that line than any other numbered
// one, and beside the part of it that is drawn, where the sun shines, not beyond its end),
// inside the frame, and clear of every other number.
struct PlaneNumbersCase {
    const char* name;
    const char* latitude;  // whole degrees
    bool north;
    const char* declination;
    bool west;
    const char* reclination;
    bool largeRoman = false;  // Roman numerals at twice the size
};

void PrintTo(const PlaneNumbersCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaneHourNumbersTest : public RenderTest,
                             public ::testing::WithParamInterface<PlaneNumbersCase> {};

double DistanceToSegment(double px, double py, DrawingPoint a, DrawingPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

TEST_P(PlaneHourNumbersTest, EachNumberStandsByItsOwnLineInsideTheFrame) {
    const PlaneNumbersCase& c = GetParam();
    const TPropertiesModel saved = Properties;
    TPropertiesModel m;
    m.UsePlane = true;
    m.EdLatitudUni = c.latitude;
    m.EdLatitudDec = "0";
    m.N = c.north;
    m.EdDeclinacionUni = c.declination;
    m.EdDeclinacionDec = "0";
    m.ED = !c.west;
    m.WD = c.west;
    m.EdReclinacion = c.reclination;
    m.EdLongitudUni = "0";
    m.EdLongitudDec = "0";
    m.EdHoraInicio = 4;
    m.EdHoraFinal = 9;
    m.EdSeparaciones2 = 1;
    Properties = m;
    FailOnMessage messages;
    ASSERT_TRUE(ComputeDialFromProperties(messages, Properties, DialData));
    const HourNumbering numbering = HourNumberingOf(HourNumberOffset(Properties));
    Properties = saved;

    // The drawing the screen replays, and what the screen writes of it.
    TDialFamilies families;
    if (c.largeRoman) {
        families.numerals = Numerals::Roman;
        families.numberSizePercent = 200;
    }
    const DialDesign design = DialDesignOf(DialData, families, numbering);
    const DialLayout layout = LayoutDialOnScreen(design, 1200, 800);
    const DialDrawing drawing = ComputeDialDrawing(GeometryOf(design, layout.frame),
                                                   WorkingValuesOf(DialData), DrawingOrder::Screen);
    RecordingCanvas canvas(1200, 800);
    const DrawingRect rect = DrawingRectOf(layout.rect);
    ScreenSink sink(canvas, rect, layout.frame.footX);
    ReplayDrawing(drawing, sink);
    struct Box {
        double left, top, right, bottom;
        std::string text;
    };
    std::vector<Box> boxes;
    for (const auto& call : canvas.calls) {
        if (call.rfind("text ", 0) != 0) continue;
        int x = 0, y = 0, points = 0;
        std::sscanf(call.c_str(), "text %d,%d %dpt", &x, &y, &points);
        const std::string text = call.substr(call.find("pt ") + 3);
        // The box in the size it was written in, in drawing units as the lines are.
        canvas.SetFontSize(points);
        boxes.push_back({x - rect.left, y - rect.top, x - rect.left + canvas.TextWidth(text),
                         y - rect.top + canvas.TextHeight(), text});
    }

    // Every whole hour's run has its number, and none is left out.
    std::vector<const Stroke*> numbered;
    std::size_t runs = 0;
    for (const Stroke& stroke : drawing.strokes) {
        if (stroke.kind != StrokeKind::HourLine || std::trunc(stroke.hour) != stroke.hour ||
            stroke.segmentCount == 0)
            continue;
        numbered.push_back(&stroke);
        runs += stroke.segmentCount;
    }
    ASSERT_GE(numbered.size(), 3u) << c.name;
    ASSERT_EQ(drawing.numbers.size(), runs) << c.name;
    ASSERT_EQ(boxes.size(), drawing.numbers.size()) << c.name << ": numbers left out";

    auto distanceToLine = [&](const Stroke& stroke, double x, double y) {
        double best = HUGE_VAL;
        for (const Segment& seg : drawing.SegmentsOf(stroke))
            best = std::min(best, DistanceToSegment(x, y, seg.from, seg.to));
        return best;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        const HourNumber& number = drawing.numbers[i];
        const std::string what = std::string(c.name) + ", number " + b.text;
        if (c.largeRoman) {
            EXPECT_EQ(b.text.find_first_not_of("IVXL"), std::string::npos) << what;
        }
        // Inside the frame (to the rounding of a pixel).
        EXPECT_GE(b.left, -1) << what;
        EXPECT_GE(b.top, -1) << what;
        EXPECT_LE(b.right, rect.width + 1) << what;
        EXPECT_LE(b.bottom, rect.height + 1) << what;
        // By its own line: the line of its hour is the nearest numbered line to its centre, and
        // the centre stands beside the part of it that is drawn.
        const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        const Stroke* own = nullptr;
        for (const Stroke* stroke : numbered) {
            for (const Segment& seg : drawing.SegmentsOf(*stroke)) {
                const bool atThisEnd = (seg.from.x == number.at.x && seg.from.y == number.at.y) ||
                                       (seg.to.x == number.at.x && seg.to.y == number.at.y);
                if (atThisEnd) own = stroke;
            }
        }
        ASSERT_NE(own, nullptr) << what << ": not at the end of a whole hour's line";
        const double ownDistance = distanceToLine(*own, cx, cy);
        EXPECT_LE(ownDistance, (b.right - b.left + b.bottom - b.top) / 2 + 1) << what;
        for (const Stroke* other : numbered) {
            if (other == own) continue;
            EXPECT_LT(ownDistance, distanceToLine(*other, cx, cy) + 1e-9)
                << what << " is nearer the line of hour " << other->hour;
        }
        // On the lit side of the end: the centre's foot on the line lies inside the end.
        const DrawingPoint u = number.outward;
        EXPECT_LE((cx - number.at.x) * u.x + (cy - number.at.y) * u.y, 0) << what;
        // Clear of every other number: no two boxes share half of the smaller.
        for (std::size_t j = 0; j < i; ++j) {
            const Box& o = boxes[j];
            const double w = std::min(b.right, o.right) - std::max(b.left, o.left);
            const double h = std::min(b.bottom, o.bottom) - std::max(b.top, o.top);
            const double smaller = std::min((b.right - b.left) * (b.bottom - b.top),
                                            (o.right - o.left) * (o.bottom - o.top));
            EXPECT_FALSE(w > 0 && h > 0 && 2 * w * h >= smaller) << what << " over " << o.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, PlaneHourNumbersTest,
    ::testing::Values(
        PlaneNumbersCase{"horizontal dial at 52 N", "52", true, "0", false, "90"},
        PlaneNumbersCase{"south face reclined 40 at 45 N", "45", true, "0", false, "40"},
        PlaneNumbersCase{"south face inclined 30 at 45 N", "45", true, "0", false, "-30"},
        PlaneNumbersCase{"polar plane at 40 N", "40", true, "0", false, "50"},
        PlaneNumbersCase{"equatorial plane at 40 N", "40", true, "180", false, "40"},
        PlaneNumbersCase{"north-facing wall at 34 S", "34", false, "0", false, "0"},
        PlaneNumbersCase{"horizontal dial at 10 N", "10", true, "0", false, "90"},
        PlaneNumbersCase{"wall facing the pole at 50 N", "50", true, "180", false, "0"},
        PlaneNumbersCase{"declining reclining face at 34 S", "34", false, "20", true, "15"},
        PlaneNumbersCase{"horizontal dial at 52 N, large Roman numbers", "52", true, "0", false,
                         "90", true},
        PlaneNumbersCase{"polar plane at 40 N, large Roman numbers", "40", true, "0", false, "50",
                         true},
        PlaneNumbersCase{"equatorial plane at 40 N, large Roman numbers", "40", true, "180", false,
                         "40", true}));

}  // namespace
}  // namespace meridia
