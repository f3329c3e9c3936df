// The dial of the record at its real size: the geometry's strokes and hour numbers computed in
// a frame of the dial's proportions and scaled to millimetres, with the frame, the substyle
// line and the gnomon marks the maker needs. Nothing here touches DialData.
#pragma once

#include <stdexcept>

#include <vector>

#include "fullsize/full_size_drawing.h"
#include "fullsize/gnomon_plate.h"
#include "layout/dial_design.h"
#include "layout/dial_drawing.h"
#include "layout/working_values.h"
#include "output/drawing_sink.h"
#include "output/hour_label.h"

namespace meridia {
struct TDialData;
}  // namespace meridia

namespace meridia::fullsize {

// The geometry works in a frame this many units high: the scale of a screen drawing, where
// its fixed reaches (the outer pieces of the hour lines, the complete lines) pass the edge.
inline constexpr double kFrameHeight = 1000;

// Line widths on paper.
inline constexpr double kHourLineMm = 0.5;
inline constexpr double kSubdivisionLineMm = 0.25;
inline constexpr double kMonthCurveMm = 0.35;
inline constexpr double kIntermediateCurveMm = 0.25;
inline constexpr double kClockHourCurveMm = 0.3;
inline constexpr double kHorizonHourLineMm = 0.3;  // Italian and Babylonian hours
inline constexpr double kDateLineMm = 0.35;
inline constexpr double kFrameMm = 0.35;
inline constexpr double kGnomonMarkMm = 0.35;

// The width on paper of a family's lines before the user changes it (0 for the texts' families).
double PresetWidthMm(LookFamily family);

// The height of the hour numbers on a dial `heightMm` high: as large a part of the dial as on
// the screen, never below 3 mm.
double HourNumberHeightMm(double heightMm);

// The sink of the full-size outputs: a drawing of the geometry, made in a frame `mmPerUnit`
// millimetres to the unit, turned into millimetres on its layers, with the frame, the substyle
// line, the foot's circle and the perpendicular foot's marks of `mounting`, both feet
// dimensioned from the dial's top-left corner. Collapsed segments are left out; numbers follow
// the rules of the screen's (none on the foot, none over another). The template PDF, the SVG
// and the millimetre DXF all draw what Finish gives.
class FullSizeSink : public DrawingSink {
  public:
    FullSizeSink(double mmPerUnit, const MountingValues& mounting);

    void BeginDrawing(const DrawingStyle& style) override {
        d_.colours = style.colours;
        d_.looks = style.looks;
        d_.textFont = style.textFont;
        numerals_ = style.numerals;
        numberScale_ = style.numberSizePercent / 100.0;
    }
    void BeginStroke(const Stroke& stroke) override;
    void AddSegment(const Segment& segment) override;
    void EndStroke(const Stroke& stroke) override;
    void AddHourNumber(const HourNumber& number) override;
    void AddLabel(const DrawingLabel& label) override;

    // The drawing in millimetres, once the replay is over.
    FullSizeDrawing Finish();

  private:
    PointMm Mm(DrawingPoint p) const;

    double mmPerUnit_;
    MountingValues mounting_;
    FullSizeDrawing d_;
    Layer layer_ = Layer::Frame;  // of the stroke being drawn, and its width on paper
    double widthMm_ = 0;
    Stroke stroke_;
    bool drawn_ = false;
    std::vector<PointMm> points_;
    double numberHeight_ = 0;
    HourNumberPlacer placer_;
    std::vector<LabelMm> numbers_;
    Numerals numerals_ = Numerals::Arabic;
    double numberScale_ = 1;
};

// A drawing replayed through a FullSizeSink.
FullSizeDrawing FullSizeDrawingFrom(const Drawing& drawing, double mmPerUnit,
                                    const MountingValues& mounting);

class FullSizeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The largest side of a dial made at 1:1, cm (10 km): beyond it the millimetres of the drawing
// lose their precision.
inline constexpr double kMaxRealSizeCm = 1e6;

// The record's dial: its mounting values and its drawing at 1:1. Throws FullSizeError when the
// record holds no dial to make: a size that is not positive or not finite, or no gnomon
// (latitude 23.45 degrees, or no dial computed).
struct FullSizeDial {
    MountingValues mounting;
    FullSizeDrawing drawing;
};
FullSizeDial ComputeFullSizeDial(const DialDesign& design, const WorkingValues& start);
// The frame, kFrameHeight units high, that the full-size outputs draw a design in.
Frame FullSizeFrameOf(const DialDesign& design);

// The same for the design of a record (DialDesignOf, numbered +1 for 1 and +2 for 2) from the
// working values it holds, with the line families given.
FullSizeDial ComputeFullSizeDial(const TDialData& record, int hourNumberOffset,
                                 const TDialFamilies& families = TDialFamilies{});

}  // namespace meridia::fullsize
