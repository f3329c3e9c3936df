#include "tools/dial_reader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace meridia {
namespace {

constexpr double kRadPerDeg = 3.141592653589793 / 180;

double Wrap180(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

struct Fit {
    double latitude, declination, sumOfSquares;
};

double SumOfSquares(const std::vector<MeasuredHourLine>& lines, double latitude,
                    double declination) {
    double sum = 0;
    for (const MeasuredHourLine& l : lines) {
        double r = Wrap180(l.angle - VerticalHourLineAngle(l.hour, latitude, declination));
        sum += r * r;
    }
    return sum;
}

// Each line's change of angle per degree of latitude and of declination at the fit.
std::vector<std::array<double, 2>> Slopes(const std::vector<MeasuredHourLine>& lines,
                                          double latitude, double declination) {
    const double h = 1e-6;
    std::vector<std::array<double, 2>> slopes;
    for (const MeasuredHourLine& l : lines) {
        double f = VerticalHourLineAngle(l.hour, latitude, declination);
        slopes.push_back(
            {Wrap180(VerticalHourLineAngle(l.hour, latitude + h, declination) - f) / h,
             Wrap180(VerticalHourLineAngle(l.hour, latitude, declination + h) - f) / h});
    }
    return slopes;
}

// Whether the lines fix both the latitude and the declination: a least-squares fit moves each
// by at most this many degrees per degree of error on the angles.
bool FitIsDetermined(const std::vector<MeasuredHourLine>& lines, double latitude,
                     double declination) {
    constexpr double kMostDegreesPerDegree = 1000;
    double a = 0, b = 0, c = 0;
    for (const auto& j : Slopes(lines, latitude, declination)) {
        a += j[0] * j[0];
        b += j[0] * j[1];
        c += j[1] * j[1];
    }
    const double det = a * c - b * b;
    if (!(det > 0)) return false;
    const double most = kMostDegreesPerDegree * kMostDegreesPerDegree;
    return c / det <= most && a / det <= most;
}

// Gauss-Newton steps with a damping that grows while a step does not lower the sum.
Fit Refine(const std::vector<MeasuredHourLine>& lines, Fit fit) {
    double damping = 1e-3;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double h = 1e-6;
        double jtj[2][2] = {{0, 0}, {0, 0}}, jtr[2] = {0, 0};
        for (const MeasuredHourLine& l : lines) {
            double f = VerticalHourLineAngle(l.hour, fit.latitude, fit.declination);
            double r = Wrap180(l.angle - f);
            double j[2] = {
                Wrap180(VerticalHourLineAngle(l.hour, fit.latitude + h, fit.declination) - f) / h,
                Wrap180(VerticalHourLineAngle(l.hour, fit.latitude, fit.declination + h) - f) / h};
            for (int a = 0; a < 2; ++a) {
                jtr[a] += j[a] * r;
                for (int b = 0; b < 2; ++b) jtj[a][b] += j[a] * j[b];
            }
        }
        bool improved = false;
        while (damping < 1e12) {
            double m00 = jtj[0][0] * (1 + damping), m11 = jtj[1][1] * (1 + damping);
            double det = m00 * m11 - jtj[0][1] * jtj[1][0];
            if (!(std::fabs(det) > 0)) {
                damping *= 10;
                continue;
            }
            double dLat = (m11 * jtr[0] - jtj[0][1] * jtr[1]) / det;
            double dDec = (m00 * jtr[1] - jtj[1][0] * jtr[0]) / det;
            Fit next{std::clamp(fit.latitude + dLat, 0.01, 89.99), Wrap180(fit.declination + dDec),
                     0};
            next.sumOfSquares = SumOfSquares(lines, next.latitude, next.declination);
            if (next.sumOfSquares < fit.sumOfSquares) {
                bool converged = std::fabs(next.latitude - fit.latitude) < 1e-11 &&
                                 std::fabs(next.declination - fit.declination) < 1e-11;
                fit = next;
                damping = std::max(damping / 10, 1e-9);
                improved = !converged;
                break;
            }
            damping *= 10;
        }
        if (!improved) break;
    }
    return fit;
}

// The best of a grid of northern walls facing every way, then refined; the southern wall is
// its twin.
DialReading BestNorthernWall(const std::vector<MeasuredHourLine>& lines) {
    Fit best{45, 0, HUGE_VAL};
    for (double latitude = 1; latitude < 90; latitude += 1) {
        for (double declination = -179; declination <= 180; declination += 1) {
            double s = SumOfSquares(lines, latitude, declination);
            if (s < best.sumOfSquares) best = {latitude, declination, s};
        }
    }
    best = Refine(lines, best);

    DialReading reading;
    reading.latitude = best.latitude;
    reading.declination = best.declination;
    double sum = 0, worst = 0;
    for (const MeasuredHourLine& l : lines) {
        double r =
            Wrap180(l.angle - VerticalHourLineAngle(l.hour, best.latitude, best.declination));
        reading.residuals.push_back(r);
        sum += r * r;
        worst = std::max(worst, std::fabs(r));
    }
    reading.rmsResidual = std::sqrt(sum / lines.size());
    reading.vertical = worst <= kVerticalDialResidual;
    reading.determined = FitIsDetermined(lines, best.latitude, best.declination);
    return reading;
}

}  // namespace

