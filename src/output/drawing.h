// A dial drawing as data: strokes (what a line is, and its segments in drawing coordinates),
// hour numbers, progress marks and the parts of the dial in drawing order. The geometry fills
// it; every output (screen, printer, DXF file, the full-size outputs) walks it through a
// DrawingSink (output/drawing_sink.h).
//
// Drawing coordinates: device units of the frame the drawing was made in (bitmap pixels,
// printer dots, or whatever unit the frame is given in), origin at the top-left corner of the
// drawing rectangle, X to the right, Y downwards.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/dial_families.h"

namespace meridia {

struct DrawingPoint {
    double x = 0;
    double y = 0;
};

// True when both coordinates are finite, so that the point may be passed to an output.
inline bool IsFinitePoint(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

// What a stroke is; it decides the stroke's look on every output.
enum class StrokeKind : std::uint8_t {
    SubstyleAxis,       // dash-dot, from the centre of the current date curve along the substyle
    FootCross,          // one arm of the cross at the gnomon foot
    MonthCurve,         // date curve at a whole month position
    IntermediateCurve,  // date curve between two month curves
    HourLine,           // a straight piece of a solar hour line (`hour`)
    ClockHourCurve,     // the clock-hour curve of `hour` over half a year
    ItalianHour,        // a line of `hour` hours since sunset (13..23)
    BabylonianHour,     // a line of `hour` hours since sunrise (1..11)
    DateLine,           // a date line of the user's, `monthPosition` its day of the year
    Motto,              // the dial's motto: texts only, no strokes
    ZodiacSign,         // a sign of the zodiac at a month curve: texts only
};

// The half year a clock-hour curve spans: from the December solstice to the June one
// (winter-spring in the north), or from June to December.
enum class HalfYear : std::uint8_t { None, DecemberToJune, JuneToDecember };

struct Segment {
    DrawingPoint from;
    DrawingPoint to;
    // The segment as the clipping left it: cut at the edge of the drawing rectangle, or
    // collapsed to (0, 0)-(0, 0) when it lay wholly outside (the device outputs still draw
    // that). Unclipped segments lie inside, or are the foot cross.
    bool clipped = false;
};

// One line or curve: one POLYLINE of the DXF file.
struct Stroke {
    StrokeKind kind = StrokeKind::HourLine;
    double hour = 0;               // HourLine, ClockHourCurve: hours from noon (fractional between)
    double monthPosition = 0;      // MonthCurve, IntermediateCurve: 1 = March equinox .. 13
    std::size_t firstSegment = 0;  // into Drawing::segments
    std::size_t segmentCount = 0;  // may be 0: nothing of the line inside the rectangle
    // ClockHourCurve: the half year of its days, named by dates (no output draws it).
    HalfYear halfYear = HalfYear::None;
};

// An hour number beside an hour line, with its top-left corner at `at`.
struct HourNumber {
    double hour = 0;  // solar hour from noon plus the numbering's offset; 0 and below read 12 more
    DrawingPoint at;  // a point with x = 0 or y = 0 marks a piece clipped away: no number
    std::size_t strokesBefore = 0;  // drawn after this many strokes of the drawing
    // On a dial drawn by projection, the direction in which the line leaves its end `at` (a
    // unit vector): the number then stands on its line inside that end, inside the frame
    // (NumberBoxOnLine). (0, 0): the box's top-left corner at `at`, as on the original wall.
    DrawingPoint outward{0, 0};
};

// A report of the clock-hour curves' progress.
struct ProgressMark {
    bool start = false;  // the bar goes back to 0 (the start of a half year); no hour
    double hour = 0;     // the hour about to be drawn, hours from noon
    int percent = 0;     // the bar's position, 0..100
    std::size_t strokesBefore = 0;
};

// The parts of a dial; each output may give a part its pen before the part's first stroke.
enum class DrawingPart : std::uint8_t {
    SubstyleAxis,
    FootCross,
    DateCurves,
    HourLines,
    HourCurves,
    ItalianHours,
    BabylonianHours,
    DateLines,
    Motto,
    Zodiac,
};

struct PartMark {
    DrawingPart part = DrawingPart::HourLines;
    std::size_t strokesBefore = 0;
};

// A text of a line family (its number, a date's label) with the top-left corner of its box at
// `at`, written in the look of `kind`.
struct DrawingLabel {
    StrokeKind kind = StrokeKind::ItalianHour;
    std::string text;
    DrawingPoint at;
    std::size_t strokesBefore = 0;
    // A motto's text: `at` is the middle of its box's top edge, and it is written whatever
    // other texts stand there.
    bool centred = false;
};

// The places a family's text tries in turn, in heights of its text below the place it was
// given, where other texts already stand there.
inline constexpr double kLabelShifts[] = {0, -1, 1, -2, 2};

// How a drawing's numbers are written and which colours its lines take, for every output.
struct DrawingStyle {
    Numerals numerals = Numerals::Arabic;
    ColourScheme colours = ColourScheme::Original;
    int numberSizePercent = 100;  // of the hour numbers, of each output's own size
    FamilyLooks looks{};          // the user's own colours and widths, over the preset's
    std::string textFont{};       // the font of the dial's texts; empty: the device's own
    double mmPerUnit = 0;         // millimetres of the wall in a drawing unit; 0: not known
};

// A drawing, or a part of one, in drawing order.
struct Drawing {
    std::vector<Stroke> strokes;
    std::vector<Segment> segments;
    std::vector<HourNumber> numbers;
    std::vector<ProgressMark> progress;
    std::vector<PartMark> parts;
    std::vector<DrawingLabel> labels;
    DrawingStyle style;

    std::span<const Segment> SegmentsOf(const Stroke& stroke) const {
        return std::span<const Segment>(segments).subspan(stroke.firstSegment, stroke.segmentCount);
    }

    // Building a drawing: a part, a new stroke, then its segments. A segment with a coordinate
    // that is not finite (extreme reals of a damaged document) is left out, as every output
    // skips it.
    void BeginPart(DrawingPart part) { parts.push_back({part, strokes.size()}); }
    void BeginStroke(StrokeKind kind, double hour = 0, double monthPosition = 0) {
        strokes.push_back({kind, hour, monthPosition, segments.size(), 0});
    }
    void AddSegment(DrawingPoint from, DrawingPoint to, bool clipped) {
        if (!IsFinitePoint(from.x, from.y) || !IsFinitePoint(to.x, to.y)) return;
        segments.push_back({from, to, clipped});
        ++strokes.back().segmentCount;
    }
    void AddNumber(double hour, DrawingPoint at) { numbers.push_back({hour, at, strokes.size()}); }
    void AddLabel(StrokeKind kind, std::string text, DrawingPoint at, bool centred = false) {
        labels.push_back({kind, std::move(text), at, strokes.size(), centred});
    }
};

}  // namespace meridia
