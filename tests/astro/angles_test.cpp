#include "astro/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace meridia {
namespace {

constexpr double kTol = 1e-11;

struct GuardCase {
    const char* name;
    double (*function)(double);
    double argument;
    double expected;
};

class GuardedFunctions : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardedFunctions, AnswerTheDocumentedValue) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.function(c.argument), c.expected, kTol) << c.name << "(" << c.argument << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Table, GuardedFunctions,
    ::testing::Values(GuardCase{"tan", GuardedTan, 0.0, 0.0},
                      GuardCase{"tan", GuardedTan, kPi / 4, 1.0},
                      GuardCase{"asin", GuardedArcSin, 0.5, kPi / 6},
                      GuardCase{"asin", GuardedArcSin, -0.5, -kPi / 6},
                      GuardCase{"asin", GuardedArcSin, 1.0, kPi / 2},
                      GuardCase{"asin of -1 is +pi/2", GuardedArcSin, -1.0, kPi / 2},
                      GuardCase{"asin", GuardedArcSin, 1.5, kPi / 2},
                      GuardCase{"acos", GuardedArcCos, 0.0, kPi / 2},
                      GuardCase{"acos", GuardedArcCos, 0.5, kPi / 3},
                      GuardCase{"acos of -0.5 is -pi/3", GuardedArcCos, -0.5, -kPi / 3},
                      GuardCase{"acos", GuardedArcCos, 1.0, 0.0},
                      GuardCase{"acos of -1 is 0", GuardedArcCos, -1.0, 0.0},
                      GuardCase{"acos", GuardedArcCos, 2.0, kPi / 2},
                      GuardCase{"acos", GuardedArcCos, -2.0, kPi / 2}));

TEST(Angles, ConvertBetweenDegreesAndRadians) {
    EXPECT_NEAR(DegToRad(180), kPi, kTol);
    EXPECT_NEAR(RadToDeg(kPi), 180, 1e-9);
    EXPECT_NEAR(RadToDeg(DegToRad(37.5)), 37.5, 37.5e-11);
}

TEST(Angles, TanOfHalfPiIsALargeQuotientNotTheGuard) {
    // cos(pi/2) in floating point is not exactly zero.
    double t = GuardedTan(kPi / 2);
    EXPECT_GT(std::fabs(t), 1e15);
    EXPECT_NE(t, 999999999.0);
}

TEST(Angles, ResultsCarryTheDocumentPrecision) {
    // A 6-byte real has a 40-bit significand: the result is a multiple of its last unit.
    double r = DegToRad(1.0);
    int e = 0;
    double m = std::frexp(r, &e);
    EXPECT_EQ(std::ldexp(m, 40), std::floor(std::ldexp(m, 40)));
}

}  // namespace
}  // namespace meridia
