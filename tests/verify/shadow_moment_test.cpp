// The shadow of a moment: the clock of the design's zone, the sun's place, the nodus's shadow
// point, what the dial reads, and the sun below the horizon or behind the face in words.
#include "verify/shadow_moment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/dial_constants.h"
#include "document/dial_extension.h"
#include "layout/dial_drawing.h"

namespace meridia::verify {
namespace {

constexpr double kDeg = 3.141592653589793 / 180;

TEST(ClockMoment, ParsesAndRefuses) {
    auto m = ParseClockMoment("2027-06-21T15:30");
    ASSERT_TRUE(m);
    EXPECT_EQ(FormatClockMoment(*m), "2027-06-21T15:30");
    EXPECT_EQ(DayOfYear(*m), 172);
    EXPECT_TRUE(ParseClockMoment("2028-02-29 08:05"));
    for (const char* bad :
         {"2027-02-29T10:00", "2027-13-01T10:00", "2027-06-21T24:00", "2027-06-21T10:60",
          "2027-6-21T10:00", "2027-06-21", "", "2027-06-21T10:0x", "2027-06-31T10:00"}) {
        EXPECT_FALSE(ParseClockMoment(bad)) << bad;
    }
    EXPECT_EQ(DayOfYear(*ParseClockMoment("2028-02-29T00:00")), 59);
}

TEST(ClockMoment, StepsAcrossDaysMonthsAndYears) {
    struct Case {
        const char* from;
        long long minutes;
        const char* to;
    };
    const Case cases[] = {
        {"2027-06-21T23:50", 15, "2027-06-22T00:05"},
        {"2027-12-31T23:59", 1, "2028-01-01T00:00"},
        {"2028-03-01T00:10", -20, "2028-02-29T23:50"},
        {"2027-01-01T12:00", -1440 * 365, "2026-01-01T12:00"},
        {"2027-06-21T12:00", 1440 * 30, "2027-07-21T12:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatClockMoment(AddMinutes(*ParseClockMoment(c.from), c.minutes)), c.to)
            << c.from;
    }
}

// A south wall at 40 N on the Greenwich meridian, its nodus 100 mm out at (500, 200).
ShadowModel SouthWall() {
    return ShadowModel({40, 180, 0}, {{500, 200}, 100});
}

TEST(ShadowAt, SouthWallAtApparentNoon) {
    // The equinox of the fits, day 80: apparent noon on a UTC clock is 12:00 less the equation
    // of time.
    const DialClock clock{&FitsSolarModel(), 0, 0};
    double e = FitsSolarModel().EquationOfTime(80);
    ClockMoment noon{2027, 3, 21, 12, 0};
    noon = AddMinutes(noon, -std::lround(e));
    ShadowMoment s = ShadowAt(SouthWall(), clock, 0, {500, 0}, {0, 0}, noon);
    ASSERT_TRUE(s.point);
    EXPECT_NEAR(s.sun.hourAngle, (e - std::lround(e)) / 4, 1e-9);
    EXPECT_NEAR(s.azimuth, 180, 0.5);
    EXPECT_NEAR(s.altitude, 50 + s.sun.declination, 1e-3);
    // Straight below the nodus, by the rod's height times the tangent of the altitude.
    EXPECT_NEAR(s.point->x, 500, 0.5);  // the sun within a minute of the meridian
    EXPECT_NEAR(s.point->y - 200, 100 * std::tan(s.altitude * kDeg), 0.01);
    EXPECT_NEAR(s.solarTime, 12, 0.01);
    EXPECT_EQ(FormatTimeOfDay(s.solarTime), "12:00");
}

TEST(ShadowAt, SaysWhenThereIsNoShadow) {
    const DialClock clock{&FitsSolarModel(), 0, 0};
    ShadowMoment night = ShadowAt(SouthWall(), clock, 0, {500, 0}, {0, 0}, {2027, 1, 10, 2, 0});
    EXPECT_TRUE(night.belowHorizon);
    EXPECT_FALSE(night.point);
    EXPECT_NE(DescribeShadowMoment(night).find("the sun is below the horizon"), std::string::npos);
    // A wall facing east at 17:00 on a June day: the sun is up, in the west, behind it.
    ShadowModel east({40, 90, 0}, {{500, 200}, 100});
    ShadowMoment evening = ShadowAt(east, clock, 0, {500, 0}, {0, 0}, {2027, 6, 21, 17, 0});
    EXPECT_FALSE(evening.belowHorizon);
    EXPECT_TRUE(evening.behindFace);
    EXPECT_FALSE(evening.point);
    EXPECT_NE(DescribeShadowMoment(evening).find("the sun is behind the face"), std::string::npos);
}

TEST(ShadowAt, TheDialReadsTheZonesClock) {
    // Madrid's longitude in a zone of +1:00 with summer time: a dial numbered for standard time
    // reads the wall clock in winter, one numbered for summer reads it in summer (and an hour
    // ahead of it in winter: the sun keeps no summer time).
    TDialExtension zone;
    zone.zoneChosen = true;
    zone.utcOffsetMinutes = 60;
    zone.summerShiftMinutes = 60;
    const double longitude = -3.7;
    struct Case {
        ClockMoment moment;
        bool numberedForSummer;
        double reads;  // hours
    };
    const Case cases[] = {
        {{2027, 1, 15, 10, 40}, false, 10 + 40 / 60.0},
        {{2027, 7, 15, 16, 5}, true, 16 + 5 / 60.0},
        {{2027, 1, 15, 10, 40}, true, 11 + 40 / 60.0},
        {{2027, 7, 15, 16, 5}, false, 15 + 5 / 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatClockMoment(c.moment));
        ClockHourTerms terms = ClockHourTermsOf(zone, longitude, c.numberedForSummer);
        const DialClock clock{&FitsSolarModel(), longitude, terms.hourAngleOffset};
        ShadowMoment s =
            ShadowAt(SouthWall(), clock, terms.hourNumberOffset, {500, 0}, {60, 60}, c.moment);
        EXPECT_NEAR(s.clockTime, c.reads, 1e-9);
    }
}

TEST(ShadowAt, ASouthernClockKeepsSummerTimeInTheSouthernSummer) {
    // The Greenwich meridian in a zone of +0:00 with an hour of summer time: the sun reads the
    // clock less the hour on the summer days of the dial's own hemisphere, the clock itself on
    // the others.
    const DialClock clock{&FitsSolarModel(), 0, 0};
    struct Case {
        ClockMoment moment;
        bool south;
        int clockAheadMinutes;
    };
    const Case cases[] = {
        {{2027, 7, 15, 14, 0}, false, 60}, {{2027, 1, 15, 14, 0}, false, 0},
        {{2027, 7, 15, 14, 0}, true, 0},   {{2027, 1, 15, 14, 0}, true, 60},
        {{2027, 12, 21, 9, 0}, true, 60},  {{2027, 4, 10, 9, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatClockMoment(c.moment) + (c.south ? " south" : " north"));
        const ZoneClock zone{0, 60, c.south};
        const ShadowMoment s = ShadowAt(SouthWall(), clock, 0, {500, 0}, zone, c.moment);
        const double e = FitsSolarModel().EquationOfTime(DayOfYear(c.moment));
        const double universal = c.moment.hour + (c.moment.minute - c.clockAheadMinutes) / 60.0;
        EXPECT_NEAR(s.solarTime, universal + e / 60, 1e-9);
        EXPECT_EQ(KeepsSummerTime(zone, DayOfYear(c.moment)), c.clockAheadMinutes != 0);
    }
}

TEST(ShadowAt, ThePreviewsPointIsTheCheckedModelsAtOneToOne) {
    // The screen's model in its own pixels, and the full-size model of the checks in mm.
    const double phi = 42 * kDeg, d = 35 * kDeg;
    DialDesign design;
    design.wall = {Radians(phi), Radians(d), Degrees(2), Radians(CalcStyleAngle(phi, d)),
                   Radians(CalcSubstyleAngle(phi, d))};
    design.options.firstHour = -6;
    design.options.lastHour = 6;
    design.dialWidthCm = 120;
    design.dialHeightCm = 90;
    DesignOnFace full = DrawDesignOnFace(design, WorkingValues{});
    const Frame screen = FrameForRectangle(640, 480, phi);
    const double mmPerPixel = 900.0 / 480;
    ShadowModel pixels = ShadowModelOf(design.wall, screen.footX, screen.gnomonLength);
    int compared = 0;
    for (int hour = 6; hour <= 18; ++hour) {
        ClockMoment m{2027, 5, 1, hour, 30};
        ShadowMoment a = ShadowAt(pixels, full.clock, 2, {screen.footX, 0}, {60, 60}, m);
        ShadowMoment b = ShadowAt(full.model, full.clock, 2, full.styleFoot, {60, 60}, m);
        ASSERT_EQ(a.point.has_value(), b.point.has_value());
        if (!a.point) continue;
        EXPECT_NEAR(a.point->x * mmPerPixel, b.point->x, 0.1) << hour;
        EXPECT_NEAR(a.point->y * mmPerPixel, b.point->y, 0.1) << hour;
        ++compared;
    }
    EXPECT_GE(compared, 5);
}

}  // namespace
}  // namespace meridia::verify
