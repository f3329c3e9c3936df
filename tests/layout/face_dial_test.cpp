// Dials on any plane against a shadow model of their own: the face set up in space from its
// facing azimuth and reclination, the sun from its hour angle and declination, and the nodus's
// shadow found by following the ray from the sun through the nodus to the face. Each drawn
// vertex is taken back through the same model to the sun that would throw the shadow there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "astro/accurate_sun.h"
#include "astro/dial_constants.h"
#include "astro/time_zone_rule.h"
#include "document/dial_extension.h"
#include "layout/dial_drawing.h"
#include "layout/face_dial.h"
#include "shadow_model.h"

namespace meridia {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

struct V3 {
    double e = 0, n = 0, u = 0;
};
V3 operator+(V3 a, V3 b) {
    return {a.e + b.e, a.n + b.n, a.u + b.u};
}
V3 operator-(V3 a, V3 b) {
    return {a.e - b.e, a.n - b.n, a.u - b.u};
}
V3 operator*(double k, V3 a) {
    return {k * a.e, k * a.n, k * a.u};
}
double Dot(V3 a, V3 b) {
    return a.e * b.e + a.n * b.n + a.u * b.u;
}
V3 Cross(V3 a, V3 b) {
    return {a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e};
}
V3 Unit(V3 a) {
    return (1 / std::sqrt(Dot(a, a))) * a;
}

// The sky and the face: latitude phi (north +), the face's outward normal at azimuth A from
// north through east, raised r above the horizon. Its horizontal "right" is square to the
// azimuth, its "up" the normal crossed with it.
class ShadowModel {
  public:
    ShadowModel(double latitude, double azimuth, double reclination, DrawingPoint foot,
                double height)
        : phi_(latitude * kDeg), foot_(foot), height_(height) {
        const double a = azimuth * kDeg, r = reclination * kDeg;
        normal_ = {std::sin(a) * std::cos(r), std::cos(a) * std::cos(r), std::sin(r)};
        right_ = {-std::cos(a), std::sin(a), 0};
        up_ = Cross(normal_, right_);
        pole_ = {0, std::cos(phi_), std::sin(phi_)};
    }

    // The sun from its altitude and azimuth, found by the textbook's formulas.
    V3 Sun(double hourAngle, double declination) const {
        const double h = hourAngle * kDeg, d = declination * kDeg;
        const double altitude =
            std::asin(std::sin(phi_) * std::sin(d) + std::cos(phi_) * std::cos(d) * std::cos(h));
        const double azimuth =
            std::atan2(-std::cos(d) * std::sin(h),
                       std::sin(d) * std::cos(phi_) - std::cos(d) * std::cos(h) * std::sin(phi_));
        return {std::cos(altitude) * std::sin(azimuth), std::cos(altitude) * std::cos(azimuth),
                std::sin(altitude)};
    }

    // Where the shadow of the nodus falls, in drawing coordinates; false behind the face.
    bool Shadow(double hourAngle, double declination, DrawingPoint& p) const {
        const V3 s = Sun(hourAngle, declination);
        if (Dot(s, normal_) <= 1e-12) return false;
        const V3 nodus = height_ * normal_;
        const V3 onFace = nodus - (height_ / Dot(s, normal_)) * s;
        p = {foot_.x + Dot(onFace, right_), foot_.y - Dot(onFace, up_)};
        return true;
    }

    // The sun that throws the shadow to drawing point p: its hour angle (degrees, -180..180),
    // declination, altitude and height above the face (degrees).
    struct Sunlight {
        double hourAngle, declination, altitude, aboveFace;
    };
    Sunlight SunAt(DrawingPoint p) const {
        const V3 onFace = (p.x - foot_.x) * right_ + (foot_.y - p.y) * up_;
        const V3 s = Unit(height_ * normal_ - onFace);
        Sunlight light{};
        light.declination = std::asin(Dot(s, pole_)) / kDeg;
        light.hourAngle = std::atan2(-s.e, s.u * std::cos(phi_) - s.n * std::sin(phi_)) / kDeg;
        light.altitude = std::asin(s.u) / kDeg;
        light.aboveFace = std::asin(Dot(s, normal_)) / kDeg;
        return light;
    }

