#include "tools/day_of_year.h"

namespace meridia {

int DayOfYearOfDate(int month, int dayOfMonth) {
    static constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = dayOfMonth;
    for (int m = 1; m < month && m <= 12; ++m) day += kMonthLengths[m - 1];
    return day;
}

}  // namespace meridia
