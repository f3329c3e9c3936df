// The hour-number writer of the frame and labels, declared here until its own header exists.
#pragma once

namespace meridia {

// Writes the hour number at drawing point (x, y); nothing at a point with x = 0 or y = 0.
void DrawHourLabel(double hour, double x, double y);

}  // namespace meridia
