#include "astro/sun.h"

#include <gtest/gtest.h>

namespace meridia {
namespace {

struct DayValue {
    int day;
    double value;
};

class SunDeclinationTable : public ::testing::TestWithParam<DayValue> {};
TEST_P(SunDeclinationTable, MatchesTheFit) {
    EXPECT_NEAR(SunDeclination(GetParam().day), GetParam().value, 0.005) << GetParam().day;
}
INSTANTIATE_TEST_SUITE_P(Days, SunDeclinationTable,
                         ::testing::Values(DayValue{-6, -23.20}, DayValue{0, -23.11},
                                           DayValue{1, -23.07}, DayValue{79, -0.19},
                                           DayValue{80, -0.00}, DayValue{172, 23.45},
                                           DayValue{263, -0.39}, DayValue{264, -0.52},
                                           DayValue{355, -23.11}, DayValue{365, -23.11}));

class EquationOfTimeTable : public ::testing::TestWithParam<DayValue> {};
TEST_P(EquationOfTimeTable, MatchesTheSeries) {
    EXPECT_NEAR(EquationOfTime(GetParam().day), GetParam().value, 0.005) << GetParam().day;
}
INSTANTIATE_TEST_SUITE_P(Days, EquationOfTimeTable,
                         ::testing::Values(DayValue{1, -3.03}, DayValue{45, -14.12},
                                           DayValue{105, -0.15}, DayValue{135, 3.77},
                                           DayValue{206, -6.71}, DayValue{305, 16.42},
                                           DayValue{365, -2.48}));

TEST(SunDeclination, ExtremesFallOnTheDocumentedDays) {
    int maxDay = 1, minAutumnDay = 264;
    for (int d = 1; d <= 365; ++d)
        if (SunDeclination(d) > SunDeclination(maxDay)) maxDay = d;
    for (int d = 264; d <= 365; ++d)
        if (SunDeclination(d) < SunDeclination(minAutumnDay)) minAutumnDay = d;
    EXPECT_EQ(maxDay, 171);
    EXPECT_NEAR(SunDeclination(171), 23.45, 0.005);
    EXPECT_EQ(minAutumnDay, 360);
    EXPECT_NEAR(SunDeclination(360), -23.20, 0.005);
    EXPECT_DOUBLE_EQ(SunDeclination(0), SunDeclination(365));
}

TEST(EquationOfTime, ExtremesOfTheYear) {
    int minDay = 1, maxDay = 1;
    for (int d = 1; d <= 365; ++d) {
        if (EquationOfTime(d) < EquationOfTime(minDay)) minDay = d;
        if (EquationOfTime(d) > EquationOfTime(maxDay)) maxDay = d;
    }
    EXPECT_EQ(minDay, 45);
    EXPECT_EQ(maxDay, 305);
}

TEST(EquationOfTime, SeriesWithTheChartsFactorIsClose) {
    EXPECT_NEAR(EquationOfTimeSeries(45, 3.14159 / 180), EquationOfTime(45), 0.01);
}

}  // namespace
}  // namespace meridia
