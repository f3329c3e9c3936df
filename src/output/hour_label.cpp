#include "output/hour_label.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace meridia {

std::string HourNumberText(double hour, Numerals numerals) {
    if (numerals != Numerals::Arabic && std::trunc(hour) == hour && hour >= 1 && hour <= 39) {
        static const char* const kOnes[] = {"",  "I",  "II",  "III",  "IV",
                                            "V", "VI", "VII", "VIII", "IX"};
        int n = static_cast<int>(hour);
        std::string text(static_cast<std::size_t>(n / 10), 'X');
        text += n % 10 == 4 && numerals == Numerals::RomanIIII ? "IIII" : kOnes[n % 10];
        return text;
    }
    char digits[64];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, hour);
    return std::string(digits, error == std::errc() ? end : digits);
}

bool IsOnTheFoot(double x, double y, double footX, double height) {
    return std::hypot(x - footX, y) < height;
}

BoxCorner NumberBoxOnLine(double endX, double endY, double outX, double outY, double width,
                          double height, int step, double frameWidth, double frameHeight) {
    // From the box's centre to its edge along the line.
    const double ax = std::fabs(outX), ay = std::fabs(outY);
    double reach = std::max(width, height);
    if (ax > 1e-12) reach = std::min(reach, 0.5 * width / ax);
    if (ay > 1e-12) reach = std::min(reach, 0.5 * height / ay);
    const double gap = 0.2 * height;
    const double back = reach + gap + step * (2 * reach + gap);
    BoxCorner corner{endX - back * outX - 0.5 * width, endY - back * outY - 0.5 * height};
    corner.x = std::max(0.0, std::min(corner.x, frameWidth - width));
    corner.y = std::max(0.0, std::min(corner.y, frameHeight - height));
    return corner;
}

bool HourNumberPlacer::Place(double x, double y, double width, double height) {
    Box box{x, y, x + width, y + height};
    double area = width * height;
    for (const Box& earlier : boxes_) {
        double w = std::min(box.right, earlier.right) - std::max(box.left, earlier.left);
        double h = std::min(box.bottom, earlier.bottom) - std::max(box.top, earlier.top);
        if (!(w > 0 && h > 0)) continue;
        double earlierArea = (earlier.right - earlier.left) * (earlier.bottom - earlier.top);
        if (2 * w * h >= std::min(area, earlierArea)) return false;
    }
    boxes_.push_back(box);
    return true;
}

}  // namespace meridia
