// The rules of the hour numbers written beside the hour lines, in any unit, for every output
// that places numbers (the canvas sinks, the full-size outputs).
#pragma once

#include <string>
#include <vector>

#include "document/dial_families.h"

namespace meridia {

// The text of hour number `hour` (already brought to 1..: 0 and below read 12 more by the
// caller): its shortest decimal digits in Arabic numerals ("7", "7.5"); a whole hour 1..39 in
// Roman numerals (four IV, or IIII as on many dials), anything else in Arabic.
std::string HourNumberText(double hour, Numerals numerals = Numerals::Arabic);

// Whether a number at (x, y) lies within `height` of the foot (footX, 0), where every line
// meets and the numbers of a steep wall would pile up.
bool IsOnTheFoot(double x, double y, double footX, double height);

// The top-left corner of a number's box of width x height on a dial drawn by projection: the box
// centred on its line, inside the line's end (endX, endY), which the line leaves along the unit
// vector (outX, outY), its nearer edge a fifth of its height from the end; `step` boxes further
// back along the line for each earlier place that met another number; held inside the frame
// 0..frameWidth x 0..frameHeight. So the number stands by its own line, on the side where its
// line is drawn and the sun shines.
struct BoxCorner {
    double x = 0, y = 0;
};
BoxCorner NumberBoxOnLine(double endX, double endY, double outX, double outY, double width,
                          double height, int step, double frameWidth, double frameHeight);
// How many places NumberBoxOnLine is tried at before a number is left out.
inline constexpr int kNumberSteps = 6;

// The numbers of one drawing: Place says whether a number whose text box has its top-left
// corner at (x, y) may be written, and remembers it when it may. It may not where its box and
// an earlier one share at least half of the smaller box (numbers that merely touch both stay
// readable).
class HourNumberPlacer {
  public:
    bool Place(double x, double y, double width, double height);
    void Clear() { boxes_.clear(); }

  private:
    struct Box {
        double left, top, right, bottom;
    };
    std::vector<Box> boxes_;
};

}  // namespace meridia
