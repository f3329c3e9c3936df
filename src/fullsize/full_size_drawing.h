// The dial at its real size: lines and hour numbers in millimetres of the wall, ready for the
// full-size outputs (the tiled template, SVG, the millimetre DXF). Coordinates are measured
// from the dial's top-left corner, X to the right, Y downwards, like the drawing's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/dial_families.h"

namespace meridia::fullsize {

struct PointMm {
    double x = 0;
    double y = 0;

    friend bool operator==(const PointMm&, const PointMm&) = default;
};

struct RectMm {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool Contains(PointMm p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    bool Intersects(const RectMm& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom &&
               other.top <= bottom;
    }
};

// What a line belongs to; each output keeps the layers apart under these names.
enum class Layer {
    Frame,
    HourLines,
    HourLabels,
    DateCurves,
    ClockHourCurves,
    Gnomon,
    ItalianHours,
    BabylonianHours,
    DateLines,
    Motto,
    Zodiac,
};

// "frame", "hour-lines", "hour-labels", "date-curves", "clock-hour-curves", "gnomon",
// "italian-hours", "babylonian-hours", "date-lines", "motto", "zodiac".
const char* LayerName(Layer layer);

// The layers every drawing has, in the order the outputs write them.
inline constexpr Layer kAllLayers[] = {Layer::Frame,      Layer::HourLines,       Layer::HourLabels,
                                       Layer::DateCurves, Layer::ClockHourCurves, Layer::Gnomon};
// The line families' layers (with their numbers and labels), written after those only when the
// drawing has something on them.
inline constexpr Layer kFamilyLayers[] = {Layer::ItalianHours, Layer::BabylonianHours,
                                          Layer::DateLines, Layer::Motto, Layer::Zodiac};

enum class LineDash { Solid, DashDot };

// What a line shows, for the wall-layout data: the frame, a dial line (with its hour, month
// position and half year), or one of the gnomon's marks.
enum class LineRole : std::uint8_t {
    Frame,
    HourLine,
    DateCurve,
    ClockHourCurve,
    FootCross,       // the cross of the drawing at the foot
    Substyle,        // the substyle line
    GnomonFoot,      // the circle round the style's foot
    NodusFoot,       // the cross and circle at the foot of the nodus's perpendicular
    ItalianHour,     // `hour`: the hours since sunset the line writes
    BabylonianHour,  // `hour`: the hours since sunrise
    DateLine,        // `monthPosition`: the date line's day of the year (OwnDateDay)
};

// One drawn line or curve: consecutive points joined by straight pieces.
struct PolylineMm {
    Layer layer = Layer::HourLines;
    double widthMm = 0.25;  // the pen on paper
    LineDash dash = LineDash::Solid;
    std::vector<PointMm> points;
    LineRole role = LineRole::Frame;
    double hour = 0;           // HourLine, ClockHourCurve: as the drawing's stroke has it
    double monthPosition = 0;  // DateCurve; DateLine: its day of the year
    int halfYear = 0;          // ClockHourCurve: 1 December to June, 2 June to December
    // The family whose look the line takes; none for the frame and the gnomon's marks.
    std::optional<LookFamily> family{};
};

// A text with the top-left corner of its box at `at`: an hour number, or a dimension.
struct LabelMm {
    std::string text;
    PointMm at;
    double heightMm = 5;
    Layer layer = Layer::HourLabels;
};

struct FullSizeDrawing {
    double widthMm = 0;   // the dial's real width
    double heightMm = 0;  // and height
    // The colours the layers are drawn in (document/dial_families.h).
    ColourScheme colours = ColourScheme::Original;
    // The user's own colours (the widths are in the lines already) and the texts' font.
    FamilyLooks looks{};
    std::string textFont;
    std::vector<PolylineMm> lines;
    std::vector<LabelMm> labels;

    // Everything drawn: the lines' points and the labels' boxes (a label's width taken as 0.6
    // of its height per character), and the dial's rectangle.
    RectMm Bounds() const;
};

// The family of a text on `layer` (the hour numbers, the families' numbers and labels); none for
// the frame's and the gnomon's.
std::optional<LookFamily> TextFamilyOfLayer(Layer layer);

// Whether the user gave the drawing looks of its own: a family's colour or width, or a font.
bool HasOwnLooks(const FullSizeDrawing& drawing);

// The layers an output writes for `drawing`: kAllLayers, then the family layers it uses.
std::vector<Layer> LayersOf(const FullSizeDrawing& drawing);

// The box a label's text covers, as Bounds() counts it.
RectMm LabelBox(const LabelMm& label);

// The pieces of `line` inside `rect` (edges included), each a polyline of its own, in order.
std::vector<std::vector<PointMm>> ClipPolyline(const std::vector<PointMm>& line,
                                               const RectMm& rect);

// Whether any piece of the line lies in the rectangle.
bool PolylineTouches(const std::vector<PointMm>& line, const RectMm& rect);

}  // namespace meridia::fullsize
