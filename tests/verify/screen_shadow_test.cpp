// The preview's shadow over the screen's drawing on every kind of face: the nodus and the style
// where the drawing put them, the same shadow as the checks' model of the dial at 1:1.
#include "verify/screen_shadow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/solar_model.h"
#include "document/dial_families.h"
#include "render/dial_layout.h"
#include "verify/dial_check.h"
#include "verify/face_record.h"

namespace meridia::verify {
namespace {

TEST(ScreenShadow, ThePreviewOnEveryFaceIsTheCheckedModelsShadow) {
    const FaceCase cases[] = {
        {"south wall at 40 N", false, [](auto& m) { m.EdLatitudUni = "40"; }},
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"south face reclined 40 degrees at 45 N", true,
         [](auto& m) { m.EdLatitudUni = "45", m.EdReclinacion = "40"; }},
        {"polar face at 40 N", true,
         [](auto& m) { m.EdLatitudUni = "40", m.EdReclinacion = "50"; }},
        {"equatorial face at 40 N", true,
         [](auto& m) {
             m.EdLatitudUni = "40", m.EdDeclinacionUni = "180", m.EdReclinacion = "40";
         }},
        {"north-facing wall at 34 S", true, [](auto& m) { m.EdLatitudUni = "34", m.N = false; }},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.situation);
        const TDialData record = RecordOnFace(c);
        const DialDesign design = DialDesignOf(record, HourNumbering::PlusTwo);
        const DesignOnFace full = DrawDesignOnFace(design, WorkingValuesOf(record));
        const DialLayout layout = LayoutDialOnScreen(design, 700, 500);
        const double mmPerPixel = design.dialHeightCm * 10 / layout.frame.height;
        int compared = 0;
        for (int month : {6, 12})
            for (int hour = 5; hour <= 19; ++hour) {
                const ClockMoment m{2027, month, 21, hour, 30};
                const ScreenShadow screen =
                    ScreenShadowOf(record, HourNumbering::PlusTwo, 700, 500, m);
                const ShadowMoment sky =
                    ShadowAt(full.model, full.clock, design.options.hourNumberOffset,
                             full.styleFoot, ZoneClockOf(record), m);
                ASSERT_EQ(screen.point.has_value(), sky.point.has_value()) << month << " " << hour;
                if (!sky.point) continue;
                EXPECT_NEAR((screen.point->x - layout.rect.left) * mmPerPixel, sky.point->x, 0.1)
                    << month << " " << hour;
                EXPECT_NEAR((screen.point->y - layout.rect.top) * mmPerPixel, sky.point->y, 0.1)
                    << month << " " << hour;
                ++compared;
            }
        EXPECT_GE(compared, 6);
    }
}

TEST(ScreenShadow, AThickPlatesShadowIsCastByItsEdgeOnTheShadowsSide) {
    // The drawing moves each half of the dial half the plate's thickness across the substyle:
    // the preview's shadow moves with it, as the checks' model reads each half.
    const FaceCase cases[] = {
        {"south wall at 40 N", false, [](auto& m) { m.EdLatitudUni = "40"; }},
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"north-facing wall at 34 S", true, [](auto& m) { m.EdLatitudUni = "34", m.N = false; }},
    };
    TDialFamilies families;
    families.styleThicknessMm = 40;
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.situation);
        const TDialData record = RecordOnFace(c);
        const DialDesign design = DialDesignOf(record, families, HourNumbering::PlusTwo);
        const DesignOnFace full = DrawDesignOnFace(design, WorkingValuesOf(record));
        ASSERT_EQ(full.placement.styleThicknessMm, 40);
        const FacePoint& a = full.placement.across;
        const DialLayout layout = LayoutDialOnScreen(design, 700, 500);
        const double mmPerPixel = design.dialHeightCm * 10 / layout.frame.height;
        int compared = 0;
        for (int hour = 7; hour <= 18; ++hour) {
            const ClockMoment m{2027, 6, 21, hour, 30};
            const ScreenShadow screen =
                ScreenShadowOf(record, families, HourNumbering::PlusTwo, 700, 500, m);
            const ShadowMoment sky =
                ShadowAt(full.model, full.clock, design.options.hourNumberOffset, full.styleFoot,
                         ZoneClockOf(record), m);
            ASSERT_EQ(screen.point.has_value(), sky.point.has_value()) << hour;
            if (!sky.point) continue;
            const double side = (sky.point->x - full.placement.substyleFoot.x) * a.x +
                                (sky.point->y - full.placement.substyleFoot.y) * a.y;
            const double move = side >= 0 ? 20 : -20;
            EXPECT_NEAR((screen.point->x - layout.rect.left) * mmPerPixel,
                        sky.point->x + move * a.x, 0.1)
                << hour;
            EXPECT_NEAR((screen.point->y - layout.rect.top) * mmPerPixel, sky.point->y + move * a.y,
                        0.1)
                << hour;
            ++compared;
        }
        EXPECT_GE(compared, 5);
        // Without the families the record's own thin style.
        const ScreenShadow thin =
            ScreenShadowOf(record, HourNumbering::PlusTwo, 700, 500, {2027, 6, 21, 12, 30});
        const ScreenShadow thick = ScreenShadowOf(record, families, HourNumbering::PlusTwo, 700,
                                                  500, {2027, 6, 21, 12, 30});
        ASSERT_TRUE(thin.point && thick.point);
        EXPECT_NEAR(
            std::hypot(thick.point->x - thin.point->x, thick.point->y - thin.point->y) * mmPerPixel,
            20, 0.1);
    }
}

