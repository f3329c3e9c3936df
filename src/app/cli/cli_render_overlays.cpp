#include "app/cli/cli_render_overlays.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/shadow_overlay_of.h"
#include "document/dial_data.h"
#include "document/dial_families.h"
#include "output/canvas.h"
#include "qt_output/shadow_overlay.h"
#include "verify/screen_shadow.h"

namespace meridia::cli {

QImage WithShadow(QImage image, const verify::ClockMoment& moment, HourNumbering numbering) {
    const verify::ScreenShadow s = verify::ScreenShadowOf(DialData, DialFamilies, numbering,
                                                          image.width(), image.height(), moment);
    ShadowOverlay overlay = ShadowOverlayOf(s, image.height());
    overlay.caption = s.caption;
    QPainter painter(&image);
    PaintShadowOverlay(painter, overlay);
    painter.end();
    return image;
}

void PaintShadowOnPage(Canvas& page, const verify::ClockMoment& moment, HourNumbering numbering) {
    const verify::ScreenShadow s = verify::PageShadowOf(DialData, DialFamilies, numbering,
                                                        page.Width(), page.Height(), moment);
    const int penWidth = page.GetPenWidth();
    const Rgb colour = page.GetPenColour();
    const BrushStyle brush = page.GetBrushStyle();
    page.SetBrushStyle(BrushStyle::Clear);
    if (s.point) {
        auto x = [](double v) { return static_cast<int>(std::lround(v)); };
        page.SetPenColour(Rgb{60, 60, 60});
        page.SetPenWidth(9);
        page.MoveTo(x(s.foot.x), x(s.foot.y));
        page.LineTo(x(s.point->x), x(s.point->y));
        page.SetPenColour(Rgb{200, 30, 30});
        page.SetPenWidth(5);
        page.Rectangle(x(s.point->x) - 14, x(s.point->y) - 14, x(s.point->x) + 14,
                       x(s.point->y) + 14);
    }
    page.SetPenColour(Rgb{0, 0, 0});
    page.SetFontSize(10);
    page.TextOut(70, page.Height() - 410, s.caption);
    page.SetPenWidth(penWidth);
    page.SetPenColour(colour);
    page.SetBrushStyle(brush);
}

}  // namespace meridia::cli
