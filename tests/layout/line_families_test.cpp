// The line families against the shadow of the nodus worked out in space, apart from the
// geometry (shadow_model.h).
#include "layout/line_families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "document/dial_data.h"
#include "layout/dial_drawing.h"
#include "layout_fixture.h"
#include "shadow_model.h"

namespace meridia {
namespace {

using namespace shadow;

constexpr double kTolerance = 0.02 * kPi / 180;  // radians of the sun's place

double DistanceToSegment(DrawingPoint p, const Segment& s) {
    double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
    double t = ((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s.from.x + t * dx), p.y - (s.from.y + t * dy));
}

struct Situation {
    double latitude, declination;  // degrees
};

const Situation kWalls[] = {{40, 0}, {40, 30}, {40, -60}, {52, 15}, {30, 80}, {60, -20}, {45, 45}};

class LineFamiliesTest : public LayoutTest {
  protected:
    // The whole dial of a wall in a 1400 x 1000 frame with the families asked for.
    DialGeometry GeometryFor(const Situation& s, const TDialFamilies& families, Wall& wall) {
        SetWall(s.latitude, s.declination, 1, 700);
        DialGeometry g = DialGeometryOf(DialData, 1);
        g.frame = FrameForRectangle(1400, 1000, g.wall.latitude.value);
        g.families = families;
        wall = {g.wall.latitude.value, g.wall.declination.value, g.frame.gnomonLength,
                g.frame.footX};
        return g;
    }
};

TEST_F(LineFamiliesTest, ItalianAndBabylonianLinesFollowTheShadowOfTheirHour) {
    TDialFamilies families;
    families.italianHours = true;
    families.babylonianHours = true;
    int compared = 0, ends = 0;
    for (const Situation& s : kWalls) {
        Wall wall{};
        DialGeometry g = GeometryFor(s, families, wall);
        DialDrawing drawing = ComputeDialDrawing(g, WorkingValuesOf(DialData));
        const double lo = g.sun->MonthDeclination(10), hi = g.sun->MonthDeclination(4);
        for (bool italian : {true, false}) {
            StrokeKind kind = italian ? StrokeKind::ItalianHour : StrokeKind::BabylonianHour;
            for (int hour = italian ? 13 : 1; hour <= (italian ? 23 : 11); ++hour) {
                std::string where = std::to_string(s.latitude) + "N wall " +
                                    std::to_string(s.declination) +
                                    (italian ? " Italian " : " Babylonian ") + std::to_string(hour);
                // The hour angle of the hour on a day of declination delta, from the searched
                // sunset; nothing when the sun is not up then.
                auto hourAngle = [&](double delta) -> std::optional<double> {
                    std::optional<double> set = SearchedSunset(wall.phi, delta);
                    if (!set) return std::nullopt;
                    double h = italian ? *set - Rad(15 * (24 - hour)) : -*set + Rad(15 * hour);
                    if (h < -*set || h > *set) return std::nullopt;
                    return h;
                };
                std::vector<Segment> drawn;
                for (const Stroke& stroke : drawing.strokes)
                    if (stroke.kind == kind && stroke.hour == hour)
                        for (const Segment& seg : drawing.SegmentsOf(stroke)) drawn.push_back(seg);

                // Every shadow of the hour inside the frame lies on a drawn line.
                for (double sd = -23.4; sd <= 23.4; sd += 0.6) {
                    double delta = Rad(sd);
                    std::optional<double> h = hourAngle(delta);
                    if (!h || Altitude(wall.phi, delta, *h) < Rad(0.5)) continue;
                    DrawingPoint p;
                    if (!wall.Shadow(Sun(wall.phi, delta, *h), p)) continue;
                    if (p.x < 1 || p.x > g.frame.width - 1 || p.y < 1 || p.y > g.frame.height - 1)
                        continue;
                    ASSERT_FALSE(drawn.empty()) << where << " sun " << sd;
                    double nearest = 1e300;
                    for (const Segment& seg : drawn)
                        nearest = std::min(nearest, DistanceToSegment(p, seg));
                    double distance = Length(wall.Nodus() - wall.Point(p));
                    EXPECT_LT(nearest / distance, kTolerance) << where << " sun " << sd;
                    ++compared;
                }
                // Every drawn end is the hour's shadow on a day between the solstices.
                for (const Segment& seg : drawn) {
                    for (DrawingPoint end : {seg.from, seg.to}) {
                        double delta = 0, h = 0;
                        wall.SunOf(end, delta, h);
                        EXPECT_GT(delta, Rad(lo) - kTolerance) << where;
                        EXPECT_LT(delta, Rad(hi) + kTolerance) << where;
                        std::optional<double> expected = hourAngle(delta);
                        if (!expected) {
                            // Only where the sun rises or sets at the hour, at the line's end.
                            EXPECT_LT(std::fabs(Altitude(wall.phi, delta, h)), kTolerance) << where;
                            continue;
                        }
                        EXPECT_LT(std::fabs(h - *expected) * std::cos(delta), kTolerance) << where;
                        ++ends;
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(ends, 200);
}

TEST_F(LineFamiliesTest, OwnDateLinesLieAtTheirDatesDeclination) {
    TDialFamilies families;
    families.dates = {{6, 21, "21 June"}, {2, 29, "Leap day"}, {11, 5, "Ana's birthday"},
                      {3, 20, ""},        {8, 15, "Feast"},    {12, 21, "Winter"}};
    int compared = 0;
    for (const Situation& s : kWalls) {
        Wall wall{};
        DialGeometry g = GeometryFor(s, families, wall);
        DialDrawing drawing = ComputeDialDrawing(g, WorkingValuesOf(DialData));
        for (const OwnDate& date : families.dates) {
            double day = OwnDateDay(date);
            double expected = date.month == 2 && date.day == 29
                                  ? (g.sun->Declination(59) + g.sun->Declination(60)) / 2
                                  : g.sun->Declination(static_cast<int>(day));
            for (const Stroke& stroke : drawing.strokes) {
                if (stroke.kind != StrokeKind::DateLine || stroke.monthPosition != day) continue;
                for (const Segment& seg : drawing.SegmentsOf(stroke)) {
                    double delta = 0, h = 0;
                    wall.SunOf(seg.to, delta, h);
                    EXPECT_LT(std::fabs(delta - Rad(expected)), kTolerance)
                        << OwnDateText(date) << " on " << s.latitude << "N " << s.declination;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 2000);
}

TEST_F(LineFamiliesTest, DateLinesAreLabelledAndDatesOfTheYearAreTheirDays) {
    EXPECT_EQ(OwnDateDay({1, 1, ""}), 1);
    EXPECT_EQ(OwnDateDay({2, 29, ""}), 59.5);
    EXPECT_EQ(OwnDateDay({3, 1, ""}), 60);
    EXPECT_EQ(OwnDateDay({12, 31, ""}), 365);
    TDialFamilies families;
    families.dates = {{6, 21, "Midsummer"}, {9, 22, ""}};
    Wall wall{};
    DialGeometry g = GeometryFor({40, 10}, families, wall);
    DialDrawing drawing = ComputeDialDrawing(g, WorkingValuesOf(DialData));
    std::vector<std::string> texts;
    for (const DrawingLabel& label : drawing.labels) {
        ASSERT_EQ(label.kind, StrokeKind::DateLine);
        // At the edge where the line leaves the dial.
        bool atEdge = std::fabs(label.at.x) < 1e-6 || std::fabs(label.at.x - 1400) < 1e-6 ||
                      std::fabs(label.at.y - 1000) < 1e-6 || std::fabs(label.at.y) < 1e-6;
        EXPECT_TRUE(atEdge) << label.text << " at " << label.at.x << ", " << label.at.y;
        texts.push_back(label.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Midsummer", "09-22"}));
}

TEST_F(LineFamiliesTest, FamiliesLeaveTheOriginalDialAndItsWorkingValuesAsTheyWere) {
    TDialFamilies all;
    all.italianHours = all.babylonianHours = true;
    all.dates = SolsticeAndEquinoxDates();
    for (DrawingOrder order : {DrawingOrder::Screen, DrawingOrder::Printer, DrawingOrder::Dxf}) {
        Wall wall{};
        DialGeometry plain = GeometryFor({40, 20}, {}, wall);
        plain.options.dateCurves = plain.options.winterSpring = true;
        DialGeometry dressed = plain;
        dressed.families = all;
        DialDrawing a = ComputeDialDrawing(plain, WorkingValuesOf(DialData), order);
        DialDrawing b = ComputeDialDrawing(dressed, WorkingValuesOf(DialData), order);
        ASSERT_GT(b.strokes.size(), a.strokes.size());
        EXPECT_EQ(std::memcmp(&a.working, &b.working, sizeof a.working), 0);
        for (std::size_t i = 0; i < a.segments.size(); ++i) {
            EXPECT_EQ(a.segments[i].from.x, b.segments[i].from.x);
            EXPECT_EQ(a.segments[i].to.y, b.segments[i].to.y);
        }
        EXPECT_EQ(a.numbers.size(), b.numbers.size());
        // The families follow as parts of their own, in their order.
        std::vector<DrawingPart> extra;
        for (std::size_t i = a.parts.size(); i < b.parts.size(); ++i)
            extra.push_back(b.parts[i].part);
        EXPECT_EQ(extra,
                  (std::vector<DrawingPart>{DrawingPart::ItalianHours, DrawingPart::BabylonianHours,
                                            DrawingPart::DateLines}));
    }
}

TEST_F(LineFamiliesTest, TheMottoStandsAtItsPlaceAndAlongTheArcLetterByLetter) {
    Wall wall{};
    TDialFamilies families;
    families.motto = "Carpe diem";
    families.mottoPlace = MottoPlace::Top;
    DialGeometry g = GeometryFor({40, 10}, families, wall);
    DialDrawing top = ComputeDialDrawing(g, WorkingValuesOf(DialData));
    ASSERT_EQ(top.labels.size(), 1u);
    EXPECT_EQ(top.labels[0].kind, StrokeKind::Motto);
    EXPECT_TRUE(top.labels[0].centred);
    EXPECT_DOUBLE_EQ(top.labels[0].at.x, 700);
    EXPECT_DOUBLE_EQ(top.labels[0].at.y, kMottoTop * 1000);
    g.families.mottoPlace = MottoPlace::Bottom;
    EXPECT_DOUBLE_EQ(ComputeDialDrawing(g, WorkingValuesOf(DialData)).labels[0].at.y,
                     (1 - kMottoBottom) * 1000);

    g.families.motto = "SUEÑO Y";
    g.families.mottoPlace = MottoPlace::Arc;
    DialDrawing arc = ComputeDialDrawing(g, WorkingValuesOf(DialData));
    std::vector<std::string> letters;
    for (const DrawingLabel& label : arc.labels) {
        letters.push_back(label.text);
        // On the arc about the foot through the bottom's middle.
        EXPECT_NEAR(std::hypot(label.at.x - g.frame.footX, label.at.y), (1 - kMottoBottom) * 1000,
                    1e-9);
    }
    EXPECT_EQ(letters, (std::vector<std::string>{"S", "U", "E", "Ñ", "O", "Y"}));
    // Symmetric about the foot: the first and the last letter as far either side.
    EXPECT_NEAR(arc.labels.front().at.x + arc.labels.back().at.x, 2 * g.frame.footX, 1e-9);
    EXPECT_LT(arc.labels.front().at.x, arc.labels[1].at.x);
}

// A motto longer than the arc within the dial keeps every letter on the dial, on the arc and
// in order, on a wide frame and on a narrow one.
TEST_F(LineFamiliesTest, ALongMottoAlongTheArcStaysOnTheDial) {
    Wall wall{};
    TDialFamilies families;
    families.mottoPlace = MottoPlace::Arc;
    for (int i = 0; i < 12; ++i) families.motto += "SOL OMNIBUS LUCET ";
    families.motto.resize(kMaxMottoBytes);
    for (double width : {1400.0, 500.0}) {
        DialGeometry g = GeometryFor({40, 10}, families, wall);
        g.frame = FrameForRectangle(width, 1000, g.wall.latitude.value);
        const DialDrawing arc = ComputeDialDrawing(g, WorkingValuesOf(DialData));
        std::size_t letters = 0;
        double previous = -1;
        for (const DrawingLabel& label : arc.labels) {
            if (label.kind != StrokeKind::Motto) continue;
            ++letters;
            EXPECT_GT(label.at.x, 0) << width << " " << label.text;
            EXPECT_LT(label.at.x, width) << width << " " << label.text;
            EXPECT_GT(label.at.y, 0) << width << " " << label.text;
            EXPECT_GT(label.at.x, previous) << width << ": letter " << letters << " in order";
            previous = label.at.x;
            EXPECT_NEAR(std::hypot(label.at.x - g.frame.footX, label.at.y),
                        (1 - kMottoBottom) * 1000, 1e-9);
        }
        // Every letter but the spaces.
        EXPECT_EQ(letters, families.motto.size() -
                               std::count(families.motto.begin(), families.motto.end(), ' '))
            << width;
    }
}

TEST_F(LineFamiliesTest, TheSignsOfTheZodiacStandAtTheEndsOfTheirMonthCurves) {
    // The sign's month position, and whether it is entered as the declination rises.
    struct Sign {
        const char* symbol;
        int position;
        bool rising;
    };
    const Sign signs[] = {
        {"\u2648", 1, true},  {"\u2649", 2, true},  {"\u264A", 3, true},  {"\u264B", 4, true},
        {"\u264C", 3, false}, {"\u264D", 2, false}, {"\u264E", 1, false}, {"\u264F", 8, false},
        {"\u2650", 9, false}, {"\u2651", 10, true}, {"\u2652", 9, true},  {"\u2653", 8, true},
    };
    TDialFamilies families;
    families.zodiac = true;
    for (const Situation& s : kWalls) {
        Wall wall{};
        DialGeometry g = GeometryFor(s, families, wall);
        DialDrawing drawing = ComputeDialDrawing(g, WorkingValuesOf(DialData));
        int found = 0;
        for (const DrawingLabel& label : drawing.labels) {
            ASSERT_EQ(label.kind, StrokeKind::ZodiacSign);
            const Sign* sign = nullptr;
            for (const Sign& candidate : signs)
                if (label.text == candidate.symbol) sign = &candidate;
            ASSERT_NE(sign, nullptr) << label.text;
            double delta = 0, h = 0;
            wall.SunOf(label.at, delta, h);
            EXPECT_LT(std::fabs(delta - Rad(g.sun->MonthDeclination(sign->position))), kTolerance)
                << label.text << " on " << s.latitude << "N " << s.declination;
            // Rising signs on the left where the curve leaves the dial, falling ones on the
            // right; the solstices' on both.
            if (sign->position != 4 && sign->position != 10) {
                EXPECT_EQ(label.at.x < g.frame.footX, sign->rising) << label.text;
            }
            ++found;
        }
        EXPECT_GE(found, 6) << s.latitude << "N " << s.declination;
        EXPECT_LE(found, 14);
    }
}

}  // namespace
}  // namespace meridia
