// Reading an existing vertical dial from its hour-line angles: a published worked example, dials
// this program designs (their drawn lines measured), and patterns no vertical dial draws.
#include "tools/dial_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "layout/dial_design.h"
#include "layout/dial_drawing.h"
#include "verify/shadow_model.h"

namespace meridia {
namespace {

// Fer J. de Vries, Sundial mailing list, "latitude and declination of a vertical dial" (answer to
// M. Cowham), https://mail-archive.com/sundial@uni-koeln.de/msg01938.html (after the bulletin
// of De Zonnewijzerkring 88.3, p. 31): an east decliner whose 9 and 6 o'clock lines stand 29
// and 68.78 degrees from the noon line was made for latitude 48.4552 and declination 20.1244.
TEST(DialReader, PublishedWorkedExample) {
    DialReading east = ReadVerticalDial({{9, 29}, {6, 68.78}});
    EXPECT_NEAR(east.latitude, 48.4552, 0.0005);
    EXPECT_NEAR(east.declination, 20.1244, 0.0005);
    EXPECT_TRUE(east.vertical);
    for (double r : east.residuals) EXPECT_NEAR(r, 0, 1e-6);
    // The west decliner is its mirror: the afternoon lines, right of the noon line.
    DialReading west = ReadVerticalDial({{15, -29}, {18, -68.78}});
    EXPECT_NEAR(west.latitude, 48.4552, 0.0005);
    EXPECT_NEAR(west.declination, -20.1244, 0.0005);
}

// The angles of the whole hours' lines as this program draws them on a wall at latitude and
// declination (degrees, east positive), measured from the drawing at the lines' inner ends.
std::vector<MeasuredHourLine> DrawnAngles(double latitude, double declination, double rounding) {
    const double phi = latitude * kPi / 180, d = declination * kPi / 180;
    DialGeometry geometry;
    geometry.wall = {Radians(phi), Radians(d), Degrees(0), Radians(CalcStyleAngle(phi, d)),
                     Radians(CalcSubstyleAngle(phi, d))};
    geometry.frame = FrameForRectangle(1500, 1000, phi);
    geometry.options.firstHour = -8;
    geometry.options.lastHour = 9;
    DialDrawing drawing;
    ComputeHourLines(geometry, drawing);
    std::vector<MeasuredHourLine> lines;
    for (const Stroke& s : drawing.strokes) {
        if (s.kind != StrokeKind::HourLine || s.segmentCount == 0) continue;
        if (!lines.empty() && lines.back().hour == 12 + s.hour) continue;  // its outer piece
        const Segment& piece = drawing.segments[s.firstSegment];
        double x = piece.from.x - geometry.frame.footX, y = piece.from.y;
        if (std::hypot(x, y) < 1) continue;  // clipped away
        double angle = -std::atan2(x, y) * 180 / kPi;
        if (rounding > 0) angle = std::round(angle / rounding) * rounding;
        lines.push_back({12 + s.hour, angle});
    }
    return lines;
}

TEST(DialReader, RecoversTheDialsThisProgramDraws) {
    struct Wall {
        double latitude, declination;
    };
    for (Wall w :
         {Wall{40, 0}, Wall{52, 30}, Wall{37, -60}, Wall{45, -15}, Wall{60, 75}, Wall{28, 45}}) {
        SCOPED_TRACE(testing::Message() << w.latitude << " " << w.declination);
        std::vector<MeasuredHourLine> exact = DrawnAngles(w.latitude, w.declination, 0);
        ASSERT_GE(exact.size(), 5u);
        DialReading r = ReadVerticalDial(exact);
        EXPECT_NEAR(r.latitude, w.latitude, 0.01);
        EXPECT_NEAR(r.declination, w.declination, 0.01);
        EXPECT_TRUE(r.vertical);
        DialReading rounded = ReadVerticalDial(DrawnAngles(w.latitude, w.declination, 0.1));
        EXPECT_NEAR(rounded.latitude, w.latitude, 0.1);
        EXPECT_NEAR(rounded.declination, w.declination, 0.1);
        EXPECT_TRUE(rounded.vertical);
        EXPECT_LT(rounded.rmsResidual, 0.05);
    }
}

TEST(DialReader, SaysWhenNoVerticalDialDrawsTheLines) {
    struct Case {
        const char* name;
        std::vector<MeasuredHourLine> lines;
    };
    const Case cases[] = {
        {"a noon line off the vertical", {{12, 10}, {9, 40}, {15, -40}, {10, 25}}},
        {"later hours nearer the noon line", {{8, 20}, {9, 40}, {10, 10}}},
        {"morning lines on the afternoon side", {{9, -30}, {10, -20}, {15, -40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialReading r = ReadVerticalDial(c.lines);
        EXPECT_FALSE(r.vertical);
        EXPECT_GT(r.rmsResidual, kVerticalDialResidual / 2);
        EXPECT_FALSE(r.fitsFromTheUpwardVertical);
    }
}

TEST(DialReader, RefusesTooFewOrRepeatedLines) {
    EXPECT_THROW(ReadVerticalDial({{9, 29}}), DialReaderError);
    EXPECT_THROW(ReadVerticalDial({{12, 0}, {9, 29}}), DialReaderError);
    EXPECT_THROW(ReadVerticalDial({{9, 29}, {9, 30}}), DialReaderError);
    EXPECT_THROW(ReadVerticalDial({{9, 29}, {25, 30}}), DialReaderError);
    EXPECT_THROW(ReadVerticalDial({{9, 29}, {10, NAN}}), DialReaderError);
    // Midnight is one line, whether counted 0 or 24.
    EXPECT_THROW(ReadVerticalDial({{0, 0}, {24, 0}, {9, 29}}), DialReaderError);
}

TEST(DialReader, SaysWhenTheLinesFitManyWallsAlike) {
    struct Case {
        const char* name;
        std::vector<MeasuredHourLine> lines;
        bool determined;
    };
    // The 6 and 18 o'clock lines are one straight line on every wall (the east-west line's
    // hour plane), worth one line: a south wall's lies level at every latitude. With another
    // hour's line the lines fix the wall.
    const double nine = VerticalHourLineAngle(9, 40, 0);
    const Case cases[] = {
        {"6 and 18 o'clock level", {{6, 90}, {18, -90}}, false},
        {"6 and 18 o'clock and noon", {{6, 90}, {12, 0}, {18, -90}}, false},
        {"6, 9 and 18 o'clock at 40 N", {{6, 90}, {9, nine}, {18, -90}}, true},
        {"9 and 15 o'clock at 40 N", {{9, nine}, {15, -nine}}, true},
        {"6 and 18 o'clock of a wall declining 30 E at 40 N",
         {{6, VerticalHourLineAngle(6, 40, 30)}, {18, VerticalHourLineAngle(18, 40, 30)}},
         false},
        {"6, 10 and 18 o'clock of a wall declining 30 E at 40 N",
         {{6, VerticalHourLineAngle(6, 40, 30)},
          {10, VerticalHourLineAngle(10, 40, 30)},
          {18, VerticalHourLineAngle(18, 40, 30)}},
         true},
        {"near noon at 10 N",
         {{11.5, VerticalHourLineAngle(11.5, 10, 0)}, {12.5, VerticalHourLineAngle(12.5, 10, 0)}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ReadingHemisphere side : {ReadingHemisphere::North, ReadingHemisphere::South}) {
            DialReading r = ReadVerticalDial(c.lines, side);
            EXPECT_TRUE(r.vertical);
            EXPECT_EQ(r.determined, c.determined);
        }
    }
    // Every wall read back from its own lines is fixed by them.
    for (double latitude : {5.0, 40.0, 70.0})
        for (double declination : {0.0, 35.0, -80.0, 150.0}) {
            std::vector<MeasuredHourLine> lines;
            for (double hour = 6; hour <= 18; hour += 1.5) {
                if (std::fabs(std::remainder(hour - 12 + declination / 15, 24)) > 5.5) continue;
                lines.push_back({hour, VerticalHourLineAngle(hour, latitude, declination)});
            }
            EXPECT_TRUE(ReadVerticalDial(lines).determined) << latitude << " " << declination;
        }
}

// The angle of solar hour h on a vertical wall, from the sky alone: where the nodus's shadow
// falls for the sun at that hour, seen from the style's foot (the shadow of the nodus for the
// sun at the pole in front of the wall). Nothing when the sun never shines on the wall then.
std::optional<double> ShadowAngle(double hour, double latitude, double facingAzimuth) {
    verify::ShadowModel model({latitude, facingAzimuth, 0}, {{0, 0}, 100});
    std::optional<verify::FacePoint> centre = model.Shadow({0, 90});
    if (!centre) centre = model.Shadow({0, -90});
    for (double declination = -23.4; declination <= 23.4; declination += 0.5) {
        const verify::SunPlace sun{15 * (hour - 12), declination};
        std::optional<verify::FacePoint> p = model.Shadow(sun);
        if (!p || !centre || !model.Sunlit(sun)) continue;
        // From the downward vertical, positive to the left (face y runs down).
        return std::atan2(-(p->x - centre->x), p->y - centre->y) * 180 / kPi;
    }
    return std::nullopt;
}

struct AnyWall {
    double latitude, declination;  // north +; east + of the direction facing the equator
    double FacingAzimuth() const { return latitude >= 0 ? 180 - declination : declination; }
};

// Walls facing every way in both hemispheres and the tropics: south and north faces, pole
// faces (declination beyond 90), and the twins the lines cannot tell apart.
const AnyWall kAnyWalls[] = {{48, 20},    {-48, -160}, {-34, 0},  {50, 180}, {50, 150},
                             {-40, -120}, {40, -110},  {10, 170}, {-15, 35}, {-60, 95}};

TEST(DialReader, HourLineAngleIsTheShadowsOnEveryVerticalWall) {
    for (const AnyWall& w : kAnyWalls) {
        int hours = 0;
        for (double hour = 4; hour <= 20; hour += 0.5) {
            std::optional<double> shadow = ShadowAngle(hour, w.latitude, w.FacingAzimuth());
            if (!shadow) continue;
            ++hours;
            double drawn = VerticalHourLineAngle(hour, w.latitude, w.declination);
            EXPECT_NEAR(std::remainder(drawn - *shadow, 360), 0, 1e-9)
                << w.latitude << " " << w.declination << " at " << hour << " h";
        }
        EXPECT_GE(hours, 8) << w.latitude << " " << w.declination;
    }
}

// The whole and half hours the sun reaches on the wall, with their angles rounded to
// `rounding` degrees (none: exact).
std::vector<MeasuredHourLine> LitAngles(const AnyWall& w, double rounding) {
    std::vector<MeasuredHourLine> lines;
    for (double hour = 4; hour <= 20; hour += 1) {
        std::optional<double> angle = ShadowAngle(hour, w.latitude, w.FacingAzimuth());
        if (!angle || hour == 12) continue;
        if (rounding > 0) *angle = std::round(*angle / rounding) * rounding;
        lines.push_back({hour, *angle});
    }
    return lines;
}

TEST(DialReader, RecoversEveryVerticalWallInTheHemisphereItIsTold) {
    for (const AnyWall& w : kAnyWalls) {
        SCOPED_TRACE(testing::Message() << w.latitude << " " << w.declination);
        const ReadingHemisphere side =
            w.latitude >= 0 ? ReadingHemisphere::North : ReadingHemisphere::South;
        DialReading exact = ReadVerticalDial(LitAngles(w, 0), side);
        EXPECT_NEAR(exact.latitude, w.latitude, 0.01);
        EXPECT_NEAR(std::remainder(exact.declination - w.declination, 360), 0, 0.01);
        EXPECT_TRUE(exact.vertical);
        DialReading rounded = ReadVerticalDial(LitAngles(w, 0.1), side);
        EXPECT_NEAR(rounded.latitude, w.latitude, 0.1);
        EXPECT_NEAR(std::remainder(rounded.declination - w.declination, 360), 0, 0.1);
        EXPECT_TRUE(rounded.vertical);
        // The other hemisphere's twin carries the same lines.
        DialReading twin = ReadVerticalDial(LitAngles(w, 0), side == ReadingHemisphere::North
                                                                 ? ReadingHemisphere::South
                                                                 : ReadingHemisphere::North);
        DialReading expected = OtherHemisphere(exact);
        EXPECT_NEAR(twin.latitude, expected.latitude, 1e-9);
        EXPECT_NEAR(std::remainder(twin.declination - expected.declination, 360), 0, 1e-9);
        EXPECT_EQ(twin.residuals, exact.residuals);
    }
}

// The lines of a wall facing the pole rise from the centre; angles taken from the vertical
// above it (positive leftwards) are refused, and the reader says what would fit.
TEST(DialReader, SaysWhenAnglesWereTakenFromTheVerticalAboveTheCentre) {
    for (const AnyWall& w : {AnyWall{50, 180}, AnyWall{50, 150}, AnyWall{-34, 40}}) {
        SCOPED_TRACE(testing::Message() << w.latitude << " " << w.declination);
        std::vector<MeasuredHourLine> lines = LitAngles(w, 0);
        ASSERT_GE(lines.size(), 3u);
        for (MeasuredHourLine& l : lines) l.angle = std::remainder(180 - l.angle, 360);
        DialReading r = ReadVerticalDial(lines);
        EXPECT_FALSE(r.vertical);
        EXPECT_TRUE(r.fitsFromTheUpwardVertical);
    }
    EXPECT_FALSE(ReadVerticalDial(LitAngles({50, 150}, 0)).fitsFromTheUpwardVertical);
}

TEST(DialReader, TheOtherHemispheresWallIsTheMirroredDeclinationRoundTheCompass) {
    // 20.1 E of south at 48.5 N faces azimuth 159.9; its twin faces 200.1 at 48.5 S, which is
    // 159.9 W of north.
    DialReading north;
    north.latitude = 48.5;
    north.declination = 20.1;
    DialReading south = OtherHemisphere(north);
    EXPECT_DOUBLE_EQ(south.latitude, -48.5);
    EXPECT_NEAR(south.declination, -159.9, 1e-12);
    EXPECT_NEAR(OtherHemisphere(south).declination, 20.1, 1e-12);
    // A north wall in the north is a wall facing the equator in the south.
    north.declination = 180;
    EXPECT_DOUBLE_EQ(OtherHemisphere(north).declination, 0);
    EXPECT_DOUBLE_EQ(OtherHemisphere(OtherHemisphere(north)).declination, 180);
    for (double hour : {5.0, 9.0, 15.5}) {
        EXPECT_NEAR(VerticalHourLineAngle(hour, 48.5, 20.1),
                    VerticalHourLineAngle(hour, -48.5, -159.9), 1e-9);
    }
}

TEST(DialReader, HourLineAngleMatchesTheDrawingsOwn) {
    // A south wall at 40 N: tan z = cos(phi) tan(H), the classical vertical dial.
    EXPECT_NEAR(VerticalHourLineAngle(15, 40, 0),
                -std::atan(std::cos(40 * kPi / 180) * std::tan(45 * kPi / 180)) * 180 / kPi, 1e-12);
    EXPECT_NEAR(VerticalHourLineAngle(12, 50, 30), 0, 1e-12);
}

}  // namespace
}  // namespace meridia
