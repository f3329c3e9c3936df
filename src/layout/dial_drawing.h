// What the geometry of a dial draws, as data: ComputeDialDrawing works out the whole dial of a
// design in a frame of any size, its parts in the order of an output, and returns the strokes,
// hour numbers and progress marks (output/drawing.h) with the working values it leaves. It
// touches no record: the command that drew stores what the record keeps.
//
// Drawing coordinates: device units of the frame (bitmap pixels, printer dots, or whatever unit
// the frame is given in), origin at the top-left corner of the drawing rectangle, X to the
// right, Y downwards. Angles are radians unless their type says degrees.
// Nothing here throws; a point that has no value (a line that misses a curve, the sun off the
// wall) is left out of the strokes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "astro/solar_model.h"
#include "layout/dial_design.h"
#include "layout/dial_plane.h"
#include "layout/working_values.h"
#include "output/drawing.h"
#include "output/output_primitives.h"

namespace meridia {

struct TDialData;

// The drawing rectangle [0, width] x [0, height] and the gnomon, in the units of one layout.
struct Frame {
    double width = 0;
    double height = 0;
    double footX = 0;         // the gnomon foot is (footX, 0), all hour lines meet there
    double gnomonLength = 0;  // from the foot to the tip, in the frame's units
};

// Everything the geometry reads: a dial, the frame it is laid out in, the options, the sun.
struct DialGeometry {
    DialWall wall;
    Frame frame;
    DrawingOptions options;
    // Where the sun is on each day and at each month position (it must outlive the
    // computation).
    const SolarModel* sun = &FitsSolarModel();
    // The design's hold on `sun` when it comes from the bounded cache of astro/accurate_sun.h.
    std::shared_ptr<const SolarModel> sunTables{};
    // Degrees added to the clock hour angle 15 h + longitude of the clock-hour curves.
    double hourAngleOffset = 0;
    // The face, and the dial's real height in mm (which a nodus height is measured against).
    DialFace face;
    double dialHeightMm = 0;
    // The clock-hour points as exact shadows (see DialDesign).
    bool exactClockHours = false;
    // The line families drawn after the original dial's parts.
    TDialFamilies families;
    // The frame's units in a millimetre of the wall (0 when the design has no real size).
    double unitsPerMm = 0;
};

// The design laid out in `frame`.
DialGeometry GeometryOf(const DialDesign& design, const Frame& frame);

// A drawing, or a part of one, and the working values it leaves: those the drawing started
// from, then as each step leaves them.
struct DialDrawing : Drawing {
    WorkingValues working;
};

// The order of the parts of a drawing, which differs by output (and so do the working values
// it leaves): screen: substyle axis (both ways), foot cross, date curves, hour lines, clock-hour
// curves; printer: foot cross, substyle axis (away from the foot), date curves, hour lines,
// clock-hour curves; DXF: hour lines, date curves, clock-hour curves, foot cross. The line
// families follow in every order: Italian hours, Babylonian hours, the user's date lines; they
// leave the working values as they found them, so a document draws and saves as it would
// without them. A style of some thickness then splits the whole drawing at the substyle
// (layout/thick_style.h).
enum class DrawingOrder { Screen, Printer, Dxf };

// How the geometry's drawings write their numbers and which looks their lines take.
DrawingStyle DrawingStyleOf(const DialGeometry& geometry);

// The whole dial of `geometry`, starting from the working values `start`: the one place where
// the parts of a dial and their order are written.
DialDrawing ComputeDialDrawing(const DialGeometry& geometry, const WorkingValues& start,
                               DrawingOrder order = DrawingOrder::Screen);

// The parts, each appended to `drawing` in order, from and into drawing.working.
// The substyle axis from the centre of the current curve, from Y = fromY to Y = toY of its frame.
void ComputeSubstyleAxis(const DialGeometry& geometry, double fromY, double toY,
                         DialDrawing& drawing);
// The two arms of the foot cross: across, then down.
void ComputeFootCross(const DialGeometry& geometry, DialDrawing& drawing);
// The date curves at month positions m1 .. m2 (whole, m1 < m2).
void ComputeDateCurves(const DialGeometry& geometry, int m1, int m2, DialDrawing& drawing);
// The straight pieces of the solar hour lines, with their numbers (or the complete lines). The
// outer pieces run to Y = 7000 and complete lines to Y = 2000 of the frame's units before they
// are clipped, as on a device: a frame whose dial is taller than that gets them shorter.
void ComputeHourLines(const DialGeometry& geometry, DialDrawing& drawing);
// The clock-hour curves over the days firstDay .. lastDay, with their progress marks.
void ComputeHourCurves(const DialGeometry& geometry, int firstDay, int lastDay,
                       DialDrawing& drawing);

// Names the half year of the strokes from firstStroke on.
void MarkHalfYear(Drawing& drawing, std::size_t firstStroke, HalfYear halfYear);

// Reading the record: the dial, the frame of the last layout it keeps, the options (clamped
// to their ranges), and the design's geometry in that frame (DialDesignOf with the hour
// numbering +1 for 1 and +2 for 2).
DialWall DialWallOf(const TDialData& record);
Frame FrameOf(const TDialData& record);
DrawingOptions DrawingOptionsOf(const TDialData& record, int hourNumberOffset);
DialGeometry DialGeometryOf(const TDialData& record, int hourNumberOffset);

// The frame that a layout of a width x height rectangle gives, as the record keeps it: the
// foot in the middle of the top edge, the gnomon DrawnGnomonLength of the height at `latitude`
// radians, both through the record's 6-byte reals. A gnomon length without a finite value
// (latitude 23.45 degrees) is 0.
Frame FrameForRectangle(double width, double height, double latitude);

}  // namespace meridia
