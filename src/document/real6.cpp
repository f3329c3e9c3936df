#include "document/real6.h"

#include <cmath>

namespace meridia {

double Real6ToReal(const Real6Bytes& b) {
    if (b[0] == 0) return 0.0;
    std::uint64_t fraction = std::uint64_t{b[1]} | std::uint64_t{b[2]} << 8 |
                             std::uint64_t{b[3]} << 16 | std::uint64_t{b[4]} << 24 |
                             std::uint64_t{b[5] & 0x7Fu} << 32;
    double magnitude = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -39), b[0] - 129);
    return (b[5] & 0x80u) ? -magnitude : magnitude;
}

Real6Bytes RealToReal6(double value) {
    Real6Bytes out{};
    if (std::isnan(value)) throw Real6OverflowError("not a number cannot be stored as a 6-byte real");
    if (value == 0.0) return out;
    if (std::isinf(value)) throw Real6OverflowError("infinity cannot be stored as a 6-byte real");

    int e = 0;
    double m = std::frexp(std::fabs(value), &e);  // |v| = m * 2^e, 0.5 <= m < 1
    int k = e - 1;                                 // |v| = (1 + f) * 2^k
    double f = 2.0 * m - 1.0;                      // exact
    // Half a unit of the 39th bit, then truncate: ties away from zero.
    auto fraction = static_cast<std::uint64_t>(std::floor(std::ldexp(f, 39) + 0.5));
    if (fraction >> 39) {
        fraction = 0;
        ++k;
    }
    int exponent = k + 129;
    if (exponent <= 0) return out;
    if (exponent > 255) throw Real6OverflowError("value too large for a 6-byte real");

    out[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i) out[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    if (value < 0) out[5] |= 0x80u;
    return out;
}

double RoundToReal6(double value) {
    if (!std::isfinite(value) || value == 0.0) return value;
    int e = 0;
    double m = std::frexp(std::fabs(value), &e);  // |v| = m * 2^e, 0.5 <= m < 1
    if (e - 1 + 129 <= 0) return 0.0;
    double rounded = std::ldexp(std::floor(std::ldexp(m, 40) + 0.5), e - 40);
    if (rounded >= 0x1p127) return value;
    return value < 0 ? -rounded : rounded;
}

}  // namespace meridia
