#include "render/qt/image_surface.h"

#include <algorithm>

namespace meridia {

ImageSurface::ImageSurface(int width, int height)
    : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
    // The drawing clears only its first 1000 x 1000 pixels; a larger bitmap starts white.
    image_.fill(Qt::white);
    canvas_ = std::make_unique<QtCanvas>(image_);
}

QImage ImageSurface::Finish() {
    canvas_->EndDocument();
    return image_;
}

}  // namespace meridia
