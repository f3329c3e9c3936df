// The texts of a location picked on the map: what its two edit boxes and its east/west letter
// show, and the whole-degrees and decimals texts handed to the properties dialog.
#pragma once

#include <string>
#include <string_view>

#include "document/properties_model.h"

namespace meridia {

// Degrees as fixed-point text with two decimals, right-aligned in 8 characters, with a minus
// sign when negative and a point whatever the locale ("   40.00", "   -2.60").
std::string MapCoordinateText(double degrees);

// "E" for a longitude of 0 or more, otherwise `westLetter`.
std::string LongitudeLetter(double longitude, std::string_view westLetter);

// A location value as the dialog's whole-degrees and decimals edits take it, rounded to two
// decimals like MapCoordinateText. The decimals are written so that the dialog, and earlier
// versions of it too, read them back as the value's two decimals: ".47" as "47", ".40" as "40",
// ".10" as "10", ".00" as "0". Earlier versions read a leading zero as nothing ("05" as .5), so
// ".01" to ".09" are rounded to the nearest tenth they read alike, ".00" (written "0") or ".10"
// (written "10"), ".05" going to the even tenth, ".00".
struct LocationTexts {
    std::string degrees;
    std::string decimals;
};
LocationTexts LocationTextsOf(double degrees);

// OK of the map picker: the picked latitude and longitude (degrees, east positive) into the
// model's latitude and longitude edits and its E/W choice; nothing else of the model changes.
void HandOverLocation(TPropertiesModel& model, double latitude, double longitude);

}  // namespace meridia
