// The clock-hour curves inside the band between the solstice curves: for each clock hour, the
// shadow of the gnomon's tip at that clock time on the days of half a year, corrected for the
// longitude and the equation of time. Hours from noon, days of the year (1 = 1 January),
// equation of time in minutes (apparent minus mean).
#pragma once

#include "layout/dial_drawing.h"
#include "layout/dial_plane.h"
#include "layout/hour_lines.h"
#include "layout/working_values.h"

namespace meridia {

// The hour lines of clock hours on one wall: hour angle 15 h + longitude + offset degrees.
class ClockHours {
  public:
    ClockHours(double declination, double latitude, double longitude, double offset = 0);
    // The hour-line angle theta of clock hour h.
    double Angle(double h) const;
    // How many minutes of time the line of direction (sin theta, cos theta) lies from the line
    // of clock hour h: the inverse of Angle, compared.
    double MinutesFrom(double h, double sinTheta, double cosTheta) const;

  private:
    HourLineWall wall_;
    double longitude_, offset_;
};

// Distance per minute of time, in drawing units, that the shadow moves along the current date
// curve at clock hour h (whose line runs along `line`), measured over equation of time e
// minutes: the chord from the hour's point to the point e minutes later, divided by e. Writes
// CrossX/Y, HourPointX/Y and ShiftedPointX/Y. Answers 0 when e is 0.
double ShadowRatePerMinute(WorkingValues& working, const DateCurve& curve, const ClockHours& clock,
                           double substyleAngle, const LineDirection& line, double h, double e);
// The same on DialData and its current date curve.
double ShadowRatePerMinute(double h, double e);

// The drawing point of clock hour h on `day` (1 = 1 January): the shadow at the hour moved along
// the day's date curve by the equation of time. Makes the day's curve current in `working` and
// leaves there what the step leaves. False when the shadow misses the wall at that hour on that
// day (or the record cannot hold a value on the way).
bool ClockHourPoint(const DialGeometry& geometry, WorkingValues& working, double h, int day,
                    DrawingPoint& point);

// How far through the clock-hour curves the drawing is at hour h, percent, for the progress
// panel: a single hour (both ends at noon) is the whole of the drawing.
int ProgressPercent(double h, int firstHour, int lastHour);

}  // namespace meridia
