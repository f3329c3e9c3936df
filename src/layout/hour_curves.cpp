#include "layout/hour_curves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "astro/angles.h"
#include "astro/sun.h"
#include "document/dial_data.h"
#include "layout/date_curve.h"
#include "layout/hour_lines.h"
#include "layout/working_values.h"
#include "render/output_primitives.h"
#include "render/progress_panel.h"

namespace meridia {
namespace {

// Nearest whole number, halfway cases to the even one.
int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

void ReportHour(double h, int firstHour, int lastHour) {
    ProgressPanel* panel = ActiveProgressPanel;
    if (panel == nullptr) return;
    panel->SetCaption("Drawing hour " + std::to_string(RoundToInt(h)));
    // A single hour (both ends at noon) is the whole of the drawing.
    int position =
        lastHour == firstHour ? 100 : RoundToInt((h - firstHour) / (lastHour - firstHour) * 100);
    panel->SetPosition(position);
    panel->SetPercentText(std::to_string(position) + " %");
}

}  // namespace

double ShadowRatePerMinute(double h, double e) {
    double hours = std::fabs(e * (1.0 / 60));
    double d = DialData.Declination;
    double phi = DialData.Latitude;
    double theta0 = ClockHourLineAngle(h, d, phi);
    double theta1 =
        e > 0 ? ClockHourLineAngle(h + hours, d, phi) : ClockHourLineAngle(h - hours, d, phi);
    HourDateIntersection(theta0);
    DialData.HourPointX = DialData.CrossX;
    DialData.HourPointY = DialData.CrossY;
    HourDateIntersection(theta1);
    DialData.ShiftedPointX = DialData.CrossX;
    DialData.ShiftedPointY = DialData.CrossY;
    double dx = DialData.ShiftedPointX - DialData.HourPointX;
    double dy = DialData.ShiftedPointY - DialData.HourPointY;
    double chord = std::sqrt(dx * dx + dy * dy);
    if (hours == 0) return 0;  // no shift to measure over
    return chord / (hours * 60);
}

bool ClockHourPoint(double h, double theta, int day, double& x, double& y) {
    double l = DialData.GnomonLength;
    double s = DialData.StyleAngle;
    double delta = DegToRad(SunDeclination(day));
    if (!StoreWorkingReal(DialData.CurveSemiAxisA, DateCurveSemiAxis(delta, l, s))) return false;
    double a = DialData.CurveSemiAxisA;
    if (!StoreWorkingReal(DialData.CurveSemiAxisB, DateCurveSemiMinor(a, delta, s))) return false;
    double b = DialData.CurveSemiAxisB;
    // The hour line runs outside the asymptotes: it never reaches this day's curve.
    double asymptote = a == 0 ? kPi / 2 : std::fabs(std::atan(b / a));
    if (a >= 0 && std::fabs(theta + DialData.SubstyleAngle) >= asymptote) return false;
    if (!StoreWorkingReal(DialData.CurveCentre, DateCurveCentre(delta, l, s))) return false;

    double e = EquationOfTime(day);
    double rate = ShadowRatePerMinute(h, e);
    if (!std::isfinite(rate) || (rate == 0 && e != 0)) return false;
    DateCurveTangent(DialData.HourPointX, DialData.HourPointY);
    double tx = DialData.TangentX;
    double ty = DialData.TangentY;
    double m = std::sqrt(tx * tx + ty * ty);
    double hx = DialData.HourPointX;
    double hy = DialData.HourPointY;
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

void DrawHourCurves(int firstDay, int lastDay) {
    const int n = std::clamp<std::int32_t>(DialData.Subdivisions, 0, 4);
    const int firstHour = std::clamp<std::int32_t>(DialData.FirstHour, -8, 0);
    const int lastHour = std::clamp<std::int32_t>(DialData.LastHour, 0, 9);
    const int dayStep = std::clamp<std::int32_t>(DialData.DayStep, 1, 3);
    const double width = static_cast<std::int32_t>(DialData.DrawWidth);
    const double height = static_cast<std::int32_t>(DialData.DrawHeight);
    const int firstStep = RoundToInt(static_cast<double>(firstDay) / dayStep);
    const int lastStep = RoundToInt(static_cast<double>(lastDay) / dayStep);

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
            if (!ClockHourPoint(h, theta, j * dayStep, px, py)) continue;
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
