// The AutoCAD Color Index: the 255 colours a DXF entity or layer names by number (group 62),
// and the one nearest to a colour of red, green and blue, for the readers that know no true
// colour (group 420).
#pragma once

#include <cstdint>

namespace meridia {

// The index of 1..255 whose colour is nearest to `rgb` (0xRRGGBB) in red, green and blue; black
// and white are 7, which the readers draw in the colour that shows on their background.
int NearestAciColour(std::uint32_t rgb);

// The colour of index 0..255 as 0xRRGGBB (0 and 7 as white, as the palette lists them).
std::uint32_t AciRgb(int index);

}  // namespace meridia
