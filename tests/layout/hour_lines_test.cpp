#include "layout/hour_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "document/dial_data.h"
#include "layout/dial_drawing.h"
#include "layout/dial_plane.h"
#include "layout_fixture.h"

namespace meridia {
namespace {

class HourLinesTest : public LayoutTest {};

struct AngleCase {
    const char* situation;
    double latitude, declination, hour;
    double theta;  // degrees
};

TEST_F(HourLinesTest, SolarHourLineAnglesOfWorkedWalls) {
    const AngleCase cases[] = {
        {"south wall at 40N, 1 p.m.", 40, 0, 1, 11.60},
        {"south wall at 40N, 3 p.m.", 40, 0, 3, 37.45},
        {"south wall at 40N, 8 a.m.", 40, 0, -4, -53.00},
        {"wall 30E at 40N, 1 p.m.", 40, 30, 1, 14.75},
        {"wall 30E at 40N, 3 p.m.", 40, 30, 3, 54.59},
        {"wall 30E at 40N, 5 p.m., pointing up", 40, 30, 5, 96.65},
    };
    for (const auto& k : cases) {
        SetWall(k.latitude, k.declination, 10);
        double theta = SolarHourLineAngle(k.hour, DialData.Declination, DialData.Latitude);
        EXPECT_NEAR(RadToDeg(theta), k.theta, 0.005) << k.situation;
    }
}

TEST_F(HourLinesTest, SouthWallLinesAreMirrorImages) {
    SetWall(40, 0, 10);
    double d = DialData.Declination, phi = DialData.Latitude;
    EXPECT_EQ(SolarHourLineAngle(0, d, phi), 0.0);
    for (double h = 0.25; h < 6; h += 0.25)
        EXPECT_NEAR(SolarHourLineAngle(-h, d, phi), -SolarHourLineAngle(h, d, phi), 1e-6) << h;
    // 6 a.m. comes out horizontal pointing left and is drawn; 6 p.m. turns just past it.
    double six = SolarHourLineAngle(-6, d, phi);
    EXPECT_GT(six, -kPi / 2);
    EXPECT_NEAR(six, -kPi / 2, 1e-6);
    double eighteen = SolarHourLineAngle(6, d, phi);
    EXPECT_GE(eighteen, kPi / 2);
    EXPECT_NEAR(eighteen, kPi / 2, 1e-6);
}

// The hour angle read back from a line's angle: the hour that line was drawn for, on walls
// facing south, far east and far west, morning and afternoon, out to the lines behind the wall.
TEST_F(HourLinesTest, HourAngleOfALineIsTheHourItWasDrawnFor) {
    for (double latitude : {23.5, 40.0, 79.0})
        for (double declination : {0.0, 35.0, -60.0, 88.0, -88.0}) {
            const HourLineWall wall(DegToRad(declination), DegToRad(latitude));
            for (double v = -172.5; v <= 172.5; v += 7.5) {
                const double theta = HourLineAngle(wall, Degrees(v));
                EXPECT_NEAR(HourAngleOfLine(wall, theta), v, 1e-9)
                    << latitude << " " << declination << " " << v;
            }
        }
}

TEST_F(HourLinesTest, ClockHourAddsTheLongitude) {
    SetWall(45, 20, 10);
    double d = DialData.Declination, phi = DialData.Latitude;
    DialData.Longitude = -7.5;  // half an hour west of Greenwich
    EXPECT_NEAR(ClockHourLineAngle(1, d, phi), SolarHourLineAngle(0.5, d, phi), 1e-12);
    EXPECT_EQ(ClockHourLineAngle(0.5, d, phi), 0.0);  // hour angle 0 exactly
}

struct CrossCase {
    const char* situation;
    double declination, delta, hour;
    bool found;
    double x, y;  // drawing, x from the foot
};

// Latitude 40, gnomon 10.
TEST_F(HourLinesTest, IntersectionIsTheShadowOfTheTip) {
    const CrossCase cases[] = {
        {"south wall, summer solstice, 1 p.m.", 0, 23.44, 1, true, 6.87, 33.45},
        {"south wall, winter solstice, 1 p.m.", 0, -23.44, 1, true, 2.08, 10.14},
        {"wall 30E, 10 degrees north, 3 p.m.: the sun has left it", 30, 10, 3, false, 0, 0},
    };
    for (const auto& k : cases) {
        SetWall(40, k.declination, 10, 500);
        SetDateCurve(DegToRad(k.delta));
        HourDateIntersection(SolarHourLineAngle(k.hour, DialData.Declination, DialData.Latitude));
        double x = DialData.CrossX, y = DialData.CrossY;
        if (!k.found) {
            EXPECT_EQ(x, 0.0) << k.situation;
            EXPECT_EQ(y, 0.0) << k.situation;
            continue;
        }
        DialToDrawing(x, y);
        EXPECT_NEAR(x - 500, k.x, 0.005) << k.situation;
        EXPECT_NEAR(y, k.y, 0.005) << k.situation;
    }
}

TEST_F(HourLinesTest, LineAlongTheSubstyleLeavesThePreviousPoint) {
    SetWall(40, 0, 10);
    SetDateCurve(DegToRad(10));
    DialData.CrossX = 1.5;
    DialData.CrossY = 2.5;
    HourDateIntersection(-static_cast<double>(DialData.SubstyleAngle));
    EXPECT_EQ(double(DialData.CrossX), 1.5);
    EXPECT_EQ(double(DialData.CrossY), 2.5);
}

// The roots exactly as the quadratic in t gives them; a reference where they are well
// conditioned (b comparable to the drawing).
bool QuadraticInTIntersection(double a, double b, double c, double psi, double& x, double& y) {
    double cs = std::cos(psi), sn = std::sin(psi);
    double k = cs * b / sn;
    double root = std::sqrt(c * c + k * k - a * a);
    double t;
    if (a >= 0) {
        if (std::fabs(psi) > std::fabs(std::atan(b / a))) return false;
        t = k - a > 0 ? (c + root) / (k - a) : (c - root) / (k - a);
    } else {
        if (std::fabs(psi) > std::fabs(kPi - std::fabs(std::atan(b / a)))) return false;
        double t1 = (c + root) / (k - a), t2 = (c - root) / (k - a);
        double x1 = (b / 2) * (t1 - 1 / t1), x2 = (b / 2) * (t2 - 1 / t2);
        if (sn * x1 <= 0) {
            t = t2;
        } else if (sn * x2 < 0) {
            t = t1;
        } else {
            t = std::fabs(sn * x1) >= std::fabs(sn * x2) ? t2 : t1;
        }
    }
    x = (b / 2) * (t - 1 / t);
    y = (a / 2) * (t + 1 / t);
    return true;
}

TEST_F(HourLinesTest, AgreesWithTheQuadraticWhereItIsWellConditioned) {
    struct Wall {
        double latitude, declination;
    };
    const Wall walls[] = {{40, 0}, {45, 30}, {52, -50}, {60, 15}, {35, 75}};
    struct Limit {
        double delta, centreFactor;
    };
    const Limit limits[] = {{-24, 0.95}, {-27, 0.95}, {23.9, 1}, {25, 1}, {-10, 1}, {10, 1}};
    int compared = 0;
    for (const auto& wall : walls) {
        SetWall(wall.latitude, wall.declination, 120);
        for (const auto& limit : limits) {
            SetDateCurve(DegToRad(limit.delta), limit.centreFactor);
            double a = DialData.CurveSemiAxisA, b = DialData.CurveSemiAxisB;
            double c = DialData.CurveCentre;
            for (double h = -7; h <= 7; h += 0.25) {
                double theta = SolarHourLineAngle(h, DialData.Declination, DialData.Latitude);
                double psi = theta + DialData.SubstyleAngle;
                double lx = 0, ly = 0;
                bool reached = QuadraticInTIntersection(a, b, c, psi, lx, ly);
                HourDateIntersection(theta);
                double x = DialData.CrossX, y = DialData.CrossY;
                if (!reached) {
                    EXPECT_TRUE(x == 0 && y == 0) << wall.latitude << " " << h;
                    continue;
                }
                if (!std::isfinite(lx) || !std::isfinite(ly)) continue;
                double scale = std::fabs(c) + std::fabs(a) + std::fabs(lx) + std::fabs(ly);
                EXPECT_NEAR(x, lx, 1e-9 * scale) << wall.latitude << " " << limit.delta << " " << h;
                EXPECT_NEAR(y, ly, 1e-9 * scale) << wall.latitude << " " << limit.delta << " " << h;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 500);
}

// Walls where a limit curve of the hour lines is not a hyperbola or, moved by 0.95, no longer
// holds the foot; the drawing is 1000 units high.
struct LowLatitudeCase {
    const char* situation;
    double latitude, declination;
};

class LowLatitudeLimits : public HourLinesTest,
                          public ::testing::WithParamInterface<LowLatitudeCase> {};

TEST_P(LowLatitudeLimits, InnerAndOuterEndsAreFiniteAndInOrder) {
    const auto& wall = GetParam();
    SetWall(wall.latitude, wall.declination, CalcGnomonLength(800, DegToRad(wall.latitude)));
    struct Limit {
        double delta, centreFactor;
    };
    const Limit limits[] = {{-24, 0.95}, {-27, 0.95}, {23.9, 1}, {25, 1}};
    for (const auto& limit : limits) {
        SetDateCurve(DegToRad(limit.delta), limit.centreFactor);
        double a = DialData.CurveSemiAxisA, b = DialData.CurveSemiAxisB;
        double c = DialData.CurveCentre;
        double previousX = -1e300;
        int found = 0;
        // Beyond the ellipse limit the curve is the line across its vertex: every line heading
        // towards it from the foot reaches it.
        bool lineAcrossVertex = b > 1e6 * std::fabs(a) && c + a > 0;
        for (int i = -60; i <= 60; ++i) {  // every fifth of an hour
            double h = i / 5.0;
            double theta = SolarHourLineAngle(h, DialData.Declination, DialData.Latitude);
            if (std::fabs(theta) >= kPi / 2) continue;
            std::string where = std::string(wall.situation) + ", limit " +
                                std::to_string(limit.delta) + ", hour " + std::to_string(h);
            ASSERT_NO_THROW(HourDateIntersection(theta)) << where;
            double x = DialData.CrossX, y = DialData.CrossY;
            double psi = theta + DialData.SubstyleAngle;
            if (x == 0 && y == 0) {
                EXPECT_FALSE(lineAcrossVertex && std::cos(psi) > 0) << where;
                continue;
            }
            ++found;
            // On the hour line, ahead of the foot...
            EXPECT_NEAR(x * std::cos(psi) - (y + c) * std::sin(psi), 0, 1e-9 * (c + std::fabs(y)))
                << where;
            EXPECT_GT(x * std::sin(psi) + (y + c) * std::cos(psi), 0) << where;
            // ...on the curve (the line across the vertex where b is huge)...
            EXPECT_NEAR(y * y / (a * a) - x * x / (b * b), 1, 1e-7 * (1 + x * x / (b * b)))
                << where;
            // ...and further along it than the point of the hour before.
            EXPECT_GT(x, previousX) << where;
            previousX = x;
            double px = x, py = y;
            DialToDrawing(px, py);
            EXPECT_TRUE(std::isfinite(px) && std::isfinite(py)) << where;
        }
        if (lineAcrossVertex) {
            EXPECT_GT(found, 0) << wall.situation << ", limit " << limit.delta;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, LowLatitudeLimits,
                         ::testing::Values(LowLatitudeCase{"south wall at 24N", 24, 0},
                                           LowLatitudeCase{"south wall at 25N", 25, 0},
                                           LowLatitudeCase{"south wall at 26N", 26, 0},
                                           LowLatitudeCase{"wall 10E at 26N", 26, 10},
                                           LowLatitudeCase{"south wall at 27.5N", 27.5, 0}));

class DrawHourLinesTest : public LayoutTest {
  protected:
    // South wall at 40N on a drawing of width x height, gnomon as the layout sets it.
    static void SouthWallAt40(int width, int height) {
        SetWall(40, 0, CalcGnomonLength(0.8 * height, DegToRad(40)), width * 0.5);
        DialData.DrawWidth = width;
        DialData.DrawHeight = height;
    }

    // Distance from the foot of the vertex of the limit curve of declination delta.
    static double LimitVertex(double delta, double centreFactor) {
        SetDateCurve(DegToRad(delta), centreFactor);
        return DialData.CurveCentre + DialData.CurveSemiAxisA;
    }

    static DialDrawing HourLines() { return Compute(ComputeHourLines); }

    static std::vector<Segment> Pieces(const DialDrawing& drawing, double hour) {
        std::vector<Segment> pieces;
        for (const Stroke& stroke : drawing.strokes) {
            if (stroke.hour != hour) continue;
            EXPECT_EQ(stroke.kind, StrokeKind::HourLine);
            auto segments = drawing.SegmentsOf(stroke);
            EXPECT_EQ(segments.size(), 1u);
            pieces.insert(pieces.end(), segments.begin(), segments.end());
        }
        return pieces;
    }
};

TEST_F(DrawHourLinesTest, CompleteLinesAreOneSegmentEachWithoutNumbers) {
    struct Case {
        int subdivisions;
        std::size_t lines;  // downward lines from 6 a.m. to before 6 p.m.
    };
    for (Case k : {Case{0, 12}, Case{4, 60}}) {
        SouthWallAt40(1000, 3000);  // taller than the 2000 units the lines run to
        DialData.Subdivisions = k.subdivisions;
        DialData.CompleteLines = true;
        DialDrawing drawing = HourLines();
        EXPECT_EQ(drawing.strokes.size(), k.lines) << k.subdivisions;
        EXPECT_EQ(drawing.segments.size(), k.lines) << k.subdivisions;
        EXPECT_TRUE(drawing.numbers.empty());
        for (const auto& s : drawing.segments) {
            EXPECT_TRUE(s.clipped);
            EXPECT_LE(std::max(s.from.y, s.to.y), 2000);
        }
        // The noon line runs from 0.08 of the height below the foot to Y = 2000.
        auto noon = Pieces(drawing, 0);
        ASSERT_EQ(noon.size(), 1u);
        EXPECT_EQ(noon[0].from.x, 500);
        EXPECT_EQ(noon[0].to.x, 500);
        EXPECT_EQ(noon[0].from.y, 240);
        EXPECT_EQ(noon[0].to.y, 2000);
        LineLook look = LineLookOf(drawing.strokes[k.lines / 2]);
        EXPECT_EQ(look.screenWidth, 3);
        EXPECT_EQ(look.screenColour, PenColour::Red);
    }
}

TEST_F(DrawHourLinesTest, NoonLineStopsShortOfTheSolsticeBandAndIsNumbered) {
    struct Case {
        bool plusOne;
        double noon;     // the number at noon
        double sevenAm;  // at solar 7 a.m., before the 12-hour fold
    };
    for (Case k : {Case{false, 2, -3}, Case{true, 1, -4}}) {
        Properties.UnaHoraMas = k.plusOne;
        Properties.DosHorasMas = !k.plusOne;
        SouthWallAt40(1000, 1000);
        DialData.Subdivisions = 0;
        double inner = LimitVertex(-24, 0.95);
        double outer = LimitVertex(23.9, 1);
        DialDrawing drawing = HourLines();

        auto noon = Pieces(drawing, 0);
        ASSERT_EQ(noon.size(), 2u);
        EXPECT_NEAR(noon[0].from.y, 80, 1e-9);
        EXPECT_NEAR(noon[0].to.y, inner, 1e-6);
        EXPECT_NEAR(noon[1].from.y, outer, 1e-6);
        EXPECT_EQ(noon[1].to.y, 1000);

        std::vector<double> noonNumberRows;
        bool sevenAm = false;
        for (const HourNumber& number : drawing.numbers) {
            if (number.hour == k.noon && std::fabs(number.at.x - 500) < 1e-6)
                noonNumberRows.push_back(number.at.y);
            sevenAm = sevenAm || number.hour == k.sevenAm;
            EXPECT_EQ(number.hour, std::trunc(number.hour));
            EXPECT_TRUE(number.hour > -12 && number.hour <= 12) << number.hour;
        }
        ASSERT_EQ(noonNumberRows.size(), 2u);
        EXPECT_NEAR(noonNumberRows[0], inner, 1e-6);
        EXPECT_NEAR(noonNumberRows[1], outer, 1e-6);
        EXPECT_TRUE(sevenAm);
    }
}

TEST_F(DrawHourLinesTest, SubdivisionLinesAreThinBlueAndUnnumbered) {
    SouthWallAt40(1000, 1000);
    DialData.Subdivisions = 1;
    DialDrawing drawing = HourLines();
    std::size_t thin = 0;
    for (const Stroke& stroke : drawing.strokes) {
        LineLook look = LineLookOf(stroke);
        if (stroke.hour == 0) {
            EXPECT_EQ(look.screenWidth, 3);
        }
        if (look.screenWidth == 1) {
            EXPECT_EQ(look.screenColour, PenColour::Blue);
            EXPECT_NE(stroke.hour, std::trunc(stroke.hour));
            ++thin;
        } else {
            EXPECT_EQ(look.screenColour, PenColour::Red);
        }
    }
    EXPECT_GT(thin, 10u);
    // Numbers only for the whole hours: at most one at each end of their two pieces.
    EXPECT_LE(drawing.numbers.size(), 2u * 12);
    for (const HourNumber& number : drawing.numbers)
        EXPECT_EQ(number.hour, std::trunc(number.hour));
}

// The numbers are written where the pieces were clipped, and drawn after their piece.
TEST_F(DrawHourLinesTest, NumbersFollowTheirPieces) {
    SouthWallAt40(1400, 1000);
    DialData.Subdivisions = 0;
    DialDrawing drawing = HourLines();
    ASSERT_FALSE(drawing.numbers.empty());
    for (const HourNumber& number : drawing.numbers) {
        ASSERT_GT(number.strokesBefore, 0u);
        const Stroke& piece = drawing.strokes[number.strokesBefore - 1];
        const Segment& s = drawing.SegmentsOf(piece).front();
        bool atAnEnd = (number.at.x == s.from.x && number.at.y == s.from.y) ||
                       (number.at.x == s.to.x && number.at.y == s.to.y);
        EXPECT_TRUE(atAnEnd);
        EXPECT_EQ(number.hour, piece.hour + 2);
    }
}

}  // namespace
}  // namespace meridia
