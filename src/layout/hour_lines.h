// The straight hour lines: the direction of the line of a solar or a clock hour, where an hour
// line meets the current date curve, and the inner and outer pieces of the lines with their
// hour numbers. Hours are counted from noon (negative in the morning); angles in radians, hour
// angles in degrees.
#pragma once

#include "astro/angles.h"
#include "layout/dial_plane.h"
#include "layout/working_values.h"

namespace meridia {

// The wall's part of every hour line's angle: wall declination d and latitude phi, radians.
struct HourLineWall {
    HourLineWall(double d, double phi);
    double cosD, sinD, cosPhi, tanPhi;
};

// theta, the angle from the vertical of the shadow line at hour angle v degrees (afternoon
// positive) on the wall: 0 points down, positive towards the afternoon side. Afternoon lines lie
// in [0, pi), morning lines in (-pi/2, 0] or (pi, 3pi/2).
double HourLineAngle(const HourLineWall& wall, Degrees hourAngle);

// The hour angle, in degrees from -180 to 180, whose shadow line has angle theta: the inverse
// of HourLineAngle.
double HourAngleOfLine(const HourLineWall& wall, double theta);
// The same from the line's direction, sin theta and cos theta.
double HourAngleOfLine(const HourLineWall& wall, double sinTheta, double cosTheta);

// theta for solar hour h, hour angle 15 h, on a wall of declination d at latitude phi.
double SolarHourLineAngle(double h, double d, double phi);

// theta for clock hour h (mean time at longitude 0), hour angle 15 h + Longitude of DialData.
double ClockHourLineAngle(double h, double d, double phi);

// The direction of an hour line in the date-curve frame: psi = theta + substyle angle.
struct LineDirection {
    LineDirection(double theta, double substyleAngle);
    double psi, cosPsi, sinPsi;
};

// Where the hour line from the foot meets the shadow branch of a curve, in the date-curve frame:
// (0, 0) when it does not meet it; `changes` false for a line along the substyle (sin psi
// exactly 0), which leaves the crossing as it was.
struct HourCross {
    bool changes = false;
    double x = 0;
    double y = 0;
};
HourCross IntersectHourLine(const LineDirection& line, const DateCurve& curve);

// Writes CrossX, CrossY: where the hour line of angle theta meets the current date curve (the
// record cannot hold the point: (0, 0)); a line along the substyle leaves them as they were.
void HourDateIntersection(WorkingValues& working, const LineDirection& line,
                          const DateCurve& curve);
// The same on DialData.
void HourDateIntersection(double theta);

}  // namespace meridia