TEST(ScreenShadow, TheZonesClockOfASouthernRecordKeepsTheSouthernSummer) {
    const TDialData north =
        RecordOnFace({"south wall at 40 N", false, [](auto& m) { m.EdLatitudUni = "40"; }});
    const TDialData south = RecordOnFace(
        {"north-facing wall at 34 S", true, [](auto& m) { m.EdLatitudUni = "34", m.N = false; }});
    EXPECT_FALSE(ZoneClockOf(north).south);
    EXPECT_TRUE(ZoneClockOf(south).south);
    // On 21 June at 15:30 the southern dial's sun is an hour later than the northern one's:
    // its clock keeps no summer time in June.
    const ClockMoment june{2027, 6, 21, 15, 30};
    const ScreenShadow n = ScreenShadowOf(north, HourNumbering::PlusTwo, 700, 500, june);
    const ScreenShadow s = ScreenShadowOf(south, HourNumbering::PlusTwo, 700, 500, june);
    EXPECT_NEAR(s.moment.solarTime - n.moment.solarTime, 1, 1e-9);
}

// The style's shadow runs from where the style meets the face; on a polar face, whose style
// has no foot, it runs parallel to the substyle into the nodus's shadow.
TEST(ScreenShadow, TheStylesShadowStartsAtTheStylesFoot) {
    const TDialData horizontal = RecordOnFace(
        {"horizontal", true, [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }});
    const DialDesign design = DialDesignOf(horizontal, HourNumbering::PlusTwo);
    const DesignOnFace full = DrawDesignOnFace(design, WorkingValuesOf(horizontal));
    const DialLayout layout = LayoutDialOnScreen(design, 700, 500);
    const double mmPerPixel = design.dialHeightCm * 10 / layout.frame.height;
    const ScreenShadow s =
        ScreenShadowOf(horizontal, HourNumbering::PlusTwo, 700, 500, {2027, 6, 21, 15, 30});
    EXPECT_NEAR((s.foot.x - layout.rect.left) * mmPerPixel, full.styleFoot.x, 0.1);
    EXPECT_NEAR((s.foot.y - layout.rect.top) * mmPerPixel, full.styleFoot.y, 0.1);

    const TDialData polar = RecordOnFace(
        {"polar", true, [](auto& m) { m.EdLatitudUni = "40", m.EdReclinacion = "50"; }});
    for (int hour : {10, 13, 16}) {
        const ScreenShadow p =
            ScreenShadowOf(polar, HourNumbering::PlusTwo, 700, 500, {2027, 6, 21, hour, 30});
        ASSERT_TRUE(p.point) << hour;
        // The shadow of a style parallel to the face keeps the style's direction: north, up
        // the face (the face's vertical on a south-facing polar plane).
        EXPECT_NEAR(p.foot.x, p.point->x, 1e-4) << hour;
        EXPECT_GT(std::fabs(p.foot.y - p.point->y), 10) << hour;
    }
}

// The preview's clock keeps the zone's summer time in the dial's own hemisphere: Sydney's from
// October to March, a zone of the same offset in the north from April to September. On each
// day the clock of standard time is 12:00, and the sun there is that of universal 2:00 at
// 151.21 degrees east (the southern clock was read an hour off on both days).
TEST(ScreenShadow, TheClockKeepsSummerTimeInTheDialsHemisphere) {
    struct Case {
        const char* situation;
        bool north;
        ClockMoment moment;  // 12:00 standard time on the zone's clock
    };
    const Case cases[] = {
        {"Sydney in January, summer time", false, {2027, 1, 15, 13, 0}},
        {"Sydney in July, standard time", false, {2027, 7, 15, 12, 0}},
        {"33.87 N in January, standard time", true, {2027, 1, 15, 12, 0}},
        {"33.87 N in July, summer time", true, {2027, 7, 15, 13, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const TDialData record = RecordOnFace({c.situation, true, [&](auto& m) {
                                                   m.EdLatitudUni = "33";
                                                   m.EdLatitudDec = "87";
                                                   m.N = c.north;
                                                   m.EdLongitudUni = "151";
                                                   m.EdLongitudDec = "21";
                                                   m.E = true;
                                                   m.W = false;
                                                   m.EdHusoHorario = "+10:00";
                                                   m.CheckHorarioVerano = true;
                                               }});
        const ScreenShadow s = ScreenShadowOf(record, HourNumbering::PlusTwo, 700, 500, c.moment);
        const double e = FitsSolarModel().EquationOfTime(DayOfYear(c.moment));
        EXPECT_NEAR(s.moment.solarTime, 2 + 151.21 / 15 + e / 60, 1e-6);
    }
}

}  // namespace
}  // namespace meridia::verify