double VerticalHourLineAngle(double hour, double latitude, double declination) {
    const double h = 15 * (hour - 12) * kRadPerDeg;
    const double phi = latitude * kRadPerDeg;
    // The face's outward normal, degrees from north through east: the declination counts from
    // south in the north, from north in the south.
    const double a = (latitude >= 0 ? 180 - declination : declination) * kRadPerDeg;
    // The line where the plane of the style and the sun at hour angle h meets the wall, across
    // (to the right as one faces the wall) and up; the shadow runs along it away from the sun,
    // which is towards the bottom of the line for a wall facing south and the top for one facing
    // north, whatever the hemisphere.
    double across = std::cos(phi) * std::sin(h);
    double up = std::cos(h) * std::cos(a) + std::sin(phi) * std::sin(h) * std::sin(a);
    const double away = std::cos(a) > 0 ? 1 : -1;
    return std::atan2(away * across, away * up) / kRadPerDeg;
}

DialReading OtherHemisphere(const DialReading& reading) {
    DialReading twin = reading;
    twin.latitude = -reading.latitude;
    twin.declination = Wrap180(reading.declination - 180);
    if (twin.declination == -180) twin.declination = 180;
    return twin;
}

DialReading ReadVerticalDial(const std::vector<MeasuredHourLine>& lines,
                             ReadingHemisphere hemisphere) {
    int notNoon = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const MeasuredHourLine& l = lines[i];
        if (!std::isfinite(l.hour) || !std::isfinite(l.angle))
            throw DialReaderError("an hour or an angle is not a number");
        if (l.hour < 0 || l.hour > 24) throw DialReaderError("an hour is outside 0 to 24");
        for (std::size_t j = 0; j < i; ++j) {
            if (std::fmod(lines[j].hour, 24) == std::fmod(l.hour, 24))
                throw DialReaderError("two lines of the same hour");
        }
        if (std::fmod(l.hour, 24) != 12) ++notNoon;
    }
    if (notNoon < 2)
        throw DialReaderError("at least two hour lines besides the noon line are needed");

    DialReading reading = BestNorthernWall(lines);
    if (!reading.vertical) {
        // Angles taken from the vertical running up from the centre, as the lines of a wall
        // facing the pole invite: the same lines, turned over.
        std::vector<MeasuredHourLine> fromAbove = lines;
        for (MeasuredHourLine& l : fromAbove) l.angle = Wrap180(180 - l.angle);
        reading.fitsFromTheUpwardVertical = BestNorthernWall(fromAbove).vertical;
    }
    if (reading.declination == -180) reading.declination = 180;
    return hemisphere == ReadingHemisphere::North ? reading : OtherHemisphere(reading);
}

}  // namespace meridia
