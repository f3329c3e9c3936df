#include "qt_output/page_grid.h"

#include <cmath>
#include <string>

#include "fullsize/transfer_grid.h"
#include "output/canvas.h"
#include "render/dial_layout.h"

namespace meridia {

bool PaintGridOnPage(Canvas& page, const DialDesign& design, double squareMm) {
    const DialLayout layout = LayoutDialOnPage(design, page.Width(), page.Height());
    const DeviceRect& r = layout.rect;
    if (!(design.dialHeightCm > 0) || r.height <= 0) return false;
    // Printer dots per square: the page's rectangle holds the dial's real height.
    const double dots = squareMm * r.height / (design.dialHeightCm * 10);
    const int penWidth = page.GetPenWidth();
    const Rgb colour = page.GetPenColour();
    const int fontSize = page.GetFontSize();
    auto at = [](double v) { return static_cast<int>(std::lround(v)); };
    page.SetPenWidth(1);
    page.SetPenColour(Rgb{120, 120, 120});
    for (double x = dots; x < r.width - 0.5; x += dots) {
        page.MoveTo(at(r.left + x), r.top);
        page.LineTo(at(r.left + x), r.top + r.height);
    }
    for (double y = dots; y < r.height - 0.5; y += dots) {
        page.MoveTo(r.left, at(r.top + y));
        page.LineTo(r.left + r.width, at(r.top + y));
    }
    page.SetFontSize(6);
    int column = 0;
    for (double x = 0; x < r.width - 0.5; x += dots, ++column) {
        int row = 1;
        for (double y = 0; y < r.height - 0.5; y += dots, ++row) {
            page.TextOut(at(r.left + x) + 6, at(r.top + y) + 6,
                         fullsize::GridColumnName(column) + std::to_string(row));
        }
    }
    page.SetFontSize(fontSize);
    page.SetPenWidth(penWidth);
    page.SetPenColour(colour);
    return true;
}

}  // namespace meridia
