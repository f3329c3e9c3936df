// The day of the year of a calendar date, counted as the dial counts days: February always has
// 28 days, so 1 March is day 60 in every year.
#pragma once

namespace meridia {

// Day of the year (1 = 1 January, 365 = 31 December) for a month 1 to 12 and a day of that
// month. 29 February counts as day 60, like 1 March.
int DayOfYearOfDate(int month, int dayOfMonth);

}  // namespace meridia
