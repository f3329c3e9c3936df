// The shadow of a moment over a screen drawing, as the overlay paints it: the style's shadow from
// its foot, the nodus's point, lines as wide as a picture `pictureHeight` pixels high wants.
#pragma once

#include <algorithm>

#include "qt_output/shadow_overlay.h"
#include "verify/screen_shadow.h"

namespace meridia {

// Without the caption, which the caller adds where the overlay shows it.
inline ShadowOverlay ShadowOverlayOf(const verify::ScreenShadow& s, int pictureHeight) {
    ShadowOverlay overlay;
    overlay.hasShadow = s.point.has_value();
    overlay.footX = s.foot.x;
    overlay.footY = s.foot.y;
    if (s.point) {
        overlay.pointX = s.point->x;
        overlay.pointY = s.point->y;
    }
    overlay.lineWidth = std::max(2.0, pictureHeight / 250.0);
    return overlay;
}

}  // namespace meridia
