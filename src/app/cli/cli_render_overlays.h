// What meridia-cli render draws over its outputs on request: the shadow of a moment over the
// screen bitmap and the printed page (the transfer grid over the page is qt_output/page_grid.h,
// shared with the windows). The document is read, never changed.
#pragma once

#include <QImage>

#include "layout/dial_design.h"
#include "verify/shadow_moment.h"

namespace meridia {
class Canvas;
}

namespace meridia::cli {

// The screen bitmap with the shadow of `moment` over it, laid out as the screen drawing was;
// the caption says the moment, the sun and what the dial reads. The image is copied.
QImage WithShadow(QImage image, const verify::ClockMoment& moment, HourNumbering numbering);

// The shadow of `moment` on the printed page, through the page's canvas: the style's shadow, a
// square at the nodus's point, and the moment in words above the legend.
void PaintShadowOnPage(Canvas& page, const verify::ClockMoment& moment, HourNumbering numbering);

}  // namespace meridia::cli
