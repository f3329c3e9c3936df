// A drawing on a device canvas (the screen bitmap, a printer page): each segment offset by the
// drawing rectangle's corner and rounded to whole device units, each stroke in its look, the
// hour numbers beside their lines, the progress reports to a panel when there is one.
// ScreenSink and PrinterSink differ only in what their device does: which pen a look sets, how
// a number's point is rounded and what each part of the dial starts with.
#pragma once

#include <string>

#include "output/canvas.h"
#include "output/drawing_sink.h"
#include "output/hour_label.h"
#include "output/line_look.h"
#include "output/output_primitives.h"

namespace meridia {

class ProgressPanel;

class CanvasSink : public DrawingSink {
  public:
    // `rect`: the drawing rectangle on the canvas; `footX`: the gnomon foot, in drawing units.
    CanvasSink(Canvas& canvas, DrawingRect rect, double footX, ProgressPanel* panel = nullptr);

    void BeginDrawing(const DrawingStyle& style) override { style_ = style; }
    void BeginStroke(const Stroke& stroke) override;
    void AddSegment(const Segment& segment) override;
    void EndStroke(const Stroke&) override {}
    void AddHourNumber(const HourNumber& number) override;
    void ReportProgress(const ProgressMark& mark) override;
    // A family's text, moved inside the drawing where it would leave it, by the hour numbers'
    // rules (none on the foot, none over another text), in the colour its device gives it.
    void AddLabel(const DrawingLabel& label) override;

    // The segment from (x1, y1) to (x2, y2), drawing units, without clipping. A segment with a
    // coordinate that is not finite is skipped; ends far beyond any device are cut back along
    // the line (what is visible does not change).
    void DrawSegment(double x1, double y1, double x2, double y2);
    // Writes the clock hour `hour` (0 or less counts 12 more) in the drawing's numerals, and its
    // colours' number colour, with its top-left corner at
    // drawing point (x, y). No number is written at a point with x = 0 or y = 0 (a line clipped
    // away), within the text's own height of the gnomon foot, or over a number already written.
    // With an `outward` direction (a dial drawn by projection), (x, y) is the end of the line
    // and the number stands on the line inside it (NumberBoxOnLine), at the first of its places
    // clear of the numbers already written.
    void DrawHourLabel(double hour, double x, double y, DrawingPoint outward = {0, 0});

    Canvas& canvas() { return canvas_; }

  protected:
    // The pen of a look on this device.
    virtual void SetLook(const LineLook& look) = 0;
    // The device point of a number at drawing coordinate v, with offset `offset`.
    virtual double NumberCoordinate(double v, double offset) const = 0;
    // The colour of a family's texts on this device.
    virtual Rgb TextColourOf(const LineLook& look) const = 0;

  private:
    // Writes `text` with its top-left corner at drawing point (x, y) by the numbers' rules (clear
    // of the original wall's gnomon foot when asked); false when it is not written.
    bool PlaceText(const std::string& text, double x, double y, bool clearOfFoot);

    Canvas& canvas_;
    DrawingRect rect_;
    double footX_;
    ProgressPanel* panel_;
    HourNumberPlacer numbers_;
    DrawingStyle style_;
};

// The screen bitmap: pens of the screen's width and colour; a number's point is rounded before
// the offset; the axis is drawn dash-dot, the cross solid, each with a pen of 1.
class ScreenSink : public CanvasSink {
  public:
    using CanvasSink::CanvasSink;
    void BeginPart(DrawingPart part) override;

  protected:
    void SetLook(const LineLook& look) override;
    double NumberCoordinate(double v, double offset) const override;
    Rgb TextColourOf(const LineLook& look) const override;
};

// A printer page: pens of the printer's width, black but for the colours the user gave a family
// (a preset's colours are the screen's); a number's point is
// rounded after the offset; the cross and the axis with a pen of 1, the axis dash-dot; the
// dial's lines after them begin with a solid pen of 2, the page's legend being drawn then.
class PrinterSink : public CanvasSink {
  public:
    using CanvasSink::CanvasSink;
    void BeginPart(DrawingPart part) override;

  protected:
    void SetLook(const LineLook& look) override;
    double NumberCoordinate(double v, double offset) const override;
    Rgb TextColourOf(const LineLook& look) const override;
    // Called once, after the axis and the cross, with the solid pen of 2: what the page draws
    // between the gnomon's marks and the dial's lines.
    virtual void AfterTheMarks() {}

  private:
    bool marksDone_ = false;
    bool coloured_ = false;  // the pen holds a colour of the user's
};

}  // namespace meridia
