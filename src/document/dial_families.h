// The line families and looks a dial record has no room for: Italian and Babylonian hours and
// date lines of the user's own. They travel in an optional trailer after the record's 464
// bytes (document/dial_trailer.h); a document without them is the record alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meridia {

// A date line of the user's: a calendar date (29 February allowed) and its label (UTF-8; an
// empty label is written as the date).
struct OwnDate {
    int month = 1;  // 1..12
    int day = 1;    // 1..the month's length
    std::string label;

    bool operator==(const OwnDate&) const = default;
};

inline constexpr std::size_t kMaxOwnDates = 32;
inline constexpr double kMaxStyleThicknessMm = 100;
inline constexpr int kMinNumberSize = 50;
inline constexpr int kMaxNumberSize = 300;
inline constexpr std::size_t kMaxLabelBytes = 120;

// How the hour numbers are written: 1, 2, ... or I, II, ... with four as IV or IIII.
enum class Numerals : unsigned char { Arabic = 0, Roman = 1, RomanIIII = 2 };

// The colours of the lines and texts: the original dial's, all black (a print for stone
// carving), or a palette for painting.
enum class ColourScheme : unsigned char { Original = 0, Black = 1, Painted = 2 };

// Where the motto stands: centred along the top or the bottom edge, or letter by letter along
// an arc about the gnomon's foot near the bottom.
enum class MottoPlace : unsigned char { Top = 0, Bottom = 1, Arc = 2 };

inline constexpr std::size_t kMaxMottoBytes = 200;

// The families whose colour and line width the user may choose, in the order the properties
// page lists them. The texts' families (numbers, motto, zodiac) take a colour only.
enum class LookFamily : unsigned char {
    HourLines = 0,           // whole hours
    HalfHours = 1,           // the hour lines' subdivisions
    DateCurves = 2,          // the month curves
    IntermediateCurves = 3,  // the date curves between the months
    ClockHoursDecemberToJune = 4,
    ClockHoursJuneToDecember = 5,
    ItalianHours = 6,
    BabylonianHours = 7,
    DateLines = 8,  // the user's own dates
    Numbers = 9,    // the hour numbers
    Motto = 10,
    Zodiac = 11,
};
inline constexpr std::size_t kLookFamilyCount = 12;

// Line widths on paper a family may be given, in micrometres: 0.13 to 5 mm.
inline constexpr int kMinLineWidthUm = 130;
inline constexpr int kMaxLineWidthUm = 5000;
// The longest font name a document keeps, in bytes of UTF-8.
inline constexpr std::size_t kMaxFontNameBytes = 64;

// A family's own look where the user gave one; what is not given comes from the colours'
// preset and the program's widths.
struct FamilyLook {
    bool ownColour = false;
    std::uint32_t rgb = 0;  // 0xRRGGBB when ownColour
    int widthUm = 0;        // 0: the program's width; else kMinLineWidthUm..kMaxLineWidthUm

    bool operator==(const FamilyLook&) const = default;
};

using FamilyLooks = std::array<FamilyLook, kLookFamilyCount>;

struct TDialFamilies {
    bool italianHours = false;     // hours since sunset, 13..23
    bool babylonianHours = false;  // hours since sunrise, 1..11
    std::vector<OwnDate> dates;
    Numerals numerals = Numerals::Arabic;
    ColourScheme colours = ColourScheme::Original;
    // The thickness of the gnomon's plate, mm, 0..kMaxStyleThicknessMm in whole micrometres; 0 is
    // a style of no thickness, the original dial.
    double styleThicknessMm = 0;
    std::string motto;  // UTF-8, up to kMaxMottoBytes; empty: none
    MottoPlace mottoPlace = MottoPlace::Bottom;
    bool zodiac = false;  // the signs of the zodiac at the month curves
    // The hour numbers' size, percent of the original's, kMinNumberSize..kMaxNumberSize.
    int numberSizePercent = 100;
    // Each family's own colour and width, indexed by LookFamily.
    FamilyLooks looks{};
    // The font family of the dial's texts (hour numbers, the families' numbers and labels, the
    // motto); empty: the program's own.
    std::string textFont;

    bool operator==(const TDialFamilies&) const = default;
};

// "arabic", "roman", "roman-iiii"; "original", "black", "painted".
const char* NumeralsName(Numerals numerals);
const char* ColourSchemeName(ColourScheme colours);
// "top", "bottom", "arc".
const char* MottoPlaceName(MottoPlace place);

// "hour-lines", "half-hours", "date-curves", "intermediate-curves", "clock-hours-dec-jun",
// "clock-hours-jun-dec", "italian-hours", "babylonian-hours", "date-lines", "numbers", "motto",
// "zodiac"; and back, nothing for a name that is none of them.
const char* LookFamilyName(LookFamily family);
std::optional<LookFamily> LookFamilyNamed(std::string_view name);
// Whether the family is texts only, without lines to give a width.
bool IsTextFamily(LookFamily family);
inline const FamilyLook& LookOf(const FamilyLooks& looks, LookFamily family) {
    return looks[static_cast<std::size_t>(family)];
}
inline FamilyLook& LookOf(FamilyLooks& looks, LookFamily family) {
    return looks[static_cast<std::size_t>(family)];
}

// "#rrggbb" of a colour, and the colour of "#RRGGBB" (either case; nothing for anything else).
std::string ColourText(std::uint32_t rgb);
std::optional<std::uint32_t> ColourNamed(std::string_view text);

// Why a look cannot be a family's (a width out of its range, a width on a text family), and
// why a name cannot be the texts' font, in the user's language; empty when they can.
std::string FamilyLookProblem(LookFamily family, const FamilyLook& look);
std::string FontNameProblem(const std::string& name);

// Why a text cannot be the motto, in the user's language; empty when it can.
std::string MottoProblem(const std::string& motto);

// Whether the families are those of a document without the trailer.
inline bool IsDefaultFamilies(const TDialFamilies& families) {
    return families == TDialFamilies{};
}

// The solstices and equinoxes as date lines.
std::vector<OwnDate> SolsticeAndEquinoxDates();

// Why a date cannot be a date line, in the user's language; empty when it can.
std::string OwnDateProblem(const OwnDate& date);

// Whether `text` is UTF-8: each lead byte followed by as many continuation bytes as it says.
bool IsUtf8(std::string_view text);

// The date as "MM-DD".
std::string OwnDateText(const OwnDate& date);

// The day number of the date in a year without a leap day (1 = 1 January, 365 = 31 December);
// 29 February lies halfway between 28 February and 1 March (59.5). The date must be valid.
double OwnDateDay(const OwnDate& date);

// The families of the open document, beside DialData: what its file held after the record.
extern TDialFamilies DialFamilies;

}  // namespace meridia
