#include "layout/hour_lines.h"

#include <cmath>

#include "astro/angles.h"
#include "document/dial_data.h"
#include "layout/dial_drawing.h"

namespace meridia {
namespace {

// The first point of the shadow branch y^2/a^2 - x^2/b^2 = 1 (the branch on a's side) met by
// the ray from the foot (0, -c) along (sinPsi, cosPsi). Solved for the distance r along the
// ray, (cos^2 - q^2) r^2 - 2 c cos r + (c^2 - a^2) = 0 with q = a sin / b, which stays well
// conditioned however large b grows: the curve then tends to the line y = a across the vertex.
HourCross FirstShadowPoint(const DateCurve& curve, double cosPsi, double sinPsi) {
    const double a = curve.a, b = curve.b, c = curve.c;
    HourCross none{true, 0, 0};
    if (!(b > 0)) return none;  // collapsed onto the substyle (or not a number)
    double q = a * sinPsi / b;
    double quadratic = (cosPsi - q) * (cosPsi + q);
    double half = c * cosPsi;
    double constant = curve.centreSquaresLess;
    double discriminant = q * q * constant + a * a * cosPsi * cosPsi;
    if (!(discriminant >= 0) || !std::isfinite(discriminant)) return none;  // misses the curve
    // Both roots without cancellation: m / quadratic and constant / m.
    double m = half + std::copysign(std::sqrt(discriminant), half);
    double roots[2];
    int count = 0;
    if (quadratic != 0) roots[count++] = m / quadratic;  // absent along an asymptote
    if (m != 0) roots[count++] = constant / m;
    HourCross best = none;
    double bestR = 0;
    for (int i = 0; i < count; ++i) {
        double r = roots[i];
        if (!std::isfinite(r) || !(r > 0)) continue;  // behind the foot
        double x = sinPsi * r;
        double y = cosPsi * r - c;
        bool onShadowBranch = a > 0 ? y > 0 : (a < 0 ? y < 0 : true);
        if (!onShadowBranch || !IsFinitePoint(x, y)) continue;
        if (bestR == 0 || r < bestR) {
            best = {true, x, y};
            bestR = r;
        }
    }
    return best;
}

bool IsMissing(double x, double y) {
    return x == 0 && y == 0;
}

}  // namespace

HourLineWall::HourLineWall(double d, double phi)
    : cosD(std::cos(d)), sinD(std::sin(d)), cosPhi(std::cos(phi)), tanPhi(GuardedTan(phi)) {}

double HourLineAngle(const HourLineWall& wall, Degrees hourAngle) {
    const double v = hourAngle.value;
    double h = v * kPi / 180;
    if (h == 0) return 0;
    // tan theta = cos phi / (cos d cot H - sin d sin phi)
    double theta =
        std::atan(1 / (wall.cosD / (wall.cosPhi * GuardedTan(h)) - wall.sinD * wall.tanPhi));
    // The arctangent leaves the half-turn open: the shadow falls away from the sun's side.
    if (v > 0 && theta < 0) theta += kPi;
    if (v < 0 && theta > 0) theta += kPi;
    return theta;
}

double HourAngleOfLine(const HourLineWall& wall, double sinTheta, double cosTheta) {
    // cot H = (cot theta + sin d tan phi) cos phi / cos d, both sides times cos d sin theta; the
    // pair's sign puts H on its side of noon (afternoon lines lie in [0, pi)).
    const bool afternoon = sinTheta > 0 || (sinTheta == 0 && cosTheta > 0);
    const double y = wall.cosD * sinTheta;
    const double x = (cosTheta + wall.sinD * wall.tanPhi * sinTheta) * wall.cosPhi;
    const double sign = (afternoon ? y >= 0 : y <= 0) ? 1.0 : -1.0;
    return std::atan2(sign * y, sign * x) * 180 / kPi;
}

double HourAngleOfLine(const HourLineWall& wall, double theta) {
    return HourAngleOfLine(wall, std::sin(theta), std::cos(theta));
}

double SolarHourLineAngle(double h, double d, double phi) {
    return HourLineAngle(HourLineWall(d, phi), Degrees(15 * h));
}

double ClockHourLineAngle(double h, double d, double phi) {
    return HourLineAngle(HourLineWall(d, phi), Degrees(15 * h + DialData.Longitude));
}

LineDirection::LineDirection(double theta, double substyleAngle)
    : psi(theta + substyleAngle), cosPsi(std::cos(psi)), sinPsi(std::sin(psi)) {}

HourCross IntersectHourLine(const LineDirection& line, const DateCurve& curve) {
    if (line.sinPsi == 0) return {};

    // While the sun is up these tests are exactly "the sun does not light the wall": for a >= 0
    // only lines within the asymptotes reach the branch; for a < 0 every line does except those
    // within the asymptotes pointing away from it.
    if (curve.a >= 0) {
        if (std::fabs(line.psi) > curve.asymptote) return {true, 0, 0};
    } else {
        if (std::fabs(line.psi) > std::fabs(kPi - curve.asymptote)) return {true, 0, 0};
    }
    return FirstShadowPoint(curve, line.cosPsi, line.sinPsi);
}

void HourDateIntersection(WorkingValues& working, const LineDirection& line,
                          const DateCurve& curve) {
    HourCross cross = IntersectHourLine(line, curve);
    if (!cross.changes) return;  // the record keeps the crossing it holds
    if (!StoreWorkingReal(working.CrossX, cross.x) || !StoreWorkingReal(working.CrossY, cross.y)) {
        working.CrossX = 0.0;
        working.CrossY = 0.0;
    }
}

void HourDateIntersection(double theta) {
    WorkingValues working = WorkingValuesOf(DialData);
    HourDateIntersection(working, LineDirection(theta, DialData.SubstyleAngle),
                         CurrentDateCurve(working));
    StoreWorkingValues(working, DialData);
}

void ComputeHourLines(const DialGeometry& geometry, DialDrawing& drawing) {
    const DialWall& wall = geometry.wall;
    const Frame& frame = geometry.frame;
    const int k = geometry.options.hourNumberOffset;
    const int n = geometry.options.subdivisions;
    const HourLineWall lineWall(wall.declination.value, wall.latitude.value);
    const DialPlane plane(wall.substyleAngle.value, frame.footX);
    WorkingValues& working = drawing.working;

    // A point where the line of direction theta meets the current curve, in the drawing; false
    // when it misses the curve.
    auto crossing = [&](double theta, DrawingPoint& p) {
        DateCurve curve = CurrentDateCurve(working);
        HourDateIntersection(working, LineDirection(theta, wall.substyleAngle.value), curve);
        double x = working.CrossX;
        double y = working.CrossY;
        if (IsMissing(x, y)) return false;
        p = plane.ToDrawing(x, y, curve.c);
        return true;
    };
    // One straight piece from `from` to `to`, clipped, with the number of a whole hour at the
    // clipped end `at` points to.
    auto piece = [&](double h, DrawingPoint from, DrawingPoint to, bool numbered, bool atFrom) {
        if (!IsFinitePoint(from.x, from.y) || !IsFinitePoint(to.x, to.y)) return;
        ClipSegmentTo(frame.width, frame.height, from.x, from.y, to.x, to.y);
        drawing.BeginStroke(StrokeKind::HourLine, h);
        drawing.AddSegment(from, to, true);
        if (numbered) drawing.AddNumber(h + k, atFrom ? from : to);
    };

    for (int i = -12 * (n + 1); i <= 12 * (n + 1); ++i) {
        double h = static_cast<double>(i) / (n + 1);
        double theta = HourLineAngle(lineWall, Degrees(15 * h));
        bool wholeHour = std::trunc(h) == h;
        double r = (wholeHour ? 0.08 : 0.1) * frame.height;
        double innerLimit = wholeHour ? -24 : -27;  // degrees of declination
        double outerLimit = wholeHour ? 23.9 : 25;

        if (std::fabs(theta) >= kPi / 2) continue;  // sideways or upwards
        DrawingPoint q{frame.footX + std::sin(theta) * r, std::cos(theta) * r};
        if (!IsFinitePoint(q.x, q.y)) continue;

        if (geometry.options.completeLines) {
            piece(h, q, {frame.footX + 2000 * GuardedTan(theta), 2000}, false, false);
            continue;
        }

        // Inner piece: from near the foot to just short of the winter solstice curve.
        SetDateCurve(working, DegToRad(innerLimit), frame.gnomonLength, wall.styleAngle.value,
                     0.95);
        DrawingPoint p;
        if (crossing(theta, p)) piece(h, q, p, wholeHour, false);

        // Outer piece: from just beyond the summer solstice curve to the edge.
        SetDateCurve(working, DegToRad(outerLimit), frame.gnomonLength, wall.styleAngle.value, 1.0);
        if (!crossing(theta, p)) continue;
        piece(h, p, {frame.footX + 7000 * GuardedTan(theta), 7000}, wholeHour, true);
    }
}

}  // namespace meridia
