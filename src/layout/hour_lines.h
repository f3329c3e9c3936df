// The straight hour lines: the direction of the line of a solar or a clock hour, where an hour
// line meets the current date curve, and the drawer of the inner and outer pieces with their
// hour numbers. Hours are counted from noon (negative in the morning); angles in radians.
#pragma once

namespace meridia {

// theta, the angle from the vertical of the shadow line at solar hour h on a wall of
// declination d at latitude phi: 0 points down, positive towards the afternoon side. Afternoon
// lines lie in [0, pi), morning lines in (-pi/2, 0] or (pi, 3pi/2).
double SolarHourLineAngle(double h, double d, double phi);

// The same for clock hour h (mean time at longitude 0), hour angle 15 h + Longitude degrees.
double ClockHourLineAngle(double h, double d, double phi);

// The wall's part of every hour line's angle, for callers that work out many lines of one
// wall at once (on several threads: these functions touch neither the record nor any cache).
struct HourLineWall {
    double cosD = 0, sinD = 0, cosPhi = 0, tanPhi = 0;
};
HourLineWall HourLineWallOf(double d, double phi);

// ClockHourLineAngle on that wall, for the longitude in degrees as the record holds it.
double ClockHourLineAngleOn(const HourLineWall& wall, double h, double longitude);

// The angle of the line of hour angle v degrees (not 0) from GuardedTan of v in radians: the
// second half of the work, for callers that work out the tangents of many lines first.
double HourLineAngleFromTan(const HourLineWall& wall, double v, double tanH);

// Writes CrossX, CrossY: where the hour line of angle theta, from the foot, meets the shadow
// branch of the current date curve, in the date-curve frame; (0, 0) when it does not meet it.
// A line along the substyle (sin(theta + A) exactly 0) leaves both fields as they were.
void HourDateIntersection(double theta);

// HourDateIntersection on a curve given by value (semi-axes a and b, centre c, on a wall of
// substyle angle `substyle`), for callers that hold the curve already: the point it would write,
// or changes == false where it would leave CrossX and CrossY as they were.
struct HourCross {
    bool changes = false;
    double x = 0;
    double y = 0;
};
HourCross IntersectHourLine(double theta, double a, double b, double c, double substyle);

// Half-angle of a date curve's asymptotes from its axis, |arctan(b / a)|; a right angle when a
// is 0.
double AsymptoteAngle(double a, double b);

// The same for the direction psi = theta + substyle with its cosine and sine, on a curve whose
// asymptotes make the angle `asymptote` (AsymptoteAngle) with its axis.
HourCross IntersectHourLineAt(double psi, double cosPsi, double sinPsi, double a, double b,
                              double c, double asymptote);

// The crossing as CrossX and CrossY read back once StoreHourCross has written it: rounded to
// the record's precision, (0, 0) for a point the record cannot hold; a crossing that leaves
// the fields as they were is given back as it is.
HourCross StoredCross(const HourCross& cross);

// Writes a crossing into CrossX and CrossY as HourDateIntersection does (0, 0 for a point the
// record cannot hold).
void StoreHourCross(const HourCross& cross);

// Gives the line of hour h its look: noon, another whole hour, or a subdivision.
void SetHourLineStyle(double h);

// Draws the straight pieces of every downward solar hour line from -12 to +12 hours, with the
// numbers of the whole hours, or the complete lines without numbers.
void DrawHourLines();

}  // namespace meridia
