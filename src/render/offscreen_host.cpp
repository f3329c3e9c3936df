#include "render/offscreen_host.h"

#include <stdexcept>
#include <utility>

namespace meridia {

OffscreenDrawingHost::OffscreenDrawingHost(int imageWidth, int imageHeight,
                                           SurfaceFactory bitmapFactory)
    : imageWidth_(imageWidth),
      imageHeight_(imageHeight),
      bitmapFactory_(std::move(bitmapFactory)) {}

DrawingSurface* OffscreenDrawingHost::CreateDialBitmap(int width, int height) {
    drawing_ = bitmapFactory_ ? bitmapFactory_(width, height) : nullptr;
    drawingShown_ = false;
    return drawing_.get();
}

void OffscreenDrawingHost::ShowDialBitmap(DrawingSurface& bitmap) {
    if (&bitmap == drawing_.get()) drawingShown_ = true;
}

void OffscreenDrawingHost::ReleaseDialBitmap(DrawingSurface* bitmap) {
    if (bitmap != drawing_.get()) return;
    // A shown bitmap becomes the picture; an abandoned one is simply dropped.
    if (drawingShown_) shown_ = std::move(drawing_);
    drawing_.reset();
    drawingShown_ = false;
}

DrawingSurface& OffscreenDrawingHost::BeginPrintJob() {
    if (!printPage_) throw std::runtime_error("no printer page to print on");
    return *printPage_;
}

}  // namespace meridia
