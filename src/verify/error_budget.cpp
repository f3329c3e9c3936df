#include "verify/error_budget.h"

#include <algorithm>
#include <cmath>

namespace meridia::verify {
namespace {

constexpr double kRadPerDeg = 3.141592653589793 / 180;
constexpr double kYearsDeclination = 23.44;  // degrees, the sun's extremes

// The largest error in minutes of the dial `built` read as `design` over the day and the year,
// divided by the size of the error that made it.
double WorstMinutes(const ShadowModel& design, const ShadowModel& built, double widthMm,
                    double heightMm, double errorSize) {
    double worst = 0;
    for (double delta = -kYearsDeclination; delta <= kYearsDeclination + 1e-9; delta += 0.5) {
        for (double h = -180; h < 180; h += 0.5) {
            SunPlace sun{h, delta};
            if (!built.Sunlit(sun)) continue;
            auto p = built.Shadow(sun);
            if (!p || p->x < 0 || p->y < 0 || p->x > widthMm || p->y > heightMm) continue;
            double read = design.SunFor(*p).hourAngle;
            worst = std::max(worst, std::fabs(HourAngleDifference(read, h)) * 4);
        }
    }
    return worst / errorSize;
}

}  // namespace

ErrorBudget ComputeErrorBudget(const ShadowModel& model, FacePoint styleFoot, double widthMm,
                               double heightMm) {
    // Small errors, so that the answer is the rate of the dial's error at no error.
    constexpr double kDegrees = 0.1, kMm = 0.1;
    ErrorBudget budget;

    DialFace turned = model.face();
    turned.facingAzimuth -= kDegrees;
    budget.minPerDegDeclination =
        WorstMinutes(model, ShadowModel(turned, model.nodus()), widthMm, heightMm, kDegrees);

    // The nodus turned about the style's foot in the plane across the face through the style.
    const Nodus& n = model.nodus();
    double along = std::hypot(n.foot.x - styleFoot.x, n.foot.y - styleFoot.y);
    if (!(along > 1e-9)) {
        // A style parallel to the face meets it nowhere: it turns about its support at the
        // farther place where it leaves the dial, the nodus that far along it.
        // The style's way on the face: the shadows of one hour on two days lie along it.
        double vx = 0, vy = 1;
        for (double h = -180; h < 180; h += 5) {
            auto a = model.Shadow({h, -10}), b = model.Shadow({h, 10});
            if (a && b && std::hypot(b->x - a->x, b->y - a->y) > 1e-6) {
                vx = b->x - a->x;
                vy = b->y - a->y;
                break;
            }
        }
        const double norm = std::hypot(vx, vy);
        vx /= norm;
        vy /= norm;
        // How far the nodus's foot is from the frame's edge along (vx, vy) and back.
        auto exit = [&](double dx, double dy) {
            double t = HUGE_VAL;
            if (dx > 1e-12) t = std::min(t, (widthMm - n.foot.x) / dx);
            if (dx < -1e-12) t = std::min(t, -n.foot.x / dx);
            if (dy > 1e-12) t = std::min(t, (heightMm - n.foot.y) / dy);
            if (dy < -1e-12) t = std::min(t, -n.foot.y / dy);
            return std::max(t, 0.0);
        };
        along = std::max(exit(vx, vy), exit(-vx, -vy));
        const double side = exit(vx, vy) >= exit(-vx, -vy) ? 1 : -1;
        styleFoot = {n.foot.x + side * vx * along, n.foot.y + side * vy * along};
    }
    double length = std::hypot(along, n.height);
    double angle = std::atan2(n.height, along) + kDegrees * kRadPerDeg;
    double ux = along > 0 ? (n.foot.x - styleFoot.x) / along : 0;
    double uy = along > 0 ? (n.foot.y - styleFoot.y) / along : 1;
    Nodus leaning{
        {styleFoot.x + length * std::cos(angle) * ux, styleFoot.y + length * std::cos(angle) * uy},
        length * std::sin(angle)};
    budget.minPerDegGnomon =
        WorstMinutes(model, ShadowModel(model.face(), leaning), widthMm, heightMm, kDegrees);

    Nodus higher{n.foot, n.height + kMm};
    budget.minPerMmNodus =
        WorstMinutes(model, ShadowModel(model.face(), higher), widthMm, heightMm, kMm);
    return budget;
}

}  // namespace meridia::verify
