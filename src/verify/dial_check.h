// The check of a dial drawing against the sky: every vertex of every stroke is taken back
// through the nodus to the sun that would put the shadow there (verify/shadow_model.h), and
// that sun is compared with what the stroke stands for: an hour line with its hour angle, a date
// curve with its declination, a clock-hour curve with its clock time on the day of that
// declination, an hour number with the hour of its line. Errors in degrees (hour angle,
// declination), minutes of time, and millimetres on the face at 1:1.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "astro/solar_model.h"
#include "layout/dial_design.h"
#include "layout/working_values.h"
#include "output/drawing.h"
#include "verify/shadow_model.h"

namespace meridia::verify {

// The clock a design's clock-hour curves keep: hour angle of clock hour h (hours from noon) on a
// day of equation of time e minutes, 15 h + longitude + offset + e / 4 degrees.
struct DialClock {
    const SolarModel* sun = &FitsSolarModel();
    double longitude = 0;        // degrees east
    double hourAngleOffset = 0;  // degrees, the zone's
    double HourAngle(double h, double equationOfTime) const {
        return 15 * h + longitude + hourAngleOffset + equationOfTime / 4;
    }
};

// How a drawing lies on the face: its units to millimetres (the drawing's origin is the face's).
struct DrawingOnFace {
    double mmPerUnit = 1;
    int hourNumberOffset = 2;  // hours the numbers read past the solar hour of their line
    // The drawing rectangle, drawing units, whose edges clipping puts points on; 0 takes the
    // extent of the drawing's points.
    double width = 0;
    double height = 0;
    // A gnomon plate of some thickness (mm, 0: none) standing on the substyle line through
    // `substyleFoot` (mm), `across` the unit vector towards its right half: each half of the
    // drawing is the shadow of the plate's edge on its side, half the thickness across from
    // the model's nodus.
    double styleThicknessMm = 0;
    FacePoint substyleFoot;
    FacePoint across;
};

// Where the model's nodus casts what the plate of `placement` casts at `at` (mm): the point moved
// back half the thickness across the substyle, towards it (the point itself for a thin style).
FacePoint ThroughThePlatesEdge(const DrawingOnFace& placement, FacePoint at);

// The largest errors the check lets pass. The hour lines and date curves are exact to 1e-8
// degrees; the clock-hour curves step along a date curve's tangent for the equation of time,
// which leaves up to about 0.15 min and 0.7 mm on an ordinary dial. An hour line turned by 0.05
// degrees, a clock-hour curve shifted by half a minute, a mirrored drawing or a wrong hour
// number are all past them.
struct CheckTolerances {
    double hourLineDeg = 0.001;      // hour angle, hour lines and hour numbers
    double dateCurveDeg = 0.001;     // sun declination
    double clockHourCurveMin = 0.2;  // minutes of time
    double worstMm = 1.0;            // on the face at 1:1
};
inline constexpr CheckTolerances kCheckTolerances{};

enum class CheckedKind { HourLine, HourNumber, DateCurve, ClockHourCurve };
// "hour line", "hour number", "date curve", "clock-hour curve" (English: the JSON's; the report's
// text translates them).
const char* CheckedKindName(CheckedKind kind);

// The worst error of one kind and where it occurs.
struct WorstError {
    std::size_t strokes = 0;   // strokes (or numbers) checked
    std::size_t vertices = 0;  // points checked
    double value = 0;          // degrees or minutes, as the kind counts
    double mm = 0;             // the largest distance on the face, mm
    double hour = 0;           // of the stroke where `value` occurs, hours from noon
    double monthPosition = 0;  // of the date curve where it occurs
    FacePoint at;              // the vertex, mm, x right and y up from the frame's bottom-left
};

// A stroke no point of which is ever in the sun: below the horizon or behind the face on every
// day it stands for (every day of the year for a solar hour line).
struct UnlitStroke {
    CheckedKind kind = CheckedKind::HourLine;
    double hour = 0;           // hours from noon
    double monthPosition = 0;  // date curves
};

struct CheckReport {
    WorstError hourLines;        // degrees of hour angle
    WorstError hourNumbers;      // degrees of hour angle
    WorstError dateCurves;       // degrees of declination
    WorstError clockHourCurves;  // minutes of time
    // The largest distance of any vertex from where it belongs, mm, and where (in the frame of
    // WorstError::at).
    double worstMm = 0;
    CheckedKind worstMmKind = CheckedKind::HourLine;
    FacePoint worstMmAt;
    std::vector<UnlitStroke> neverSunlit;

    bool Passes(const CheckTolerances& tolerances = kCheckTolerances) const;
};

// Checks `drawing` laid on the face of `model`, for the sun and clock of `clock`.
CheckReport CheckDrawing(const ShadowModel& model, const DialClock& clock,
                         const DrawingOnFace& placement, const Drawing& drawing);

// The model of a design's vertical wall: facing 180 - declination degrees, the nodus at the tip
// of a polar style of `gnomonLengthMm` from the foot at (footXmm, 0), pointing to the celestial
// pole on the face's side.
ShadowModel ShadowModelOf(const DialWall& wall, double footXmm, double gnomonLengthMm);
DialClock DialClockOf(const DialDesign& design);

// A design drawn at its real size, as the full-size outputs draw it, and its model.
struct DesignOnFace {
    ShadowModel model;
    DialClock clock;
    DrawingOnFace placement;
    Drawing drawing;
    FacePoint styleFoot;  // where the style meets the face, mm
};
// Throws fullsize::FullSizeError when the design has no real size or no gnomon.
DesignOnFace DrawDesignOnFace(const DialDesign& design, const WorkingValues& start);

// The check of a design at its real size.
CheckReport CheckDesign(const DialDesign& design, const WorkingValues& start);

// "Checked: hour lines 0.0001°, date curves 0.001°, clock-hour curves 0.01 min, worst 0.01 mm"
// in the program's English (translated where shown).
std::string CheckedLine(const CheckReport& report);

}  // namespace meridia::verify
