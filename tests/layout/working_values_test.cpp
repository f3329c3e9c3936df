#include "layout/working_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace meridia {
namespace {

// The drawing holds working values as doubles and stores them at the end: the double must be
// exactly what the field reads back after the store, and the store's answer the same.
void ExpectSameAsTheFieldStore(double v) {
    Real6 field;
    field.bytes = {1, 2, 3, 4, 5, 6};
    bool stored = StoreWorkingReal(field, v);
    double held = 12345;
    ASSERT_EQ(RoundWorkingReal(v, held), stored) << v;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(held), std::bit_cast<std::uint64_t>(double(field))) << v;
    // Storing the held value again gives the same bytes.
    Real6 again;
    again = held;
    ASSERT_EQ(again.bytes, field.bytes) << v;
}

TEST(WorkingValues, RoundedValueIsWhatTheFieldReadsBack) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-140, 135);
    for (int i = 0; i < 50000; ++i)
        ExpectSameAsTheFieldStore(std::ldexp(mantissa(random), exponent(random)));
    const double edges[] = {0.0,
                            -0.0,
                            1.0 + 0x1p-40,  // half a unit: away from zero
                            -(1.0 + 0x1p-40),
                            2.0 - 0x1p-45,  // carries into the exponent
                            0x1p-128,
                            -0x1p-128,
                            0x1p-129,
                            0x1p-1074,
                            std::nextafter(0x1p127, 0.0),
                            0x1p127,
                            -0x1p126 * (2 - 0x1p-45),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::nan("")};
    for (double v : edges) ExpectSameAsTheFieldStore(v);
}

}  // namespace
}  // namespace meridia
