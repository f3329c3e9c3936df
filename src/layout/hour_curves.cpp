#include "layout/hour_curves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "document/dial_data.h"
#include "layout/dial_drawing.h"
#include "layout/point_chain.h"
#include "numeric/device_rounding.h"

namespace meridia {

ClockHours::ClockHours(double declination, double latitude, double longitude, double offset)
    : wall_(declination, latitude), longitude_(longitude), offset_(offset) {}

double ClockHours::Angle(double h) const {
    double v = 15 * h + longitude_;
    if (offset_ != 0) v += offset_;
    return HourLineAngle(wall_, Degrees(v));
}

double ClockHours::MinutesFrom(double h, double sinTheta, double cosTheta) const {
    double v = HourAngleOfLine(wall_, sinTheta, cosTheta) - (15 * h + longitude_ + offset_);
    // Both hour angles lie within a turn of each other: the nearer way round.
    if (v > 180) v -= 360;
    if (v < -180) v += 360;
    return std::fabs(v) * 4;
}

double ShadowRatePerMinute(WorkingValues& working, const DateCurve& curve, const ClockHours& clock,
                           double substyleAngle, const LineDirection& line, double h, double e) {
    double hours = std::fabs(e * (1.0 / 60));
    double shifted = clock.Angle(e > 0 ? h + hours : h - hours);
    // The points are copied as the record holds them, byte for byte.
    HourDateIntersection(working, line, curve);
    working.HourPointX = working.CrossX;
    working.HourPointY = working.CrossY;
    HourDateIntersection(working, LineDirection(shifted, substyleAngle), curve);
    working.ShiftedPointX = working.CrossX;
    working.ShiftedPointY = working.CrossY;
    double dx = working.ShiftedPointX - working.HourPointX;
    double dy = working.ShiftedPointY - working.HourPointY;
    double chord = std::sqrt(dx * dx + dy * dy);
    if (hours == 0) return 0;  // no shift to measure over
    return chord / (hours * 60);
}

double ShadowRatePerMinute(double h, double e) {
    WorkingValues working = WorkingValuesOf(DialData);
    ClockHours clock(DialData.Declination, DialData.Latitude, DialData.Longitude);
    double substyle = DialData.SubstyleAngle;
    double rate = ShadowRatePerMinute(working, CurrentDateCurve(working), clock, substyle,
                                      LineDirection(clock.Angle(h), substyle), h, e);
    StoreWorkingValues(working, DialData);
    return rate;
}

namespace {

// A day's date curve as SetDateCurve stores it, and its equation of time: the same for every
// hour, so worked out once per day. A value the record cannot hold is stored as 0 and ends the
// day at the field it fails on (`storable` counts the fields that could be held: a, b, c).
struct Day {
    int storable = 0;
    Real6 a, b, c;
    DateCurve curve;
    double e = 0;
};

Day DayOf(const DialGeometry& geometry, int day) {
    Day d;
    const double l = geometry.frame.gnomonLength;
    const double s = geometry.wall.styleAngle.value;
    const double delta = DegToRad(geometry.sun->Declination(day));
    if (!StoreWorkingReal(d.a, DateCurveSemiAxis(delta, l, s))) return d;
    d.storable = 1;
    if (!StoreWorkingReal(d.b, DateCurveSemiMinor(d.a, delta, s))) return d;
    d.storable = 2;
    if (StoreWorkingReal(d.c, DateCurveCentre(delta, l, s))) d.storable = 3;
    d.curve = MakeDateCurve(d.a, d.b, d.c);
    d.e = geometry.sun->EquationOfTime(day);
    return d;
}

// What a clock-hour point needs besides its hour and day, the same for all of them.
struct ClockHourSetting {
    ClockHourSetting(const DialGeometry& geometry)
        : clock(geometry.wall.declination.value, geometry.wall.latitude.value,
                geometry.wall.longitude.value, geometry.hourAngleOffset),
          plane(geometry.wall.substyleAngle.value, geometry.frame.footX),
          substyle(geometry.wall.substyleAngle.value),
          cosSubstyle(std::cos(substyle)),
          sinSubstyle(std::sin(substyle)),
          exact(geometry.exactClockHours) {}
    ClockHours clock;
    DialPlane plane;
    double substyle, cosSubstyle, sinSubstyle;
    bool exact;
};

// The shadow of clock hour h on `day`, equation of time included: where the line of that hour
// angle meets the day's curve; false when it does not (the sun behind the wall then).
bool ExactShadow(const ClockHourSetting& setting, const Day& day, double h, HourCross& cross) {
    const LineDirection line(setting.clock.Angle(h + day.e / 60), setting.substyle);
    if (day.curve.a >= 0 && std::fabs(line.psi) >= day.curve.asymptote) return false;
    cross = IntersectHourLine(line, day.curve);
    return cross.changes && !(cross.x == 0 && cross.y == 0);
}

// How far, in minutes of time, the step along the tangent may stray from its clock hour before
// the shadow itself is drawn instead: just past the step's own error where the curves are
// gentle (up to about 0.15 min on an ordinary wall, kept as it always was), and inside the
// 0.2 min that a check of the drawing allows.
constexpr double kStepToleranceMin = 0.17;

// The point of clock hour h, whose line runs along `line`, on `day`.
bool PointOnDay(const ClockHourSetting& setting, const Day& day, const LineDirection& line,
                double h, WorkingValues& working, DrawingPoint& point) {
    // The day's curve; a field the record cannot hold ends the day.
    working.CurveSemiAxisA = day.a;
    if (day.storable < 1) return false;
    working.CurveSemiAxisB = day.b;
    if (day.storable < 2) return false;
    // The hour line runs outside the asymptotes: it never reaches this day's curve.
    if (day.curve.a >= 0 && std::fabs(line.psi) >= day.curve.asymptote) return false;
    working.CurveCentre = day.c;
    if (day.storable < 3) return false;

    const double e = day.e;
    HourCross exact;
    if (setting.exact) {
        if (!ExactShadow(setting, day, h, exact)) return false;
        point = setting.plane.ToDrawing(exact.x, exact.y, day.curve.c);
        return IsFinitePoint(point.x, point.y);
    }
    const double rate =
        ShadowRatePerMinute(working, day.curve, setting.clock, setting.substyle, line, h, e);
    if (!std::isfinite(rate) || (rate == 0 && e != 0)) return false;
    double hx = working.HourPointX;
    double hy = working.HourPointY;
    DateCurveTangent(working, day.curve, hx, hy);
    double tx = working.TangentX;
    double ty = working.TangentY;
    double m = std::sqrt(tx * tx + ty * ty);
    if (hx == 0 && hy == 0) return false;  // no shadow at the hour itself
    if (e != 0) {
        if (!(m > 0) || !std::isfinite(m)) return false;
        // Along the tangent by the chord's length, towards later hours when e > 0.
        hx = hx + tx * rate * e / m;
        hy = hy + ty * rate * e / m;
        // Where the curve bends hard (near its asymptotes) the step along the tangent leaves
        // it, minutes of time off. There the shadow itself is drawn, or nothing on a day when
        // the sun is behind the wall at that clock time.
        // The stepped point's direction from the foot, turned back by the substyle angle.
        const double r = std::sqrt(hx * hx + (hy + day.curve.c) * (hy + day.curve.c));
        const double sinPsi = hx / r, cosPsi = (hy + day.curve.c) / r;
        const double sinTheta = sinPsi * setting.cosSubstyle - cosPsi * setting.sinSubstyle;
        const double cosTheta = cosPsi * setting.cosSubstyle + sinPsi * setting.sinSubstyle;
        if (setting.clock.MinutesFrom(h + e / 60, sinTheta, cosTheta) > kStepToleranceMin) {
            if (!ExactShadow(setting, day, h, exact)) return false;
            hx = exact.x;
            hy = exact.y;
        }
    }
    point = setting.plane.ToDrawing(hx, hy, day.curve.c);
    return IsFinitePoint(point.x, point.y);
}

}  // namespace

int ProgressPercent(double h, int firstHour, int lastHour) {
    if (lastHour == firstHour) return 100;
    return RoundToInt32((h - firstHour) / (lastHour - firstHour) * 100);
}

bool ClockHourPoint(const DialGeometry& geometry, WorkingValues& working, double h, int day,
                    DrawingPoint& point) {
    const ClockHourSetting setting(geometry);
    const LineDirection line(setting.clock.Angle(h), setting.substyle);
    return PointOnDay(setting, DayOf(geometry, day), line, h, working, point);
}

void ComputeHourCurves(const DialGeometry& geometry, int firstDay, int lastDay,
                       DialDrawing& drawing) {
    const DrawingOptions& options = geometry.options;
    const int n = options.subdivisions;
    const int dayStep = options.dayStep;
    const ClockHourSetting setting(geometry);

    // The solar fits know the days -6 to 365 only.
    const int firstStep = RoundToInt32(std::clamp(firstDay, -6, 365) / double(dayStep));
    const int lastStep = RoundToInt32(std::clamp(lastDay, -6, 365) / double(dayStep));
    std::vector<Day> days;
    for (int j = firstStep; j <= lastStep; ++j) days.push_back(DayOf(geometry, j * dayStep));

    // One piece of memory for all the points, rather than one doubling after the other.
    const auto hours =
        static_cast<std::size_t>((n + 1) * (options.lastHour - options.firstHour) + 1);
    drawing.segments.reserve(drawing.segments.size() + hours * days.size());
    drawing.strokes.reserve(drawing.strokes.size() + hours);
    drawing.progress.reserve(drawing.progress.size() + hours + 1);
    drawing.progress.push_back({true, 0, 0, drawing.strokes.size()});
    for (int i = (n + 1) * options.firstHour; i <= (n + 1) * options.lastHour; ++i) {
        const double h = static_cast<double>(i) / (n + 1);
        drawing.progress.push_back({false, h,
                                    ProgressPercent(h, options.firstHour, options.lastHour),
                                    drawing.strokes.size()});
        drawing.BeginStroke(StrokeKind::ClockHourCurve, h);
        PointChain chain(PointChain::Variant::ClockHourCurve, geometry.frame, drawing);
        const LineDirection line(setting.clock.Angle(h), setting.substyle);
        for (const Day& day : days) {
            DrawingPoint p;
            if (PointOnDay(setting, day, line, h, drawing.working, p)) chain.Add(p);
        }
    }
}

}  // namespace meridia
