// The line families drawn after the original dial's parts: Italian hours (hours since sunset,
// 13..23), Babylonian hours (hours since sunrise, 1..11), each a straight line between the
// solstices where the sun lights the face, numbered at one end; and the user's own date lines,
// each the date curve of its date's declination in the design's sun model, labelled where it
// leaves the dial; the signs of the zodiac; then the motto. None of them changes the drawing's
// working values.
#pragma once

#include "output/drawing.h"

namespace meridia {

struct DialGeometry;
struct DialDrawing;

// The families the geometry's options choose, each as its own part, appended in that order.
void ComputeLineFamilies(const DialGeometry& geometry, DialDrawing& drawing);

// The lines of one family, hours 13..23 (Italian) or 1..11 (Babylonian): each lit stretch
// between the solstices' declinations of the geometry's sun model as one straight segment
// clipped to the frame, with the line's number at its summer end (Italian) or its winter end
// (Babylonian), or where the sun does not reach that end, at the drawn end nearest it. A line
// the sun never draws on the face is left out.
// The month position of each curve with the sign the sun enters there rising, and falling
// (placed at the curve's left and right ends).
struct ZodiacCurve {
    int position;
    const char* rising;
    const char* falling;
};
inline constexpr ZodiacCurve kZodiacCurves[] = {
    {10, "\u2651", "\u2651"},  // Capricorn, at the December solstice
    {9, "\u2652", "\u2650"},   // Aquarius; Sagittarius
    {8, "\u2653", "\u264F"},   // Pisces; Scorpio
    {1, "\u2648", "\u264E"},   // Aries; Libra, at the equinoxes
    {2, "\u2649", "\u264D"},   // Taurus; Virgo
    {3, "\u264A", "\u264C"},   // Gemini; Leo
    {4, "\u264B", "\u264B"},   // Cancer, at the June solstice
};

void ComputeHorizonHours(const DialGeometry& geometry, StrokeKind family, DialDrawing& drawing);

// The user's date lines, each traced as a date curve (two strokes, one per half) with its label
// at the end of the first half that has one.
void ComputeOwnDateLines(const DialGeometry& geometry, DialDrawing& drawing);

// The motto's place, in heights of the frame: the top of its box below the top edge, and
// above the bottom edge; the arc's letters one this far apart.
inline constexpr double kMottoTop = 0.03;
inline constexpr double kMottoBottom = 0.05;
inline constexpr double kMottoLetterAdvance = 0.022;

// The motto as centred texts: one along the top or the bottom edge, or one a letter along the
// arc about the foot through the middle of the bottom edge.
void ComputeMotto(const DialGeometry& geometry, DialDrawing& drawing);

// The signs of the zodiac, each the Unicode symbol (U+2648 Aries .. U+2653 Pisces) at the end
// of its month curve: the signs the sun enters as its declination rises (Capricorn to Cancer)
// where the curve leaves the dial on the left, those it enters as it falls (Cancer to
// Capricorn) on the right; the curves at the solstices carry their one sign at both ends.
void ComputeZodiacSigns(const DialGeometry& geometry, DialDrawing& drawing);

// The sun's declination in degrees on a date line's day (OwnDateDay): the model's for a whole
// day, the mean of the two days' either side of a half.
double OwnDateDeclination(const DialGeometry& geometry, double day);

// Whether the morning half of the dial lies right of the substyle line (SubstyleLineOf's
// `across` side): the half where the shadow falls before noon. On a wall facing the equator in
// the north it is the left half, in the south the right one; on a wall facing the pole, the
// half after midnight. False where there is no substyle.
bool MorningOnTheRight(const DialGeometry& geometry);

}  // namespace meridia
