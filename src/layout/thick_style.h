// A gnomon plate of some thickness: its two style edges stand half the thickness either side
// of the substyle, parallel to the thin style, so each casts the thin style's shadow moved by
// that much across the substyle. The shadow's edge on either side of the substyle is cast by
// the plate's edge on that side: the half of the dial left of the substyle (seen facing the
// wall: the morning on a wall facing south) belongs to the left edge, the right half to the
// right edge, and the two lines along the substyle itself stand a thickness apart (the noon
// gap on a south wall).
#pragma once

#include "output/drawing.h"

namespace meridia {

struct DialGeometry;
struct DialDrawing;

// The direction in the drawing from the substyle towards its right half: (cos A, sin A) for
// substyle angle A.
DrawingPoint AcrossTheSubstyle(double substyleAngle);

// The line a thick plate stands on: the substyle through `foot` (drawing units), and `across`,
// the unit vector from it towards its right half. None on an equatorial face, whose rod stands
// square to it.
struct SubstyleLine {
    bool exists = false;
    DrawingPoint foot, across;

    // The signed distance of `p` from the line, positive on its right half.
    double SideOf(DrawingPoint p) const {
        return (p.x - foot.x) * across.x + (p.y - foot.y) * across.y;
    }
};
// The original wall's: from the foot on the top edge at the substyle angle.
SubstyleLine OriginalSubstyleLine(const DialGeometry& geometry);

// Moves every segment, hour number and label of `drawing` by half the geometry's style
// thickness across the substyle, towards the side it lies on: a segment that crosses the
// substyle is cut where it crosses, one along it is drawn on both sides; each is cut to the
// frame again (a piece moved outside is left out). The substyle axis and the foot cross stay
// where the plate's middle stands, and so does the motto. Nothing changes for a style of no
// thickness, or a design without a real size.
void SplitAtTheSubstyle(const DialGeometry& geometry, DialDrawing& drawing);
// The same about the substyle line through `foot` (drawing units), `across` the unit vector
// from it towards its right half: a dial drawn by projection gives its own.
void SplitAtTheSubstyle(const DialGeometry& geometry, DrawingPoint foot, DrawingPoint across,
                        DialDrawing& drawing);

}  // namespace meridia
