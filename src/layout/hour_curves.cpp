#include "layout/hour_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "astro/angles.h"
#include "astro/sun.h"
#include "document/dial_data.h"
#include "document/real6.h"
#include "layout/date_curve.h"
#include "layout/hour_lines.h"
#include "layout/working_values.h"
#include "render/device_rounding.h"
#include "render/output_primitives.h"
#include "render/progress_panel.h"

namespace meridia {
namespace {

void ReportHour(double h, int firstHour, int lastHour) {
    ProgressPanel* panel = ActiveProgressPanel;
    if (panel == nullptr) return;
    panel->SetCaption("Drawing hour " + std::to_string(RoundToInt32(h)));
    // A single hour (both ends at noon) is the whole of the drawing.
    int position =
        lastHour == firstHour ? 100 : RoundToInt32((h - firstHour) / (lastHour - firstHour) * 100);
    panel->SetPosition(position);
    panel->SetPercentText(std::to_string(position) + " %");
}

}  // namespace

namespace {

// ShadowRatePerMinute on the current curve given by value (as the record holds it); also gives
// the hour's own point as stored in HourPointX and HourPointY.
double ShadowRateOn(double h, double e, double a, double b, double c, double substyle,
                    double& hourX, double& hourY) {
    double hours = std::fabs(e * (1.0 / 60));
    double d = DialData.Declination;
    double phi = DialData.Latitude;
    double theta0 = ClockHourLineAngle(h, d, phi);
    double theta1 =
        e > 0 ? ClockHourLineAngle(h + hours, d, phi) : ClockHourLineAngle(h - hours, d, phi);
    // The points are copied as the record holds them, byte for byte.
    StoreHourCross(IntersectHourLine(theta0, a, b, c, substyle));
    DialData.HourPointX.bytes = DialData.CrossX.bytes;
    DialData.HourPointY.bytes = DialData.CrossY.bytes;
    hourX = DialData.CrossX;
    hourY = DialData.CrossY;
    StoreHourCross(IntersectHourLine(theta1, a, b, c, substyle));
    DialData.ShiftedPointX.bytes = DialData.CrossX.bytes;
    DialData.ShiftedPointY.bytes = DialData.CrossY.bytes;
    double dx = DialData.CrossX - hourX;
    double dy = DialData.CrossY - hourY;
    double chord = std::sqrt(dx * dx + dy * dy);
    if (hours == 0) return 0;  // no shift to measure over
    return chord / (hours * 60);
}

}  // namespace

double ShadowRatePerMinute(double h, double e) {
    double hourX = 0;
    double hourY = 0;
    return ShadowRateOn(h, e, DialData.CurveSemiAxisA, DialData.CurveSemiAxisB,
                        DialData.CurveCentre, DialData.SubstyleAngle, hourX, hourY);
}

namespace {

// What a day contributes to every hour's point: its date curve (the semi-axes as the record
// holds them, after their 6-byte rounding), the asymptotes' angle and the equation of time.
// The same for every hour, so a drawing works it out once per day, not once per hour and day.
struct DayCurve {
    // How many of a, b and c could be held in the record, in that order.
    int storable = 0;
    double a = 0, b = 0, c = 0;
    double asymptote = 0;
    double e = 0;
};

DayCurve DayCurveOf(int day) {
    DayCurve curve;
    double l = DialData.GnomonLength;
    double s = DialData.StyleAngle;
    double delta = DegToRad(SunDeclination(day));
    double a = DateCurveSemiAxis(delta, l, s);
    if (!FitsReal6(a)) return curve;
    curve.a = a = RoundToReal6(a);
    curve.storable = 1;
    double b = DateCurveSemiMinor(a, delta, s);
    if (!FitsReal6(b)) return curve;
    curve.b = b = RoundToReal6(b);
    curve.storable = 2;
    curve.c = DateCurveCentre(delta, l, s);
    if (FitsReal6(curve.c)) curve.storable = 3;
    curve.asymptote = a == 0 ? kPi / 2 : std::fabs(std::atan(b / a));
    curve.e = EquationOfTime(day);
    return curve;
}

bool ClockHourPointOn(const DayCurve& day, double h, double theta, double& x, double& y) {
    // A value the record cannot hold is stored as 0 and ends the day, as every working value.
    DialData.CurveSemiAxisA = day.storable >= 1 ? day.a : 0.0;
    if (day.storable < 1) return false;
    DialData.CurveSemiAxisB = day.storable >= 2 ? day.b : 0.0;
    if (day.storable < 2) return false;
    // The hour line runs outside the asymptotes: it never reaches this day's curve.
    const double substyle = DialData.SubstyleAngle;
    if (day.a >= 0 && std::fabs(theta + substyle) >= day.asymptote) return false;
    DialData.CurveCentre = day.storable >= 3 ? day.c : 0.0;
    if (day.storable < 3) return false;

    // The curve as the record now holds it: a and b were rounded already, c is read back.
    double e = day.e;
    double hx = 0;
    double hy = 0;
    double rate = ShadowRateOn(h, e, day.a, day.b, DialData.CurveCentre, substyle, hx, hy);
    if (!std::isfinite(rate) || (rate == 0 && e != 0)) return false;
    DateCurveTangentOn(hx, hy, day.a, day.b);
    double tx = DialData.TangentX;
    double ty = DialData.TangentY;
    double m = std::sqrt(tx * tx + ty * ty);
    if (hx == 0 && hy == 0) return false;  // no shadow at the hour itself
    if (e != 0) {
        if (!(m > 0) || !std::isfinite(m)) return false;
        // Along the tangent by the chord's length, towards later hours when e > 0.
        hx = hx + tx * rate * e / m;
        hy = hy + ty * rate * e / m;
    }
    DialToDrawing(hx, hy);
    if (!IsFinitePoint(hx, hy)) return false;
    x = hx;
    y = hy;
    return true;
}

}  // namespace

bool ClockHourPoint(double h, double theta, int day, double& x, double& y) {
    return ClockHourPointOn(DayCurveOf(day), h, theta, x, y);
}

void DrawHourCurves(int firstDay, int lastDay) {
    const int n = std::clamp<std::int32_t>(DialData.Subdivisions, 0, 4);
    const int firstHour = std::clamp<std::int32_t>(DialData.FirstHour, -8, 0);
    const int lastHour = std::clamp<std::int32_t>(DialData.LastHour, 0, 9);
    const int dayStep = std::clamp<std::int32_t>(DialData.DayStep, 1, 3);
    const double width = static_cast<std::int32_t>(DialData.DrawWidth);
    const double height = static_cast<std::int32_t>(DialData.DrawHeight);
    // The solar fits know the days -6 to 365 only.
    const int firstStep =
        RoundToInt32(std::clamp(firstDay, -6, 365) / static_cast<double>(dayStep));
    const int lastStep = RoundToInt32(std::clamp(lastDay, -6, 365) / static_cast<double>(dayStep));

    // At most one curve for each of the days -6 to 365.
    std::array<DayCurve, 372> days;
    for (int j = firstStep; j <= lastStep; ++j)
        days[static_cast<std::size_t>(j - firstStep)] = DayCurveOf(j * dayStep);

    if (ActiveProgressPanel != nullptr) ActiveProgressPanel->SetPosition(0);
    for (int i = (n + 1) * firstHour; i <= (n + 1) * lastHour; ++i) {
        double h = static_cast<double>(i) / (n + 1);
        ReportHour(h, firstHour, lastHour);
        SetHourLineStyle(h);
        bool started = false;
        double prevX = 0;
        double prevY = 0;
        double theta = ClockHourLineAngle(h, DialData.Declination, DialData.Latitude);
        for (int j = firstStep; j <= lastStep; ++j) {
            double px = 0;
            double py = 0;
            if (!ClockHourPointOn(days[static_cast<std::size_t>(j - firstStep)], h, theta, px, py))
                continue;
            if (0 <= px && px <= width && 0 <= py && py <= height) {
                if (started) DrawSegment(prevX, prevY, px, py);
                started = true;
                prevX = px;
                prevY = py;
            } else if (started) {
                // The piece ends at the edge; a later day inside starts a new one.
                double fromX = prevX;
                double fromY = prevY;
                ClipSegment(fromX, fromY, px, py);
                DrawSegment(fromX, fromY, px, py);
                started = false;
            }
        }
        ClosePolyline();
    }
}

}  // namespace meridia