  private:
    double phi_;
    DrawingPoint foot_;
    double height_;
    V3 normal_, right_, up_, pole_;
};

double AngleDifference(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

struct FaceCase {
    const char* name;
    double latitude;     // north +
    double declination;  // east of the direction facing the equator
    double reclination;
    double longitude = 0;
    int utcOffset = 0;  // minutes; 0 with zone false
    bool zone = false;
    bool accurate = false;
};

void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.name;
}

// The azimuth the case's face looks to, as users name the declination.
double AzimuthOf(const FaceCase& c) {
    return c.latitude < 0 ? c.declination : 180 - c.declination;
}

DialGeometry GeometryOf(const FaceCase& c) {
    DialGeometry g;
    g.wall.latitude = Radians(std::fabs(c.latitude) * kDeg);
    g.wall.declination = Radians(c.declination * kDeg);
    g.wall.longitude = Degrees(c.longitude);
    g.frame = {1400, 1000, 700, 0};
    g.options.firstHour = -8;
    g.options.lastHour = 9;
    g.options.subdivisions = 1;
    g.options.dayStep = 1;
    g.options.monthDivisions = 1;
    g.options.dateCurves = true;
    g.options.winterSpring = true;
    g.options.summerAutumn = true;
    g.options.hourNumberOffset = 1;
    g.face.fromBlock = true;
    g.face.south = c.latitude < 0;
    g.face.declination = Degrees(c.declination);
    g.face.reclination = Degrees(c.reclination);
    g.dialHeightMm = 1000;
    TDialExtension e;
    if (c.zone) {
        e.zoneChosen = true;
        e.utcOffsetMinutes = c.utcOffset;
        e.summerShiftMinutes = 0;
    }
    if (c.accurate) {
        e.sunModel = SunModelKind::kAccurate;
        e.sunStartYear = 2027;
    }
    g.sunTables = SolarModelOf(e, c.longitude);
    g.sun = g.sunTables.get();
    g.hourAngleOffset = ClockHourTermsOf(e, c.longitude, false).hourAngleOffset;
    return g;
}

const FaceCase kCases[] = {
    {"horizontal dial at 52 N", 52, 0, 90},
    {"south face reclined 40 degrees at 45 N", 45, 0, 40},
    {"south face inclined 30 degrees at 45 N", 45, 0, -30},
    {"polar plane facing south at 40 N", 40, 0, 50},
    {"equatorial plane facing north at 40 N", 40, 180, 40},
    {"north-facing wall at 34 S", -34, 0, 0},
    {"horizontal dial at 10 N", 10, 0, 90},
    {"wall facing the pole at 50 N", 50, 180, 0},
    {"declining reclining face in a zone, 41 N 2 E, +01:00", 41, 35, 25, 2.17, 60, true},
    {"declining reclining face, accurate sun, 33.87 S 151.2 E, +10:00", -33.87, -20, 15, 151.2, 600,
     true, true},
};

class FaceDialTest : public ::testing::TestWithParam<FaceCase> {
  protected:
    void SetUp() override {
        const FaceCase& c = GetParam();
        geometry_ = GeometryOf(c);
        nodus_ = NodusPlacementOf(geometry_);
        ASSERT_TRUE(nodus_.sunReachesFace);
        ASSERT_GT(nodus_.height, 0);
        model_ = std::make_unique<ShadowModel>(c.latitude, AzimuthOf(c), c.reclination, nodus_.foot,
                                               nodus_.height);
        drawing_ = ComputeDialDrawing(geometry_, WorkingValues{}, DrawingOrder::Dxf);
        lowest_ = std::min(geometry_.sun->MonthDeclination(4), geometry_.sun->MonthDeclination(10));
        highest_ =
            std::max(geometry_.sun->MonthDeclination(4), geometry_.sun->MonthDeclination(10));
    }

