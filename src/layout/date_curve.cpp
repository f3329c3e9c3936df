#include "layout/date_curve.h"

#include <cmath>

#include "astro/angles.h"
#include "document/dial_data.h"
#include "layout/working_values.h"

namespace meridia {

double DateCurveCentre(double delta, double l, double s) {
    // Mean of the two vertex distances L cos(delta) / cos(s -+ delta).
    return (l / 2) * (1 / std::cos(s - delta) + 1 / std::cos(delta + s)) * std::cos(delta);
}

double DateCurveSemiAxis(double delta, double l, double s) {
    return (l / 2) * (1 / std::cos(delta + s) - 1 / std::cos(s - delta)) * std::cos(delta);
}

double DateCurveSemiMinor(double a, double delta, double s) {
    return std::fabs(a * GuardedTan(GuardedArcCos(std::sin(delta) / std::cos(s))));
}

bool SetDateCurve(double delta, double centreFactor) {
    double l = DialData.GnomonLength;
    double s = DialData.StyleAngle;
    bool stored = StoreWorkingReal(DialData.CurveSemiAxisA, DateCurveSemiAxis(delta, l, s));
    stored = stored && StoreWorkingReal(DialData.CurveSemiAxisB,
                                        DateCurveSemiMinor(DialData.CurveSemiAxisA, delta, s));
    stored = stored &&
             StoreWorkingReal(DialData.CurveCentre, DateCurveCentre(delta, l, s) * centreFactor);
    if (!stored) {
        DialData.CurveSemiAxisA = 0.0;
        DialData.CurveSemiAxisB = 0.0;
        DialData.CurveCentre = 0.0;
    }
    return stored;
}

void DialToDrawing(double& x, double& y) {
    double substyle = DialData.SubstyleAngle;
    double c = DialData.CurveCentre;
    double footX = DialData.FootX;
    // From the centre to the foot along the substyle, turned by A, moved to the foot.
    double drawingX = x * std::cos(substyle) - (y + c) * std::sin(substyle) + footX;
    double drawingY = x * std::sin(substyle) + (y + c) * std::cos(substyle);
    x = drawingX;
    y = drawingY;
}

void DateCurveTangent(double x, double y) {
    double a = DialData.CurveSemiAxisA;
    double b = DialData.CurveSemiAxisB;
    if (a == 0.0 || b == 0.0 || !StoreWorkingReal(DialData.TangentX, y * (b / a)) ||
        !StoreWorkingReal(DialData.TangentY, x * (a / b))) {
        DialData.TangentX = 0.0;
        DialData.TangentY = 0.0;
    }
}

}  // namespace meridia
