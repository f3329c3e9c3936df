#include "document/dial_families.h"

#include <cstdio>

#include "text/translate.h"

namespace meridia {

TDialFamilies DialFamilies;

namespace {

// Days in each month of a year without a leap day, and the days before it.
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t more = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
        } else if (c >= 0x80) {
            return false;
        }
        if (text.size() - i <= more) return false;
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

const char* NumeralsName(Numerals numerals) {
    switch (numerals) {
        case Numerals::Arabic:
            return "arabic";
        case Numerals::Roman:
            return "roman";
        case Numerals::RomanIIII:
            return "roman-iiii";
    }
    return "arabic";
}

const char* ColourSchemeName(ColourScheme colours) {
    switch (colours) {
        case ColourScheme::Original:
            return "original";
        case ColourScheme::Black:
            return "black";
        case ColourScheme::Painted:
            return "painted";
    }
    return "original";
}

const char* MottoPlaceName(MottoPlace place) {
    switch (place) {
        case MottoPlace::Top:
            return "top";
        case MottoPlace::Bottom:
            return "bottom";
        case MottoPlace::Arc:
            return "arc";
    }
    return "bottom";
}

std::string MottoProblem(const std::string& motto) {
    if (!IsUtf8(motto)) return Translate("DateLines", "the motto is not UTF-8 text");
    if (motto.size() > kMaxMottoBytes)
        return WithArgument(Translate("DateLines", "the motto is longer than %1 bytes"),
                            std::to_string(kMaxMottoBytes));
    for (char c : motto)
        if (static_cast<unsigned char>(c) < 0x20)
            return Translate("DateLines", "the motto holds a control character (a line break?)");
    return {};
}

namespace {

constexpr const char* kLookFamilyNames[kLookFamilyCount] = {"hour-lines",
                                                            "half-hours",
                                                            "date-curves",
                                                            "intermediate-curves",
                                                            "clock-hours-dec-jun",
                                                            "clock-hours-jun-dec",
                                                            "italian-hours",
                                                            "babylonian-hours",
                                                            "date-lines",
                                                            "numbers",
                                                            "motto",
                                                            "zodiac"};

}  // namespace

const char* LookFamilyName(LookFamily family) {
    auto i = static_cast<std::size_t>(family);
    return i < kLookFamilyCount ? kLookFamilyNames[i] : "";
}

std::optional<LookFamily> LookFamilyNamed(std::string_view name) {
    for (std::size_t i = 0; i < kLookFamilyCount; ++i)
        if (name == kLookFamilyNames[i]) return static_cast<LookFamily>(i);
    return std::nullopt;
}

bool IsTextFamily(LookFamily family) {
    return family == LookFamily::Numbers || family == LookFamily::Motto ||
           family == LookFamily::Zodiac;
}

std::string ColourText(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

std::optional<std::uint32_t> ColourNamed(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : text.substr(1)) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        rgb = rgb << 4 | static_cast<std::uint32_t>(digit);
    }
    return rgb;
}

std::string FamilyLookProblem(LookFamily family, const FamilyLook& look) {
    if (look.ownColour && look.rgb > 0xFFFFFF)
        return Translate("DateLines", "the colour is not a colour of red, green and blue");
    if (look.widthUm == 0) return {};
    if (IsTextFamily(family))
        return WithArgument(Translate("DateLines", "%1 are texts and take no line width"),
                            LookFamilyName(family));
    if (look.widthUm < kMinLineWidthUm || look.widthUm > kMaxLineWidthUm)
        return Translate("DateLines", "a line width must be from 0.13 to 5 mm");
    return {};
}

std::string FontNameProblem(const std::string& name) {
    if (name.empty()) return {};
    if (!IsUtf8(name)) return Translate("DateLines", "the font's name is not UTF-8 text");
    if (name.size() > kMaxFontNameBytes)
        return WithArgument(Translate("DateLines", "the font's name is longer than %1 bytes"),
                            std::to_string(kMaxFontNameBytes));
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return Translate("DateLines", "the font's name holds a control character");
    if (name.front() == ' ' || name.back() == ' ')
        return Translate("DateLines", "the font's name begins or ends with a blank");
    return {};
}

std::vector<OwnDate> SolsticeAndEquinoxDates() {
    return {{3, 20, Translate("DateLines", "March equinox")},
            {6, 21, Translate("DateLines", "June solstice")},
            {9, 22, Translate("DateLines", "September equinox")},
            {12, 21, Translate("DateLines", "December solstice")}};
}

std::string OwnDateProblem(const OwnDate& date) {
    if (date.month < 1 || date.month > 12)
        return WithArgument(Translate("DateLines", "there is no month %1 (1 to 12)"),
                            std::to_string(date.month));
    int days = date.month == 2 ? 29 : kMonthDays[date.month - 1];
    if (date.day < 1 || date.day > days)
        return WithArgument(WithArgument(Translate("DateLines", "there is no day %1 in month %2"),
                                         std::to_string(date.day)),
                            std::to_string(date.month));
    if (!IsUtf8(date.label)) return Translate("DateLines", "the label is not UTF-8 text");
    if (date.label.size() > kMaxLabelBytes)
        return WithArgument(Translate("DateLines", "the label is longer than %1 bytes"),
                            std::to_string(kMaxLabelBytes));
    return {};
}

std::string OwnDateText(const OwnDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d", date.month, date.day);
    return text;
}

double OwnDateDay(const OwnDate& date) {
    int before = 0;
    for (int m = 1; m < date.month; ++m) before += kMonthDays[m - 1];
    if (date.month == 2 && date.day == 29) return before + 28.5;
    return before + date.day;
}

}  // namespace meridia
