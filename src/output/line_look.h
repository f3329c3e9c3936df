// The look of a stroke on each device: the screen's pen width and colour, the printer's pen
// width (the printer's colour stays black) and the DXF polyline's thickness.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "output/canvas.h"
#include "output/drawing.h"

namespace meridia {

enum class PenColour {
    Black,
    Red,
    Blue,
    Green,
    White,
    Purple,
    Orange,
    Teal,
    Firebrick,  // the painted dial's palette from here on
    SteelBlue,
    DarkGreen,
    Olive,
    Goldenrod,
    Chocolate,
    Navy,
};

Rgb ToRgb(PenColour colour);

// The substyle axis and the foot cross keep the pen their part of the dial was given
// (look.own true); every other stroke sets its own.
struct LineLook {
    bool own = false;
    int screenWidth = 1;
    PenColour screenColour = PenColour::Black;
    int printerWidth = 1;
    bool thick = false;
    // A colour the user gave the stroke's family: it wins over screenColour on every device,
    // the printer's included.
    std::optional<Rgb> userColour;
    // A width the user gave the family, in drawing units (0: none): the screen's and the
    // printer's widths are then this, rounded, never below 1.
    double userWidthUnits = 0;
};

// The look of a stroke in the colours of `colours`: the original dial's, everything black, or
// the painted palette; the widths are the same in all three.
LineLook LineLookOf(const Stroke& stroke, ColourScheme colours = ColourScheme::Original);
// The same in a drawing's style: its preset, then each family's own colour and width (a width
// in mm turned into the drawing's units, when it knows its millimetres).
LineLook LineLookOf(const Stroke& stroke, const DrawingStyle& style);

// The family whose look a stroke takes; none for the gnomon's marks.
std::optional<LookFamily> LookFamilyOf(const Stroke& stroke);
// The family of a text written in the look of `kind` (the families' numbers and labels).
std::optional<LookFamily> TextFamilyOf(StrokeKind kind);

// The colour a family has on the screen in `colours` before the user changes it.
Rgb PresetColourOf(LookFamily family, ColourScheme colours);

Rgb RgbOf(std::uint32_t rgb);
std::uint32_t PackedRgb(Rgb rgb);

// The hour numbers' colour on the screen in a drawing's style: the user's, or the preset's.
Rgb NumberRgbOf(const DrawingStyle& style);

// The colour of the hour numbers in `colours` (black but for the painted palette).
PenColour NumberColourOf(ColourScheme colours);

}  // namespace meridia
