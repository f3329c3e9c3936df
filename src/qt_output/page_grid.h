// The transfer grid on the printed page, for the windows' print command and meridia-cli alike:
// squares of the real dial scaled as the page scales the dial, named as the full-size grid
// names them (fullsize/transfer_grid.h). Drawn through the Canvas interface alone.
#pragma once

#include "layout/dial_design.h"

namespace meridia {

class Canvas;

// Paints the grid of `squareMm` squares of the real dial over the dial's rectangle on `page`,
// laid out as the printed page lays out `design`: thin grey lines and each square's name ("b3")
// at its top-left corner. The canvas's pen and font are left as found. False, with nothing
// painted, when the design has no real height to scale the squares by.
bool PaintGridOnPage(Canvas& page, const DialDesign& design, double squareMm);

}  // namespace meridia
