/*
 * Works out where a gnomon stands on the dial and how large it is, and puts that into sentences
 * for the person who mounts it. ComputeMountingValues fills a MountingValues from the dial's size
 * and angles; MakeGnomonPlate and MountingText both read that structure, so the plate and the
 * instructions carry the same measures. A dial marked as projected gets its own set of sentences,
 * chosen by GnomonBuildOf. Each sentence is translated first and has its numbers filled in
 * afterwards, so the lookup sees the source text with its markers intact.
 */
#include "fullsize/gnomon_plate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "text/translate.h"

namespace meridia::fullsize {

// Sizes come in as centimetres and both angles as radians; the result holds millimetres and
// degrees. The fields not assigned here, such as projected and styleThicknessMm, keep the defaults
// of MountingValues.
MountingValues ComputeMountingValues(double widthCm, double heightCm, double latitude,
                                     double styleAngle, double substyleAngle) {
    MountingValues v;
    v.dialWidthMm = widthCm * 10;
    v.dialHeightMm = heightCm * 10;
    // The foot is the middle of the top edge: a dial 60 cm wide has it at (300, 0).
    v.foot = {v.dialWidthMm / 2, 0};
    v.gnomonLengthMm = DrawnGnomonLength(v.dialHeightMm, latitude);
    v.styleAngleDeg = RadToDeg(styleAngle);
    v.substyleAngleDeg = RadToDeg(substyleAngle);
    // The style is the hypotenuse of a right triangle standing on the substyle: 200 mm at 40
    // degrees gives a wall leg of 153.2 mm and a height of 128.6 mm. The cosine and sine take the
    // radian parameters, not the degree fields just stored. With a substyle 100 mm long turned 30
    // degrees from a foot at (300, 0), the perpendicular foot falls at (250, 86.6).
    v.substyleLengthMm = v.gnomonLengthMm * std::cos(styleAngle);
    v.rodLengthMm = v.gnomonLengthMm * std::sin(styleAngle);
    // The substyle leaves the foot downwards, turned towards the left by a positive angle, as
    // the drawing lays it out.
    v.perpendicularFoot = {v.foot.x - v.substyleLengthMm * std::sin(substyleAngle),
                           v.foot.y + v.substyleLengthMm * std::cos(substyleAngle)};
    return v;
}

std::vector<PointMm> GnomonPlate::TabOutline() const {
    // A strip as deep as tabDepthMm, its ends cut at 45 degrees so it folds cleanly.
    double inset = std::min(tabDepthMm, wallLegMm / 4);
    // The fold lies along the wall leg, at the far end of the perpendicular leg. On a short leg
    // the quarter limits the inset, so the ends cannot meet: a 20 mm leg with a 10 mm tab is inset
    // by 5 mm and keeps an outer edge of 10 mm.
    double y = perpendicularLegMm;
    return {{0, y}, {inset, y + tabDepthMm}, {wallLegMm - inset, y + tabDepthMm}, {wallLegMm, y}};
}

GnomonPlate MakeGnomonPlate(const MountingValues& values) {
    GnomonPlate plate;
    plate.hypotenuseMm = values.gnomonLengthMm;
    plate.wallLegMm = values.substyleLengthMm;
    plate.perpendicularLegMm = values.rodLengthMm;
    plate.styleAngleDeg = values.styleAngleDeg;
    // The tab is 15% of the wall leg within limits: a 100 mm leg gets 15 mm, a 40 mm leg the
    // minimum of 10 mm, a 300 mm leg the maximum of 30 mm.
    plate.tabDepthMm = std::clamp(values.substyleLengthMm * 0.15, 10.0, 30.0);
    plate.thicknessMm = values.styleThicknessMm;
    return plate;
}

// Rounds to a tenth, so 153.209 becomes "153.2 mm"; snprintf cuts a text too long for the buffer
// instead of writing past it.
std::string FormatMm(double mm) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f mm", mm);
    return text;
}

