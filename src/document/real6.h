// The 6-byte real of the .sol format: conversions to and from the native double, and a field type.
// RealToReal6 throws Real6OverflowError for magnitudes of 2^127 and above, infinities and NaN.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace meridia {

using Real6Bytes = std::array<std::uint8_t, 6>;

class Real6OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Value of the six bytes b0..b5 (exponent byte first, sign in bit 7 of b5).
double Real6ToReal(const Real6Bytes& bytes);

// Nearest 6-byte real (39-bit fraction, ties away from zero); tiny magnitudes become 0.
Real6Bytes RealToReal6(double value);

// The value rounded to the precision of a 6-byte real, as storing and reloading it would give;
// infinities, NaN and magnitudes too large to store pass through unchanged. Never throws.
double RoundToReal6(double value);

// A record field holding a 6-byte real; reads and writes convert on every access.
struct Real6 {
    Real6Bytes bytes{};

    operator double() const { return Real6ToReal(bytes); }
    Real6& operator=(double value) {
        bytes = RealToReal6(value);
        return *this;
    }
};
static_assert(sizeof(Real6) == 6 && alignof(Real6) == 1);

}  // namespace meridia
