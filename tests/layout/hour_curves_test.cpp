#include "layout/hour_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "astro/sun.h"
#include "document/dial_data.h"
#include "layout/date_curve.h"
#include "layout/hour_lines.h"
#include "layout_fixture.h"

namespace meridia {
namespace {

class HourCurvesTest : public LayoutTest {
  protected:
    // South wall at 40N on the Greenwich meridian, drawn width x height with the gnomon the
    // layout gives a drawing 1000 units high (summer noon shadow 800 below the foot).
    void SouthWallAt40(int width, int height) {
        SetWall(40, 0, CalcGnomonLength(800, DegToRad(40)));
        UseScreen(canvas, width, height);
        DialData.Longitude = 0;
        DialData.Subdivisions = 0;
        DialData.DayStep = 1;
    }

    // x of a drawing point in the frame of the current date curve.
    static double FrameX(double px, double py) {
        double substyle = DialData.SubstyleAngle;
        return (px - static_cast<double>(DialData.FootX)) * std::cos(substyle) +
               py * std::sin(substyle);
    }

    RecordingCanvas canvas;
    RecordingPanel panel;
};

TEST_F(HourCurvesTest, ShadowRateIsTheChordPerMinuteTowardsLaterHours) {
    SouthWallAt40(1000, 1000);
    SetDateCurve(DegToRad(15));
    for (double e : {12.0, -9.0}) {
        double rate = ShadowRatePerMinute(1, e);
        double hx = DialData.HourPointX, hy = DialData.HourPointY;
        double sx = DialData.ShiftedPointX, sy = DialData.ShiftedPointY;
        // The shifted point is the hour line's point at 1 p.m. plus e minutes.
        HourDateIntersection(
            SolarHourLineAngle(1 + e / 60, DialData.Declination, DialData.Latitude));
        EXPECT_NEAR(sx, DialData.CrossX, 1e-9) << e;
        EXPECT_NEAR(sy, DialData.CrossY, 1e-9) << e;
        EXPECT_EQ(sx > hx, e > 0) << e;
        EXPECT_NEAR(rate * std::fabs(e), std::hypot(sx - hx, sy - hy), 1e-9) << e;
    }
    // No equation of time, nothing to measure over: no rate, and no fault.
    EXPECT_EQ(ShadowRatePerMinute(1, 0), 0.0);
    EXPECT_EQ(double(DialData.ShiftedPointX), double(DialData.HourPointX));
}

TEST_F(HourCurvesTest, EquationOfTimeMovesThePointAlongTheDateCurve) {
    SouthWallAt40(1000, 1000);
    double theta = ClockHourLineAngle(2, DialData.Declination, DialData.Latitude);
    struct Case {
        const char* situation;
        int day;
    };
    for (Case k : {Case{"1 November, sundial 16 minutes ahead", 305},
                   Case{"14 February, sundial 14 minutes behind", 45}}) {
        double px = 0, py = 0;
        ASSERT_TRUE(ClockHourPoint(2, theta, k.day, px, py)) << k.situation;
        double e = EquationOfTime(k.day);
        EXPECT_EQ(FrameX(px, py) > DialData.HourPointX, e > 0) << k.situation;
        // By the length of the chord to the shifted point.
        double hx = DialData.HourPointX, hy = DialData.HourPointY;
        DialToDrawing(hx, hy);
        double chord = ShadowRatePerMinute(2, e) * std::fabs(e);
        EXPECT_NEAR(std::hypot(px - hx, py - hy), chord, 1e-6 * chord) << k.situation;
    }
}

TEST_F(HourCurvesTest, ProgressNamesEachHourAndRunsFromZeroToOneHundred) {
    SouthWallAt40(1000, 1000);
    ActiveProgressPanel = &panel;
    DialData.FirstHour = -5;
    DialData.LastHour = 7;
    DialData.Subdivisions = 3;
    DialData.DayStep = 3;
    DrawHourCurves(-6, 171);
    ASSERT_EQ(panel.captions.size(), 49u);
    EXPECT_EQ(panel.captions.front(), "Drawing hour -5");
    EXPECT_EQ(panel.captions[2], "Drawing hour -4");  // -4.5, halfway to the even hour
    EXPECT_EQ(panel.captions.back(), "Drawing hour 7");
    ASSERT_EQ(panel.positions.size(), 50u);  // reset, then one per hour
    EXPECT_EQ(panel.positions.front(), 0);
    EXPECT_EQ(panel.positions[1], 0);
    EXPECT_EQ(panel.positions.back(), 100);
    for (std::size_t i = 1; i < panel.positions.size(); ++i)
        EXPECT_GE(panel.positions[i], panel.positions[i - 1]);
    EXPECT_EQ(panel.percentTexts.back(), "100 %");
}

TEST_F(HourCurvesTest, NoonAloneIsStillDrawn) {
    SouthWallAt40(1000, 1000);
    ActiveProgressPanel = &panel;
    DialData.FirstHour = 0;
    DialData.LastHour = 0;
    DrawHourCurves(171, 360);
    EXPECT_EQ(panel.captions, (std::vector<std::string>{"Drawing hour 0"}));
    EXPECT_EQ(panel.positions.back(), 100);
    EXPECT_FALSE(canvas.lines.empty());
}

TEST_F(HourCurvesTest, DayStepSetsTheDaysComputed) {
    struct Case {
        int step, firstDay, lastDay;
        std::size_t days;
    };
    const Case cases[] = {
        {3, -6, 171, 60},  {3, 171, 360, 64}, {2, -6, 171, 90},
        {2, 171, 360, 95}, {1, -6, 171, 178}, {1, 171, 360, 190},
    };
    for (const auto& k : cases) {
        canvas = RecordingCanvas{};
        SouthWallAt40(1000, 1000);  // the noon curve lies wholly inside
        DialData.FirstHour = 0;
        DialData.LastHour = 0;
        DialData.DayStep = k.step;
        DrawHourCurves(k.firstDay, k.lastDay);
        auto chains = canvas.Chains();
        ASSERT_EQ(chains.size(), 1u) << k.step << " " << k.firstDay;
        EXPECT_EQ(chains[0].size(), k.days - 1) << k.step << " " << k.firstDay;
    }
}

TEST_F(HourCurvesTest, CurveEndsAtTheEdgeAndStartsAgainInsideWithoutAJoin) {
    SouthWallAt40(1000, 500);  // the noon shadow passes the bottom edge in spring and summer
    DialData.FirstHour = 0;
    DialData.LastHour = 0;
    DrawHourCurves(-6, 171);
    auto spring = canvas.Chains();
    ASSERT_EQ(spring.size(), 1u);
    EXPECT_EQ(spring[0].back().y2, 500);
    EXPECT_LT(spring[0].size(), 177u);

    canvas = RecordingCanvas{};
    DrawHourCurves(171, 360);
    auto autumn = canvas.Chains();
    ASSERT_EQ(autumn.size(), 1u);
    // The piece starts at the first day back inside, with no segment from the edge.
    double theta = ClockHourLineAngle(0, DialData.Declination, DialData.Latitude);
    double px = 0, py = 1e9;
    int firstInside = 170;
    while (py > 500) ASSERT_TRUE(ClockHourPoint(0, theta, ++firstInside, px, py));
    EXPECT_EQ(autumn[0].front().x1, static_cast<int>(std::nearbyint(px)));
    EXPECT_EQ(autumn[0].front().y1, static_cast<int>(std::nearbyint(py)));
    EXPECT_EQ(autumn[0].size(), static_cast<std::size_t>(360 - firstInside));
}

TEST_F(HourCurvesTest, HourCurvesTakeTheHourLineStyles) {
    SouthWallAt40(1000, 1000);
    DialData.FirstHour = -1;
    DialData.LastHour = 1;
    DialData.Subdivisions = 1;
    DialData.DayStep = 3;
    DrawHourCurves(-6, 171);
    EXPECT_EQ(canvas.penWidths, (std::vector<int>{2, 1, 3, 1, 2}));
}

}  // namespace
}  // namespace meridia
