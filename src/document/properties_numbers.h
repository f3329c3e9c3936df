// How the properties dialog reads and writes numbers: whole numbers typed in its edits, the
// decimals edit of a location value, and the texts of its three result fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace meridia {

// A whole number as typed: leading blanks, an optional sign, at least one decimal digit and
// nothing after. Empty when the text is not such a number or does not fit 32 bits.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

// A whole number n >= 0 as the digits after a decimal point: n divided by the first power of ten
// that brings it below 1 (45 -> 0.45, 40 -> 0.4, 125 -> 0.125, 0 -> 0).
double DecimalsToFraction(std::int64_t n);

// A location value in degrees from its whole-degrees and decimals texts, signs ignored; the
// decimal digits as written ("7", "05" is 7.05). The decimals text may instead hold minutes and
// seconds with their marks ("25'", "25'30\"", ReadMinutesText). Empty when either text is
// neither.
std::optional<double> ReadLocationValue(std::string_view degrees, std::string_view decimals);

// A result field's text: right-aligned in 10 characters with 4 decimals and a point, whatever the
// locale ("   44.6000"). Longer values widen the text.
std::string FormatResultField(double value);

// A record's real shown in a whole-number edit: rounded to the nearest whole number, ties to
// even, all digits written out ("100", "-3").
std::string WholeNumberText(double value);

}  // namespace meridia
