// The clock-hour curves inside the band between the solstice curves: for each clock hour, the
// shadow of the gnomon's tip at that clock time on the days of half a year, corrected for the
// longitude and the equation of time. Hours from noon, days of the year (1 = 1 January).
#pragma once

namespace meridia {

// Distance per minute of time, in drawing units, that the shadow moves along the current date
// curve at clock hour h, measured over equation of time e minutes: the chord from the hour's
// point to the point e minutes later, divided by e. Writes HourPointX/Y and ShiftedPointX/Y.
// Answers 0 when e is 0.
double ShadowRatePerMinute(double h, double e);

// The drawing point of clock hour h (whose hour-line angle is theta) on the given day: the
// hour's shadow moved along the date curve by the equation of time. Makes the day's date curve
// current. False when the shadow misses the wall at that hour on that day.
bool ClockHourPoint(double h, double theta, int day, double& x, double& y);

// Draws the curves of the hours FirstHour to LastHour, Subdivisions between whole hours, over
// the days firstDay to lastDay every DayStep days, and reports progress on the panel.
void DrawHourCurves(int firstDay, int lastDay);

}  // namespace meridia
