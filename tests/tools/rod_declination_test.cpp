// The wall's declination from two shadow marks of a rod's tip: marks laid by the sky model of the
// checks (verify/shadow_model.h) for walls of known declination, read back.
#include "tools/rod_declination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/sun.h"
#include "verify/shadow_model.h"

namespace meridia {
namespace {

// The mark of a tip `tipMm` from a wall of `declination` degrees (east positive) at 40.4 N,
// 3.7 W, at the clock time of `time` on the Spanish clock.
RodMark MarkOn(double declination, double tipMm, ShadowObservation time) {
    verify::ShadowModel wall({40.4, 180 - declination, 0}, {{500, 300}, tipMm});
    double h = SunHourAngle(time, -3.7);
    auto p = wall.Shadow({h, FitsSolarModel().Declination(time.day)});
    EXPECT_TRUE(p);
    return {time, p ? p->x : 0, p ? p->y : 0};
}

TEST(RodDeclination, ReadsBackTheWallThatCastTheMarks) {
    struct Case {
        double declination, tipMm;
        ShadowObservation first, second;
    };
    const Case cases[] = {
        {0, 250, {172, 12, 30}, {172, 15, 0}},     // south wall, June, half past noon and three
        {25, 300, {80, 10, 0}, {80, 12, 45}},      // 25 E, March equinox, morning
        {-40, 200, {320, 13, 10}, {320, 15, 40}},  // 40 W, November afternoon
        {70, 300, {200, 7, 30}, {200, 10, 0}},     // 70 E, July, early morning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declination);
        RodMark a = MarkOn(c.declination, c.tipMm, c.first);
        RodMark b = MarkOn(c.declination, c.tipMm, c.second);
        RodReading r = WallDeclinationFromRodMarks(a, b, 40.4, -3.7);
        EXPECT_NEAR(r.declination, c.declination, 1e-6);
        EXPECT_NEAR(r.tipDistance, c.tipMm, 1e-4);
        // Marks of a rod a few decimetres long, hours apart, measured to the millimetre, still
        // give the wall to a few tenths of a degree.
        a.x = std::round(a.x), a.y = std::round(a.y), b.x = std::round(b.x), b.y = std::round(b.y);
        EXPECT_NEAR(WallDeclinationFromRodMarks(a, b, 40.4, -3.7).declination, c.declination, 0.3);
    }
}

// A wall anywhere: `facing` the azimuth of its outward normal (degrees from north through east),
// at `latitude`, `longitude`, marked on `clock`.
RodMark MarkAt(double latitude, double longitude, double facing, const ObservationClock& clock,
               double tipMm, ShadowObservation time) {
    verify::ShadowModel wall({latitude, facing, 0}, {{500, 300}, tipMm});
    double h = SunHourAngle(time, longitude, clock);
    auto p = wall.Shadow({h, FitsSolarModel().Declination(time.day)});
    EXPECT_TRUE(p);
    return {time, p ? p->x : 0, p ? p->y : 0};
}

// Walls facing the pole and walls of the southern hemisphere, named from the direction that
// faces the equator as the rest of the program names them.
TEST(RodDeclination, ReadsWallsFacingThePoleAndInTheSouth) {
    ObservationClock spain;
    ObservationClock sydney{600, 60};
    sydney.south = true;
    struct Case {
        const char* wall;
        double latitude, longitude, facing;
        const ObservationClock& clock;
        ShadowObservation first, second;
        double named;  // east positive, from the south in the north, from the north in the south
    };
    const Case cases[] = {
        {"north-east wall at 50 N, June dawn", 50, -3.7, 30, spain, {172, 6, 0}, {172, 7, 30}, 150},
        {"north-west wall at 50 N, June evening",
         50,
         -3.7,
         320,
         spain,
         {172, 20, 0},
         {172, 21, 0},
         -140},
        {"north-east wall at 33.9 S, January",
         -33.87,
         151.2,
         30,
         sydney,
         {20, 9, 0},
         {20, 11, 30},
         30},
        {"north wall at 33.9 S, July noon",
         -33.87,
         151.2,
         0,
         sydney,
         {190, 11, 0},
         {190, 13, 0},
         0},
        {"south-south-west wall at 33.9 S, December dawn",
         -33.87,
         151.2,
         190,
         sydney,
         {355, 6, 30},
         {355, 8, 0},
         -170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        RodMark a = MarkAt(c.latitude, c.longitude, c.facing, c.clock, 250, c.first);
        RodMark b = MarkAt(c.latitude, c.longitude, c.facing, c.clock, 250, c.second);
        std::vector<RodReading> walls;
        ASSERT_NO_THROW(walls = WallsFromRodMarks(a, b, c.latitude, c.longitude, c.clock));
        // The wall is among them, with its rod's tip distance.
        const auto wall = std::find_if(walls.begin(), walls.end(), [&](const RodReading& r) {
            return std::fabs(r.declination - c.named) < 1e-6;
        });
        ASSERT_NE(wall, walls.end()) << walls.front().declination;
        EXPECT_NEAR(wall->tipDistance, 250, 1e-4);
        // Any other wall that turns the marks' line so stands at another tip distance.
        for (const RodReading& other : walls) {
            if (&other != &*wall) {
                EXPECT_GT(std::fabs(other.tipDistance - 250), 1) << other.declination;
            }
        }
    }
}

TEST(RodDeclination, RefusesMarksThatCannotBe) {
    RodMark a = MarkOn(25, 80, {80, 10, 0});
    RodMark b = MarkOn(25, 80, {80, 12, 45});
    RodMark sameTime = b;
    sameTime.time = a.time;
    EXPECT_THROW(WallDeclinationFromRodMarks(a, a, 40.4, -3.7), RodReadingError);
    EXPECT_THROW(WallDeclinationFromRodMarks(a, sameTime, 40.4, -3.7), RodReadingError);
    // The marks swapped but not their times: the shadow would have run backwards.
    RodMark swappedA = a, swappedB = b;
    std::swap(swappedA.x, swappedB.x);
    std::swap(swappedA.y, swappedB.y);
    EXPECT_THROW(WallDeclinationFromRodMarks(swappedA, swappedB, 40.4, -3.7), RodReadingError);
}

}  // namespace
}  // namespace meridia
