// The error budget: how many minutes a dial reads wrong per degree of wall declination, per
// degree of gnomon angle and per millimetre of nodus height.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "layout/dial_design.h"
#include "verify/dial_check.h"
#include "verify/error_budget.h"
#include "verify/shadow_model.h"

namespace meridia::verify {
namespace {

struct Wall {
    double latitude, declination;  // degrees
    double widthMm, heightMm;
};

ErrorBudget BudgetOf(const Wall& w) {
    const double phi = w.latitude * kPi / 180, d = w.declination * kPi / 180;
    DialWall wall{Radians(phi), Radians(d), Degrees(0), Radians(0), Radians(0)};
    FacePoint foot{w.widthMm / 2, 0};
    ShadowModel model = ShadowModelOf(wall, foot.x, DrawnGnomonLength(w.heightMm, phi));
    return ComputeErrorBudget(model, foot, w.widthMm, w.heightMm);
}

TEST(ErrorBudget, AngleErrorsDoNotDependOnTheDialsSizeButTheNodusErrorDoes) {
    for (Wall w : {Wall{40, 0, 1500, 1000}, Wall{52, 35, 1200, 900}, Wall{37, -60, 1000, 1400}}) {
        SCOPED_TRACE(w.declination);
        ErrorBudget small = BudgetOf(w);
        ErrorBudget large = BudgetOf({w.latitude, w.declination, 2 * w.widthMm, 2 * w.heightMm});
        EXPECT_NEAR(large.minPerDegDeclination, small.minPerDegDeclination,
                    0.02 * small.minPerDegDeclination);
        EXPECT_NEAR(large.minPerDegGnomon, small.minPerDegGnomon, 0.02 * small.minPerDegGnomon);
        // Twice the nodus height: a millimetre is half the error.
        EXPECT_NEAR(large.minPerMmNodus, small.minPerMmNodus / 2, 0.03 * small.minPerMmNodus);
        // A degree of the wall is minutes of time, a millimetre of a metre's dial a fraction.
        EXPECT_GT(small.minPerDegDeclination, 1.0);
        EXPECT_LT(small.minPerDegDeclination, 30.0);
        EXPECT_GT(small.minPerDegGnomon, 0.5);
        EXPECT_LT(small.minPerMmNodus, 2.0);
    }
}

TEST(ErrorBudget, WallsDecliningEastAndWestAreMirrors) {
    for (double declination : {20.0, 55.0}) {
        ErrorBudget east = BudgetOf({45, declination, 1500, 1000});
        ErrorBudget west = BudgetOf({45, -declination, 1500, 1000});
        EXPECT_NEAR(east.minPerDegDeclination, west.minPerDegDeclination, 1e-6);
        EXPECT_NEAR(east.minPerDegGnomon, west.minPerDegGnomon, 1e-6);
        EXPECT_NEAR(east.minPerMmNodus, west.minPerMmNodus, 1e-6);
    }
}

TEST(ErrorBudget, AStyleParallelToTheFaceTurnsAboutWhereItLeavesTheDial) {
    // Faces that hold the polar axis: the style meets them nowhere (its foot is the nodus's
    // own). Turned a degree about where it leaves the dial, D from the nodus, the nodus comes
    // D times a degree nearer the face: the nodus's error D times a degree over (to first
    // order: the larger move reaches further into the curve of the worst corner).
    struct Case {
        const char* face;
        DialFace plane;
        double farthestMm;  // from the nodus's foot (700, 500) to the frame's edge along it
    };
    const double phi = 40 * kPi / 180;
    const Case cases[] = {
        {"south face reclined 50 degrees at 40 N", {40, 180, 50}, 500},
        {"east wall at 40 N", {40, 90, 0}, 500 / std::sin(phi)},
        {"west wall at 34 S", {-34, 270, 0}, 500 / std::sin(34 * kPi / 180)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        ShadowModel model(c.plane, {{700, 500}, 150});
        ErrorBudget b = ComputeErrorBudget(model, {700, 500}, 1400, 1000);
        EXPECT_GT(b.minPerDegGnomon, 1.0);
        EXPECT_NEAR(b.minPerDegGnomon, b.minPerMmNodus * c.farthestMm * kPi / 180,
                    0.08 * b.minPerDegGnomon);
    }
}

}  // namespace
}  // namespace meridia::verify
