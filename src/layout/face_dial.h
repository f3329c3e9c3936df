// The dial of any plane, in either hemisphere, by direct projection: the sun's direction in
// east-north-up from its hour angle and declination, and the ray from the sun through the nodus
// (the style's tip) to the face. Hour lines are the shadows of the polar style (through the
// style's foot; parallel on a polar plane), date curves the nodus's shadow at a fixed
// declination over the hours, clock-hour curves its shadow at a fixed clock time over the days.
// Everything is drawn only where the sun stands at least kSunAllowanceDeg above both the
// horizon and the face.
//
// Drawing coordinates as in dial_drawing.h: device units of the frame, origin at its top-left
// corner, X to the right as one faces the dial, Y down the face. Angles in degrees unless their
// type says otherwise.
#pragma once

#include "astro/face_sunlight.h"
#include "astro/solar_model.h"
#include "layout/dial_design.h"
#include "layout/dial_drawing.h"
#include "layout/thick_style.h"

namespace meridia {

// Whether the original construction draws the geometry: a record without a plane block, or one
// whose plane and gnomon the original dialog could have given (a vertical wall in the north
// above 23.45 and up to 80 degrees, declining up to 88 degrees, the drawn gnomon: at 23.45 the
// original gnomon has no length) and without "only
// where the sun shines". Those dials are drawn exactly as they always were.
bool DrawsOriginalWall(const DialWall& wall, const DialFace& face);
bool DrawsOriginalWall(const DialGeometry& geometry);

// Whether the dial is laid out as the original wall is, its style's foot at (footX, 0) and the
// style the frame's gnomon: the original wall, also drawn only where the sun shines (which keeps
// its foot and gnomon), without a nodus height of its own.
bool UsesOriginalLayout(const DialWall& wall, const DialFace& face);

// The face in the sky's terms.
struct FaceOrientation {
    double latitudeDeg = 0;       // north positive
    double facingAzimuthDeg = 0;  // the outward normal, from north through east (180: south)
    double reclinationDeg = 0;    // 0 vertical, 90 facing up, -90 facing down
};
FaceOrientation FaceOrientationOf(const DialWall& wall, const DialFace& face);

// A direction in east-north-up.
struct Enu {
    double east = 0, north = 0, up = 0;
};

// The face's axes in east-north-up: the outward normal n = (cos r sin A, cos r cos A, sin r),
// "up the face" u = (-sin r sin A, -sin r cos A, cos r), and x = u x n, to the right as one
// faces the dial.
struct FaceAxes {
    Enu normal, up, right;
};
FaceAxes FaceAxesOf(const FaceOrientation& face);

// Where the nodus stands in a frame: the foot of its perpendicular on the face (drawing
// coordinates) and its height above the face, both in the frame's units, and where the polar
// style through it meets the face (none on a polar plane, whose style is parallel to it).
struct NodusPlacement {
    bool sunReachesFace = false;  // false: nothing is drawn
    DrawingPoint foot;
    double height = 0;
    bool hasStyleFoot = false;
    DrawingPoint styleFoot;
    // The style's height above the face, and the substyle's direction in the drawing (a unit
    // vector from the style's foot towards the nodus's foot; on a polar plane the style's own
    // direction, northwards; none on an equatorial face, whose style stands square to it).
    double styleHeightDeg = 0;
    bool hasSubstyle = false;
    DrawingPoint substyleDirection;
};

// The nodus of a geometry drawn by projection. A nodus height in mm is scaled to the frame by
// the dial's real height; without one the fitting rule lays the drawing out: the nodus at the
// height at which the shadows of the whole hours of the chosen range, on the days from one
// solstice to the other where the sun stands at least 15 degrees above the face (or half the
// highest it reaches, on a face it barely lights), fill 90 per cent of the frame's width or
// height, whichever is reached first, centred in the frame. A wall the original dialog could
// have given, drawn "only where the sun shines", keeps the original layout: the style's foot at
// (footX, 0) and the style the frame's gnomon length long.
NodusPlacement NodusPlacementOf(const DialGeometry& geometry);

// The substyle line a thick plate stands on, for any geometry: the original wall's, or on a
// face drawn by projection the line through the style's foot (through the nodus's foot on a
// polar face, none on an equatorial face).
SubstyleLine SubstyleLineOf(const DialGeometry& geometry);
// The same from the nodus the projection placed.
SubstyleLine SubstyleLineOf(const NodusPlacement& nodus);

// Whether the sun, on some day of `sun`'s year and at some hour, stands at least
// kSunAllowanceDeg above both the horizon and the face.
bool SunReachesFace(const FaceOrientation& face, const SolarModel& sun);

// The clock-hour curves by projection over the days firstDay .. lastDay, with their progress
// marks: the nodus's exact shadow at hour angle 15 h + longitude + the zone's terms + the
// equation of time on each day. A curve that leaves the light ends where it does: on the moment
// between two days where the sun stands at the allowance above the horizon or the face.
void ComputeFaceHourCurves(const DialGeometry& geometry, int firstDay, int lastDay,
                           DialDrawing& drawing);

// The whole dial of `geometry` by projection, in the same parts and order per output as the
// original drawing. The working values are left as they started. A face the sun never reaches
// gives a drawing without strokes.
DialDrawing ComputeFaceDrawing(const DialGeometry& geometry, const WorkingValues& start,
                               DrawingOrder order);

}  // namespace meridia