std::string FormatDegrees(double degrees) {
    // A value that rounds to nothing is 0.00, whichever side of zero it lay ("-0.00" said a
    // side that is not there).
    if (std::fabs(degrees) < 0.005) degrees = 0;
    char text[48];
    std::snprintf(text, sizeof text, "%.2f\u00b0", degrees);
    return text;
}

// The limits match the two decimals of FormatDegrees: an angle printed as 0.00 is also called
// straight down, not left or right. A positive angle means left, the same sign rule
// ComputeMountingValues uses for the perpendicular foot.
std::string SubstyleSide(double substyleAngleDeg) {
    // The texts are translated through the program's language (context "FullSizeTemplate").
    // Half a turn either way is the same line, straight up: a horizontal dial's, for one.
    return std::fabs(substyleAngleDeg) < 0.005
               ? Translate("FullSizeTemplate", "straight down (the vertical)")
           : std::fabs(substyleAngleDeg) > 179.995
               ? Translate("FullSizeTemplate", "straight up (the vertical)")
           : substyleAngleDeg > 0 ? Translate("FullSizeTemplate", "to the left of the vertical")
                                  : Translate("FullSizeTemplate", "to the right of the vertical");
}

std::string ThickPlateText(const MountingValues& v) {
    std::string text = Translate(
        "FullSizeTemplate",
        "Plate %1 thick: stand it centred on the substyle line, its faces on the two dash-dot "
        "lines beside it. Seen facing the wall, the edge of its left face casts the shadow that "
        "reads the left half of the dial (the morning on a wall facing south), the edge of its "
        "right face the right half; the two lines along the substyle stand %1 apart.");
    return WithArgument(text, FormatMm(v.styleThicknessMm));
}

// The missing substyle is tested first, so substyleBothWays matters only when there is a line. A
// style square to the face projects to a point and needs a rod; one parallel to the face never
// meets it, so it has no foot for a triangle's corner.
GnomonBuild GnomonBuildOf(const MountingValues& v) {
    if (!v.hasSubstyle) return GnomonBuild::SquareRod;
    if (v.substyleBothWays) return GnomonBuild::ParallelPlate;
    return GnomonBuild::TrianglePlate;
}

namespace {

// The mounting text of a dial drawn by projection: where the style's foot and the nodus's foot
// are, and what stands on them.
std::vector<std::string> ProjectedMountingText(const MountingValues& v) {
    // The values are listed in the order of the markers %1, %2 and so on, and filled in one at a
    // time.
    auto filled = [](const char* source, std::initializer_list<std::string> values) {
        std::string text = Translate("FullSizeTemplate", source);
        for (const std::string& value : values) text = WithArgument(text, value);
        return text;
    };
    const bool onTheDial =
        v.foot.x >= 0 && v.foot.x <= v.dialWidthMm && v.foot.y >= 0 && v.foot.y <= v.dialHeightMm;
    std::vector<std::string> lines;
    // This sentence comes first for every build, because the rod's instructions refer back to its
    // point.
    lines.push_back(filled(Translatable("FullSizeTemplate",
                                        "Nodus (the style's tip): %1 above the face, over the "
                                        "point %2 from the dial's left edge and %3 from its top "
                                        "edge."),
                           {FormatMm(v.rodLengthMm), FormatMm(v.perpendicularFoot.x),
                            FormatMm(v.perpendicularFoot.y)}));
    switch (GnomonBuildOf(v)) {
        case GnomonBuild::SquareRod:
            lines.push_back(filled(Translatable("FullSizeTemplate",
                                                "Equatorial face: the style stands square to the "
                                                "face. Set a rod square to the face at that point, "
                                                "its tip %1 from the face."),
                                   {FormatMm(v.rodLengthMm)}));
            break;
        case GnomonBuild::ParallelPlate:
            // No foot is given here; the one distance holds along the whole edge, since the style
            // runs parallel to the face.
            lines.push_back(filled(
                Translatable("FullSizeTemplate",
                             "Polar face: the style is parallel to the face, along the substyle "
                             "line (%1 from the face's vertical). Set a plate or rod parallel to "
                             "the face over that line, its edge %2 from the face."),
                {FormatDegrees(v.substyleAngleDeg), FormatMm(v.rodLengthMm)}));
            break;
        case GnomonBuild::TrianglePlate:
            // Marker %3 stands for a whole optional phrase. A foot on the dial passes an empty
            // string for it, so the angle still lands in %4; the phrase brings its own leading
            // space.
            lines.push_back(filled(
                Translatable("FullSizeTemplate",
                             "Style foot: %1 from the dial's left edge, %2 from its top edge%3; "
                             "the substyle line runs from it through the nodus's foot, %4 from "
                             "the face's vertical."),
                {FormatMm(v.foot.x), FormatMm(v.foot.y),
                 onTheDial ? std::string()
                           : Translate("FullSizeTemplate", " (beyond the dial's edge)"),
                 FormatDegrees(v.substyleAngleDeg)}));
            lines.push_back(filled(Translatable("FullSizeTemplate",
                                                "Style angle (between the style and the face): "
                                                "%1; style length from the foot to the nodus: %2."),
                                   {FormatDegrees(v.styleAngleDeg), FormatMm(v.gnomonLengthMm)}));
            lines.push_back(filled(
                Translatable("FullSizeTemplate",
                             "Or a rod square to the face at the nodus's foot, its tip %1 from "
                             "the face."),
                {FormatMm(v.rodLengthMm)}));
            break;
    }
    return lines;
}

}  // namespace

