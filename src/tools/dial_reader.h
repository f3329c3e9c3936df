// Reading an existing vertical dial: the latitude and the wall's declination that fit its
// measured hour-line angles best (least squares), with the residual of each line.
//
// An angle is the direction in which a line leaves the dial centre (where the hour lines meet),
// in degrees from the noon line as it runs down from the centre, positive for lines left of it
// as one faces the dial (the morning side of a wall facing the equator in the north), -180 to
// 180: a line leaving the centre upwards, as on a wall facing the pole, measures beyond 90.
// Hours are solar hours, 0 to 24. Any vertical wall but one facing due east or west (its lines
// are parallel: there is no centre), in either hemisphere.
//
// The lines alone cannot tell the hemisphere: a wall at latitude phi north declining D and the
// wall at phi south declining 180 - D the other way (a south-south-east wall at 48 N and a
// south-south-west one at 48 S) carry the same lines at the same hours. The reader gives the
// wall of the hemisphere it is told, and its twin in the other.
#pragma once

#include <stdexcept>
#include <vector>

namespace meridia {

struct MeasuredHourLine {
    double hour = 12;  // solar hour, 0..24
    double angle = 0;  // degrees from the noon line, positive leftwards
};

enum class ReadingHemisphere { North, South };

struct DialReading {
    double latitude = 0;  // degrees, north positive
    // Degrees east (positive) or west of the direction facing the equator, as the dial is
    // designed: -180 to 180, beyond 90 either way a wall facing the pole.
    double declination = 0;
    std::vector<double> residuals;  // measured minus fitted angle of each line, degrees
    double rmsResidual = 0;         // degrees
    // False when no vertical dial draws these lines: the fit leaves more than
    // kVerticalDialResidual degrees on some line.
    bool vertical = false;
    // When not vertical: the angles would fit if each were 180 minus itself, that is measured
    // from the vertical running up from the centre (the lines of a wall facing the pole).
    bool fitsFromTheUpwardVertical = false;
    // False when the lines fit a whole range of walls alike, so that the latitude or the
    // declination given is but one of them: a hundredth of a degree on the angles would move it
    // more than ten degrees (the 6 and 18 o'clock lines are one straight line on every wall,
    // worth one line: a south wall's lies level at every latitude). Another hour's line fixes
    // it.
    bool determined = true;
};

// The largest residual, degrees, that a measured vertical dial leaves (drawn or carved lines
// measured to a tenth of a degree leave a few hundredths).
inline constexpr double kVerticalDialResidual = 0.5;

// The hour-line angle, degrees as measured above, of solar hour h on a vertical wall at
// `latitude` (north positive) declining `declination` (east positive), both degrees.
double VerticalHourLineAngle(double hour, double latitude, double declination);

class DialReaderError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The best fit of the lines on a wall of `hemisphere`. Throws DialReaderError for fewer than two
// lines other than the noon line, an hour outside 0..24, two lines of one hour (0 and 24 are one),
// or a value that is not finite.
DialReading ReadVerticalDial(const std::vector<MeasuredHourLine>& lines,
                             ReadingHemisphere hemisphere = ReadingHemisphere::North);

// The wall of the other hemisphere that carries the same lines: latitude of the other sign, the
// declination 180 degrees round (the residuals are the same).
DialReading OtherHemisphere(const DialReading& reading);

}  // namespace meridia
