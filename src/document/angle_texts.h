// Angles and sizes as people type them: degrees, minutes and seconds ("40°25′", "40 25",
// "40d25m30s", with a hemisphere letter or a sign), a pair of them for a place, and sizes in
// centimetres, millimetres, metres or inches. The values are worked out exactly from the
// figures typed (degrees + minutes / 60 + seconds / 3600); nothing is rounded on the way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace meridia {

struct AngleText {
    int degrees = 0;
    int minutes = 0;
    std::string seconds;   // the digits typed ("30", "30.5"), empty for none
    std::string fraction;  // decimal degrees: the digits after the point ("4167"), or empty
    bool negative = false;
    char hemisphere = 0;  // 'N', 'S', 'E', 'W' as typed, or 0
    bool marked = false;  // a degree mark or minutes were typed, not a bare number

    // Degrees, negative to the south and west (and for a minus sign).
    double Value() const;
    // The decimals edit's text: minutes and seconds ("25'", "25'30\"", "0" for none), or the
    // digits of decimal degrees. Empty for decimal digits with a leading zero: the decimals edit
    // reads them as typed, but earlier versions of the program read "05" as .5, and a document
    // must mean the same to them.
    std::optional<std::string> MinutesText() const;
};

// One angle: "40°25′", "40°25'30\"", "40 25", "40 25 30", "40d25m", "40d25m30s", "-3 42",
// "3°42′W", also whole or decimal degrees ("40", "40.5"). Minutes below 60, seconds below 60.
// Empty for anything else.
std::optional<AngleText> ReadAngleText(std::string_view text);

// A place: latitude and longitude, in that order, each as ReadAngleText reads it, apart by a
// comma, a semicolon or the latitude's hemisphere letter ("40°25′N 3°42′W", "40 25, -3 42").
// Empty when the text is not two angles, when the first names E or W or the second N or S.
std::optional<std::pair<AngleText, AngleText>> ReadPlaceText(std::string_view text);

// The minutes form of a location's decimals edit: minutes and a minute mark, then optionally
// seconds and a seconds mark ("25'", "05'", "25'30", "25'30.5\""; ′ and ″ as well). Empty for
// anything else, the plain decimal digits included.
std::optional<double> ReadMinutesText(std::string_view text);

// A size in centimetres from a number (a point or a comma for the decimals) and a unit: "cm",
// "mm", "m", "in" or '"'. Empty without a unit, or for a text that is no such size.
std::optional<double> ReadSizeWithUnit(std::string_view text);

}  // namespace meridia