std::vector<std::string> MountingText(const MountingValues& v) {
    if (v.projected) {
        std::vector<std::string> lines = ProjectedMountingText(v);
        if (v.styleThicknessMm > 0) lines.push_back(ThickPlateText(v));
        return lines;
    }
    // The sentence gives the angle without its sign and lets the words of SubstyleSide tell the
    // direction.
    double substyle = std::fabs(v.substyleAngleDeg);
    std::string side = SubstyleSide(v.substyleAngleDeg);
    auto filled = [](const char* source, std::initializer_list<std::string> values) {
        std::string text = Translate("FullSizeTemplate", source);
        for (const std::string& value : values) text = WithArgument(text, value);
        return text;
    };
    std::vector<std::string> lines = {
        filled(Translatable(
                   "FullSizeTemplate",
                   "Gnomon foot: %1 from the dial's left edge, %2 from its top edge (the middle of "
                   "the top edge)."),
               {FormatMm(v.foot.x), FormatMm(v.foot.y)}),
        filled(Translatable(
                   "FullSizeTemplate",
                   "Substyle line: from the foot downwards at %1 %2 (as drawn on the template)."),
               {FormatDegrees(substyle), side}),
        filled(Translatable("FullSizeTemplate",
                            "Style angle (between the gnomon's edge and the wall): %1."),
               {FormatDegrees(v.styleAngleDeg)}),
        filled(Translatable("FullSizeTemplate",
                            "Gnomon length for this drawing, from the foot to the tip: %1."),
               {FormatMm(v.gnomonLengthMm)}),
        filled(Translatable(
                   "FullSizeTemplate",
                   "Plate: set its wall leg (%1) on the substyle line with its sharp corner on the "
                   "foot, and stand it square to the wall."),
               {FormatMm(v.substyleLengthMm)}),
        filled(
            Translatable(
                "FullSizeTemplate",
                "Rod instead of a plate: at the perpendicular foot, %1 from the left edge and %2 "
                "from the top edge, a rod square to the wall with its tip %3 from the wall."),
            {FormatMm(v.perpendicularFoot.x), FormatMm(v.perpendicularFoot.y),
             FormatMm(v.rodLengthMm)}),
        filled(
            Translatable(
                "FullSizeTemplate",
                "Before fixing: check the wall's declination with Utilities Extra! > Declination "
                "NOT at mid-day (the shadow of a plumb line at a known clock time) and compare it "
                "with the design."),
            {}),
    };
    // Position 5 puts the thickness right after the plate's sentence and before the rod's, so
    // adding or moving a sentence above it means changing this number.
    if (v.styleThicknessMm > 0) lines.insert(lines.begin() + 5, ThickPlateText(v));
    return lines;
}

}  // namespace meridia::fullsize
