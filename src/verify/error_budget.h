// How wrong a dial reads when it is built a little off: the minutes of time its shadow is off,
// at the worst moment of the day and the year (the sun on the face and the shadow on the dial),
// per degree of error in the wall's declination, per degree in the gnomon's angle to the wall,
// and per millimetre in the nodus's height. The dial is read as drawn: the time whose hour
// angle the design's own model gives the shadow's point.
#pragma once

#include "verify/shadow_model.h"

namespace meridia::verify {

struct ErrorBudget {
    double minPerDegDeclination = 0;  // the wall faces a degree further east or west
    double minPerDegGnomon = 0;       // the style leans a degree nearer or further from the wall
    double minPerMmNodus = 0;         // the nodus stands a millimetre further from the wall
};

// The face in front of `model` is widthMm x heightMm from the face origin; the style meets the
// face at `styleFoot` (the nodus turns about it for an error of the gnomon's angle). A style
// parallel to the face (its foot given as the nodus's own) turns about where it leaves the dial,
// the farther way.
ErrorBudget ComputeErrorBudget(const ShadowModel& model, FacePoint styleFoot, double widthMm,
                               double heightMm);

}  // namespace meridia::verify
