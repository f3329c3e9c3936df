#include "tools/day_of_year.h"

#include <gtest/gtest.h>

namespace meridia {
namespace {

struct DateCase {
    int month;
    int dayOfMonth;
    int dayOfYear;
};

class DayOfYearTable : public ::testing::TestWithParam<DateCase> {};
TEST_P(DayOfYearTable, CountsFebruaryAsTwentyEightDays) {
    EXPECT_EQ(DayOfYearOfDate(GetParam().month, GetParam().dayOfMonth), GetParam().dayOfYear);
}
INSTANTIATE_TEST_SUITE_P(Dates, DayOfYearTable,
                         ::testing::Values(DateCase{1, 1, 1}, DateCase{1, 30, 30},
                                           DateCase{2, 28, 59}, DateCase{2, 29, 60},
                                           DateCase{3, 1, 60}, DateCase{4, 1, 91},
                                           DateCase{6, 21, 172}, DateCase{9, 29, 272},
                                           DateCase{12, 31, 365}));

}  // namespace
}  // namespace meridia