    // Hours of the zone's clock ahead of the solar hour h of a curve (0 without a zone).
    double ClockAhead() const {
        const FaceCase& c = GetParam();
        return c.zone ? ClockHoursAheadOfSun(c.utcOffset, c.longitude) - c.utcOffset / 60.0 : 0;
    }

    // The sun's hour angle at clock hour h of the curves on `day`.
    double ClockHourAngle(double h, int day) const {
        return 15 * (h + ClockAhead()) + GetParam().longitude +
               geometry_.sun->EquationOfTime(day) / 4;
    }

    bool Lit(double hourAngle, double declination, double allowance) const {
        DrawingPoint p;
        if (!model_->Shadow(hourAngle, declination, p)) return false;
        const auto light = model_->SunAt(p);
        return light.altitude >= allowance && light.aboveFace >= allowance;
    }
    bool WellInside(DrawingPoint p) const {
        return 2 < p.x && p.x < geometry_.frame.width - 2 && 2 < p.y &&
               p.y < geometry_.frame.height - 2;
    }

    DialGeometry geometry_;
    NodusPlacement nodus_;
    std::unique_ptr<ShadowModel> model_;
    DialDrawing drawing_;
    double lowest_ = 0, highest_ = 0;
};

TEST_P(FaceDialTest, EveryVertexIsTheShadowOfItsHourOrDate) {
    int hourVertices = 0, dateVertices = 0, clockVertices = 0;
    double worstMinutes = 0;
    const bool accurate = GetParam().accurate;
    for (const Stroke& stroke : drawing_.strokes) {
        for (const Segment& seg : drawing_.SegmentsOf(stroke)) {
            for (DrawingPoint p : {seg.from, seg.to}) {
                if (stroke.kind == StrokeKind::FootCross || stroke.kind == StrokeKind::SubstyleAxis)
                    continue;
                const auto light = model_->SunAt(p);
                // Nothing where the sun cannot shine.
                ASSERT_GE(light.altitude, kSunAllowanceDeg - 1e-6) << p.x << "," << p.y;
                ASSERT_GE(light.aboveFace, kSunAllowanceDeg - 1e-6) << p.x << "," << p.y;
                switch (stroke.kind) {
                    case StrokeKind::HourLine:
                        EXPECT_LT(AngleDifference(light.hourAngle, 15 * stroke.hour), 0.01)
                            << "hour " << stroke.hour;
                        EXPECT_GE(light.declination, lowest_ - 0.02);
                        EXPECT_LE(light.declination, highest_ + 0.02);
                        ++hourVertices;
                        break;
                    case StrokeKind::MonthCurve:
                    case StrokeKind::IntermediateCurve:
                        EXPECT_NEAR(light.declination,
                                    geometry_.sun->MonthDeclination(stroke.monthPosition), 0.02)
                            << "month position " << stroke.monthPosition;
                        ++dateVertices;
                        break;
                    case StrokeKind::ClockHourCurve: {
                        // An end cut at the frame's edge, or where the sun leaves between two
                        // days.
                        if (seg.clipped) break;
                        // The day of this declination whose clock time is nearest.
                        double best = std::numeric_limits<double>::infinity();
                        for (int day = -6; day <= 365; ++day) {
                            if (std::fabs(geometry_.sun->Declination(day) - light.declination) >
                                1e-4)
                                continue;
                            best = std::min(best,
                                            4 * AngleDifference(light.hourAngle,
                                                                ClockHourAngle(stroke.hour, day)));
                        }
                        EXPECT_LT(best, accurate ? 0.05 : 0.5) << "clock hour " << stroke.hour;
                        worstMinutes = std::max(worstMinutes, best);
                        ++clockVertices;
                        break;
                    }
                    default:
                        break;
                }
            }
        }
    }
    EXPECT_GT(hourVertices, 10);
    EXPECT_GT(dateVertices, 200);
    EXPECT_GT(clockVertices, 200);
    RecordProperty("worst_clock_minutes", std::to_string(worstMinutes));
}

TEST_P(FaceDialTest, EverySunlitHourIsDrawn) {
    auto drawnHours = [&](StrokeKind kind) {
        std::vector<double> hours;
        for (const Stroke& s : drawing_.strokes)
            if (s.kind == kind && s.segmentCount > 0) hours.push_back(s.hour);
        return hours;
    };
    auto has = [](const std::vector<double>& hours, double h) {
        return std::find(hours.begin(), hours.end(), h) != hours.end();
    };
    const std::vector<double> lines = drawnHours(StrokeKind::HourLine);
    const std::vector<double> curves = drawnHours(StrokeKind::ClockHourCurve);
    int seen = 0;
    for (int i = -24; i <= 24; ++i) {
        const double h = i / 2.0;
        bool sunlit = false;
        for (int j = 0; j <= 200 && !sunlit; ++j) {
            const double d = lowest_ + (highest_ - lowest_) * j / 200;
            DrawingPoint p;
            sunlit = Lit(15 * h, d, 1.0) && model_->Shadow(15 * h, d, p) && WellInside(p);
        }
        if (sunlit) {
            EXPECT_TRUE(has(lines, h)) << "hour line " << h;
        }
        seen += sunlit;
        if (h < geometry_.options.firstHour || h > geometry_.options.lastHour) continue;
        bool curveLit = false;
        for (int day = -6; day <= 360 && !curveLit; ++day) {
            const double H = ClockHourAngle(h, day), d = geometry_.sun->Declination(day);
            DrawingPoint p;
            curveLit = Lit(H, d, 1.0) && model_->Shadow(H, d, p) && WellInside(p);
        }
        if (curveLit) {
            EXPECT_TRUE(has(curves, h)) << "clock hour " << h;
        }
    }
    EXPECT_GT(seen, 3);
}

// A clock-hour curve that meets the edge of the sunlit part of the face ends on it: each end of
// a run that is neither at the frame nor at the first or last day of its half year is the
// shadow of a sun within 0.01 degrees of the allowance above the horizon or the face.
TEST_P(FaceDialTest, ClockHourCurvesEndWhereTheSunLeaves) {
    const double endDeclinations[] = {geometry_.sun->Declination(-6),
                                      geometry_.sun->Declination(171),
                                      geometry_.sun->Declination(360)};
    auto onFrame = [&](DrawingPoint p) {
        return p.x < 1e-6 || p.y < 1e-6 || p.x > geometry_.frame.width - 1e-6 ||
               p.y > geometry_.frame.height - 1e-6;
    };
    int atTheEdge = 0;
    double worst = 0;
    for (const Stroke& stroke : drawing_.strokes) {
        if (stroke.kind != StrokeKind::ClockHourCurve) continue;
        // A run's ends are the points that only one of its segments has (a clipped segment may
        // run either way).
        std::map<std::pair<double, double>, int> uses;
        for (const Segment& seg : drawing_.SegmentsOf(stroke))
            for (DrawingPoint p : {seg.from, seg.to}) ++uses[{p.x, p.y}];
        for (const auto& [at, count] : uses) {
            if (count != 1) continue;
            const DrawingPoint p{at.first, at.second};
            if (onFrame(p)) continue;
            const auto light = model_->SunAt(p);
            const bool yearEnd =
                std::any_of(std::begin(endDeclinations), std::end(endDeclinations),
                            [&](double d) { return std::fabs(light.declination - d) < 0.01; });
            if (yearEnd) continue;
            const double off = std::min(std::fabs(light.altitude - kSunAllowanceDeg),
                                        std::fabs(light.aboveFace - kSunAllowanceDeg));
            EXPECT_LT(off, 0.01) << "clock hour " << stroke.hour << " ends at " << p.x << "," << p.y
                                 << ", the sun " << light.altitude << " high, " << light.aboveFace
                                 << " above the face";
            worst = std::max(worst, off);
            ++atTheEdge;
        }
    }
    RecordProperty("ends_at_the_edge", atTheEdge);
    RecordProperty("worst_degrees_off_the_edge", std::to_string(worst));
    // Each of these faces has curves that leave the light inside the frame.
    if (GetParam().reclination != 90) {
        EXPECT_GT(atTheEdge, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Planes, FaceDialTest, ::testing::ValuesIn(kCases));

// The angle at the style's foot between the noon line and the line of hour h, from the drawing.
double HourLineAngleAtFoot(const DialDrawing& drawing, const NodusPlacement& nodus, double h) {
    auto direction = [&](double hour) {
        for (const Stroke& s : drawing.strokes) {
            if (s.kind != StrokeKind::HourLine || s.hour != hour || s.segmentCount == 0) continue;
            const Segment& seg = drawing.segments[s.firstSegment];
            // The end farther from the foot gives the better direction.
            const DrawingPoint f = nodus.styleFoot;
            const DrawingPoint p = std::hypot(seg.from.x - f.x, seg.from.y - f.y) >
                                           std::hypot(seg.to.x - f.x, seg.to.y - f.y)
                                       ? seg.from
                                       : seg.to;
            return std::atan2(p.x - f.x, p.y - f.y);
        }
        return std::numeric_limits<double>::quiet_NaN();
    };
    return std::fabs(std::remainder(direction(h) - direction(0), 2 * kDeg * 180)) / kDeg;
}

// Worked examples from the books' formulas: the hour-line angle X from the noon line.
// Horizontal dial: tan X = sin(phi) tan(H) (North American Sundial Society, "Basic
// Trigonometry", sundials.org/faq/trig.htm). Vertical south dial: tan X = cos(phi) tan(H)
// (G. Miller, "Vertical Sundial", celestialprogramming.com/snippets/sundialVertical.html). A
// south face reclined by r is a horizontal dial at the latitude where its plane is level,
// phi + r - 90, by the same formula.
TEST(FaceDialBookTest, HourLineAnglesOfTheBooks) {
    struct Example {
        const char* name;
        double latitude, reclination;
        double equivalentSine;  // the factor of tan H
    };
    const Example examples[] = {
        {"horizontal dial at 52 N", 52, 90, std::sin(52 * kDeg)},
        {"horizontal dial at 35 N", 35, 90, std::sin(35 * kDeg)},
        {"horizontal dial at 34 S", -34, 90, std::sin(34 * kDeg)},
        {"vertical south dial at 10 N", 10, 0, std::cos(10 * kDeg)},
        {"south face reclined 40 at 45 N", 45, 40, std::sin(std::fabs(45 + 40 - 90) * kDeg)},
        {"south face reclined 70 at 30 N", 30, 70, std::sin(10 * kDeg)},
    };
    for (const Example& x : examples) {
        FaceCase c{x.name, x.latitude, 0, x.reclination};
        DialGeometry g = GeometryOf(c);
        g.options.completeLines = true;  // lines over the whole face, to the foot's side
        g.options.subdivisions = 0;
        const NodusPlacement nodus = NodusPlacementOf(g);
        ASSERT_TRUE(nodus.hasStyleFoot) << x.name;
        const DialDrawing drawing = ComputeDialDrawing(g, WorkingValues{}, DrawingOrder::Dxf);
        int checked = 0;
        for (int hour = 1; hour <= 5; ++hour) {
            for (int side : {-1, 1}) {
                const double angle = HourLineAngleAtFoot(drawing, nodus, side * hour);
                if (std::isnan(angle)) continue;
                const double expected =
                    std::atan(x.equivalentSine * std::tan(15 * hour * kDeg)) / kDeg;
                EXPECT_NEAR(angle, expected, 0.01) << x.name << ", hour " << side * hour;
                ++checked;
            }
        }
        EXPECT_GE(checked, 4) << x.name;
    }
}

TEST(FaceDialPathTest, TodaysWallWithThePlaneBlockDrawsTodaysDial) {
    FaceCase c{"south-east wall at 45 N", 45, 30, 0};
    DialGeometry block = GeometryOf(c);
    block.frame = FrameForRectangle(1400, 1000, 45 * kDeg);
    block.wall.styleAngle = Radians(CalcStyleAngle(45 * kDeg, 30 * kDeg));
    block.wall.substyleAngle = Radians(CalcSubstyleAngle(45 * kDeg, 30 * kDeg));
    DialGeometry original = block;
    original.face = DialFace{};
    ASSERT_TRUE(DrawsOriginalWall(block));
    for (DrawingOrder order : {DrawingOrder::Screen, DrawingOrder::Printer, DrawingOrder::Dxf}) {
        const DialDrawing a = ComputeDialDrawing(block, WorkingValues{}, order);
        const DialDrawing b = ComputeDialDrawing(original, WorkingValues{}, order);
        ASSERT_EQ(a.segments.size(), b.segments.size());
        for (std::size_t i = 0; i < a.segments.size(); ++i) {
            EXPECT_EQ(a.segments[i].from.x, b.segments[i].from.x);
            EXPECT_EQ(a.segments[i].to.y, b.segments[i].to.y);
        }
    }
    // Any other plane, hemisphere or gnomon is drawn by projection.
    for (auto change : {+[](DialGeometry& g) { g.face.south = true; },
                        +[](DialGeometry& g) { g.face.reclination = Degrees(10); },
                        +[](DialGeometry& g) { g.face.declination = Degrees(120); },
                        +[](DialGeometry& g) { g.face.nodusHeightMm = 50; },
                        +[](DialGeometry& g) { g.face.sunlitOnly = true; },
                        +[](DialGeometry& g) { g.wall.latitude = Radians(20 * kDeg); }}) {
        DialGeometry g = block;
        change(g);
        EXPECT_FALSE(DrawsOriginalWall(g));
    }
}

// "Only where the sun shines" on today's wall keeps today's layout: the style's foot at the top
// middle and the gnomon of the frame; the hour lines still run from that foot.
TEST(FaceDialPathTest, SunlitOnlyKeepsTheOriginalLayout) {
    FaceCase c{"south-west wall at 40 N", 40, -25, 0};
    DialGeometry g = GeometryOf(c);
    g.frame = FrameForRectangle(1400, 1000, 40 * kDeg);
    g.face.sunlitOnly = true;
    const NodusPlacement nodus = NodusPlacementOf(g);
    ASSERT_TRUE(nodus.hasStyleFoot);
    EXPECT_DOUBLE_EQ(nodus.styleFoot.x, g.frame.footX);
    EXPECT_DOUBLE_EQ(nodus.styleFoot.y, 0);
    const double styleLength = std::hypot(nodus.foot.x - nodus.styleFoot.x,
                                          nodus.foot.y - nodus.styleFoot.y, nodus.height);
    EXPECT_NEAR(styleLength, g.frame.gnomonLength, 1e-9 * g.frame.gnomonLength);
}

// The same on today's wall drawn "only where the sun shines", against the wall's own shadow
// model (shadow_model.h): a wall declining 60 degrees west loses the morning sun.
TEST(FaceDialPathTest, SunlitOnlyClockHourCurvesEndWhereTheSunLeavesTheWall) {
    FaceCase c{"wall 60 W at 40 N", 40, -60, 0};
    DialGeometry g = GeometryOf(c);
    g.frame = FrameForRectangle(1400, 1000, 40 * kDeg);
    g.face.sunlitOnly = true;
    const shadow::Wall wall{40 * kDeg, -60 * kDeg, g.frame.gnomonLength, g.frame.footX};
    const DialDrawing drawing = ComputeDialDrawing(g, WorkingValues{}, DrawingOrder::Dxf);
    const double yearEnds[] = {g.sun->Declination(-6), g.sun->Declination(171),
                               g.sun->Declination(360)};
    int atTheEdge = 0;
    for (const Stroke& stroke : drawing.strokes) {
        if (stroke.kind != StrokeKind::ClockHourCurve) continue;
        std::map<std::pair<double, double>, int> uses;
        for (const Segment& seg : drawing.SegmentsOf(stroke))
            for (DrawingPoint p : {seg.from, seg.to}) ++uses[{p.x, p.y}];
        for (const auto& [at, count] : uses) {
            const DrawingPoint p{at.first, at.second};
            if (count != 1 || p.x < 1e-6 || p.y < 1e-6 || p.x > g.frame.width - 1e-6 ||
                p.y > g.frame.height - 1e-6)
                continue;
            double delta = 0, h = 0;
            wall.SunOf(p, delta, h);
            if (std::any_of(std::begin(yearEnds), std::end(yearEnds),
                            [&](double d) { return std::fabs(delta / kDeg - d) < 0.01; }))
                continue;
            const shadow::V sun = shadow::Sun(wall.phi, delta, h);
            const double altitude = std::asin(sun.u) / kDeg;
            const double aboveWall = std::asin(shadow::Dot(sun, wall.Normal())) / kDeg;
            EXPECT_LT(std::min(std::fabs(altitude - kSunAllowanceDeg),
                               std::fabs(aboveWall - kSunAllowanceDeg)),
                      0.01)
                << "clock hour " << stroke.hour << ": the sun " << altitude << " high, "
                << aboveWall << " above the wall";
            ++atTheEdge;
        }
    }
    EXPECT_GT(atTheEdge, 3);
}

TEST(FaceDialPathTest, AFacesDrawingTakesTheNumeralsAndLooksOfItsFamilies) {
    FaceCase c{"reclined south wall at 40 N", 40, 0, 30};
    DialGeometry g = GeometryOf(c);
    g.unitsPerMm = 1;
    g.families.numerals = Numerals::Roman;
    g.families.colours = ColourScheme::Painted;
    g.families.numberSizePercent = 150;
    LookOf(g.families.looks, LookFamily::HalfHours) = {true, 0x123456, 700};
    g.families.textFont = "DejaVu Serif";
    ASSERT_FALSE(DrawsOriginalWall(g));
    const DrawingStyle style = ComputeDialDrawing(g, WorkingValues{}).style;
    EXPECT_EQ(style.numerals, Numerals::Roman);
    EXPECT_EQ(style.colours, ColourScheme::Painted);
    EXPECT_EQ(style.numberSizePercent, 150);
    EXPECT_EQ(style.looks, g.families.looks);
    EXPECT_EQ(style.textFont, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(style.mmPerUnit, 1);
}

TEST(FaceDialPathTest, AFaceTheSunNeverReachesDrawsNothing) {
    // Looking straight down, in the north and in the tropics.
    for (FaceCase c : {FaceCase{"face looking down at 40 N", 40, 0, -90},
                       FaceCase{"face looking down at 10 S", -10, 0, -90}}) {
        const DialGeometry g = GeometryOf(c);
        EXPECT_FALSE(SunReachesFace(FaceOrientationOf(g.wall, g.face), *g.sun)) << c.name;
        const DialDrawing drawing = ComputeDialDrawing(g, WorkingValues{}, DrawingOrder::Screen);
        EXPECT_TRUE(drawing.strokes.empty()) << c.name;
    }
    // A wall facing the pole at 50 N sees the summer's early and late sun.
    const DialGeometry pole = GeometryOf(FaceCase{"wall facing the pole", 50, 180, 0});
    EXPECT_TRUE(SunReachesFace(FaceOrientationOf(pole.wall, pole.face), *pole.sun));
}

}  // namespace
}  // namespace meridia
