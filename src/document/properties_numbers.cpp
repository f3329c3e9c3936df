#include "document/properties_numbers.h"

#include "document/angle_texts.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace meridia {

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    // Accumulate the magnitude one past int32's range so that -2147483648 still fits.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLimit) return std::nullopt;
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

double DecimalsToFraction(std::int64_t n) {
    if (n <= 0) return 0.0;
    double divisor = 10.0;
    for (;;) {
        double quotient = static_cast<double>(n) / divisor;
        if (quotient < 1.0) return quotient;
        divisor *= 10.0;
    }
}

std::optional<double> ReadLocationValue(std::string_view degrees, std::string_view decimals) {
    auto whole = ReadWholeNumber(degrees);
    if (!whole) return std::nullopt;
    // Minutes (and seconds) in place of decimal digits, with their marks.
    if (auto minutes = ReadMinutesText(decimals))
        return static_cast<double>(std::llabs(std::int64_t{*whole})) + *minutes;
    auto digits = ReadWholeNumber(decimals);
    if (!digits) return std::nullopt;
    // 64 bits, so that the magnitude of -2147483648 does not overflow.
    std::int64_t wholeMagnitude = std::llabs(std::int64_t{*whole});
    std::int64_t digitsMagnitude = std::llabs(std::int64_t{*digits});
    // Each digit typed is a place after the point, leading zeros too ("05" is .05). Without
    // them this is the very division of DecimalsToFraction, so such values stay bit for bit.
    const std::size_t first = decimals.find_first_of("0123456789");
    double divisor = 1.0;
    for (std::size_t i = first; i < decimals.size(); ++i) divisor *= 10.0;
    const double fraction = digitsMagnitude == 0 ? 0.0 : digitsMagnitude / divisor;
    return fraction + static_cast<double>(wholeMagnitude);
}

std::string FormatResultField(double value) {
    char buffer[400];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    if (error != std::errc{}) return std::string(10, ' ');
    std::string text(buffer, end);
    if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
    return text;
}

std::string WholeNumberText(double value) {
    double whole = std::nearbyint(value);
    if (whole == 0.0) return "0";  // never "-0"
    char buffer[400];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    if (error != std::errc{}) return "0";
    return std::string(buffer, end);
}

}  // namespace meridia
