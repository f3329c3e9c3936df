#include "astro/dial_constants.h"

#include <gtest/gtest.h>

#include "astro/angles.h"

namespace meridia {
namespace {

struct WallCase {
    const char* situation;
    double latitude, declination;  // degrees, east positive
    double style, substyle, gnomon;  // degrees, degrees, cm for a 100 cm dial
};

class DialConstantsTable : public ::testing::TestWithParam<WallCase> {};

TEST_P(DialConstantsTable, MatchWorkedValues) {
    const auto& c = GetParam();
    double phi = DegToRad(c.latitude);
    double d = c.declination == 0 ? 1e-8 : DegToRad(c.declination);
    EXPECT_NEAR(RadToDeg(CalcStyleAngle(phi, d)), c.style, 0.005) << c.situation;
    EXPECT_NEAR(RadToDeg(CalcSubstyleAngle(phi, d)), c.substyle, 0.005) << c.situation;
    EXPECT_NEAR(CalcGnomonLength(100, phi), c.gnomon, 0.005) << c.situation;
}

INSTANTIATE_TEST_SUITE_P(
    Walls, DialConstantsTable,
    ::testing::Values(WallCase{"south wall at 45N", 45, 0, 45.00, 0.00, 40.04},
                      WallCase{"30E at 45N", 45, 30, 37.76, 26.57, 40.04},
                      WallCase{"30W at 45N", 45, -30, 37.76, -26.57, 40.04},
                      WallCase{"88E at 40N", 40, 88, 1.53, 49.98, 31.05},
                      WallCase{"45E at 60N", 60, 45, 20.70, 22.21, 64.91},
                      WallCase{"south wall at 80N", 80, 0, 10.00, 0.00, 90.95},
                      WallCase{"default design, 45.4N", 45.4, 0, 44.60, 0.00, 40.74}));

TEST(DialConstants, GnomonLengthHasNoValueAtTheTropic) {
    EXPECT_THROW(CalcGnomonLength(100, DegToRad(23.45)), GnomonLengthError);
}

TEST(DialConstants, GnomonLengthScalesWithTheHeight) {
    double phi = DegToRad(45);
    EXPECT_NEAR(CalcGnomonLength(800, phi), 8 * CalcGnomonLength(100, phi), 1e-9);
}

}  // namespace
}  // namespace meridia
