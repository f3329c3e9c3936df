#include "document/properties_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace meridia {
namespace {

struct WholeNumberCase {
    const char* situation;
    const char* text;
    std::optional<std::int32_t> expected;
};

TEST(ReadWholeNumber, ReadsWhatTheDialogAcceptsAndNothingElse) {
    const WholeNumberCase cases[] = {
        {"plain height", "100", 100},
        {"leading blanks are skipped", "   45", 45},
        {"explicit plus", "+7", 7},
        {"typed minus", "-45", -45},
        {"blanks before the sign", "  -3", -3},
        {"leading zeros", "0007", 7},
        {"largest 32-bit value", "2147483647", 2147483647},
        {"smallest 32-bit value", "-2147483648", INT32_MIN},
        {"empty text", "", std::nullopt},
        {"only blanks", "   ", std::nullopt},
        {"only a sign", "-", std::nullopt},
        {"trailing blank", "45 ", std::nullopt},
        {"decimal point", "100.5", std::nullopt},
        {"decimal comma", "100,5", std::nullopt},
        {"blank between sign and digits", "- 5", std::nullopt},
        {"two signs", "+-5", std::nullopt},
        {"letters", "4a", std::nullopt},
        {"tab is not a blank", "\t5", std::nullopt},
        {"one past the largest", "2147483648", std::nullopt},
        {"one past the smallest", "-2147483649", std::nullopt},
        {"far too long", "99999999999999999999999", std::nullopt},
        {"non-ASCII digit", "４５", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadWholeNumber(c.text), c.expected) << c.situation;
    }
}

TEST(DecimalsToFraction, DividesByTheFirstPowerOfTenBelowOne) {
    const struct {
        std::int64_t n;
        double expected;
    } cases[] = {
        {0, 0.0},     {4, 0.4}, {40, 0.4},  {45, 0.45},   {10, 0.1},
        {125, 0.125}, {5, 0.5}, {100, 0.1}, {999, 0.999}, {2147483648LL, 0.2147483648},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DecimalsToFraction(c.n), c.expected) << c.n;
        EXPECT_LT(DecimalsToFraction(c.n), 1.0) << c.n;
    }
}

TEST(ReadLocationValue, IgnoresSignsAndNeedsBothTexts) {
    EXPECT_DOUBLE_EQ(*ReadLocationValue("45", "40"), 45.4);
    EXPECT_DOUBLE_EQ(*ReadLocationValue("-45", "40"), 45.4);
    EXPECT_DOUBLE_EQ(*ReadLocationValue("45", "-5"), 45.5);
    // A leading zero is a place after the point; it was once dropped, reading 7.5.
    EXPECT_DOUBLE_EQ(*ReadLocationValue("7", "05"), 7.05);
    EXPECT_DOUBLE_EQ(*ReadLocationValue("-2147483648", "0"), 2147483648.0);
    EXPECT_FALSE(ReadLocationValue("45", ""));
    EXPECT_FALSE(ReadLocationValue("", "40"));
    EXPECT_FALSE(ReadLocationValue("45.4", "0"));
}

TEST(ReadLocationValue, EveryDecimalDigitIsAPlaceAfterThePoint) {
    const struct {
        const char* degrees;
        const char* decimals;
        double expected;
    } cases[] = {
        {"40", "05", 40.05},  {"40", "005", 40.005}, {"40", "050", 40.05}, {"40", "-05", 40.05},
        {"40", " 05", 40.05}, {"40", "00", 40.0},    {"0", "09", 0.09},    {"3", "0001", 3.0001},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadLocationValue(c.degrees, c.decimals).value_or(-1), c.expected)
            << c.degrees << "," << c.decimals;
}

TEST(ReadLocationValue, DigitsWithoutALeadingZeroReadBitForBitAsBefore) {
    // Documents saved by earlier versions recompute to the same reals: the fraction is the
    // division it has always been.
    for (const char* decimals : {"0", "4", "40", "45", "66", "125", "999", "10", "2147483647"}) {
        const double fraction = DecimalsToFraction(std::stoll(decimals));
        for (const char* degrees : {"0", "3", "23", "40", "79"})
            EXPECT_EQ(ReadLocationValue(degrees, decimals).value_or(-1),
                      fraction + std::stod(degrees))
                << degrees << "," << decimals;
    }
}

TEST(FormatResultField, RightAlignsFourDecimalsInTenCharacters) {
    EXPECT_EQ(FormatResultField(44.6), "   44.6000");
    EXPECT_EQ(FormatResultField(0.0), "    0.0000");
    EXPECT_EQ(FormatResultField(40.74495239), "   40.7450");
    EXPECT_EQ(FormatResultField(-26.56505118), "  -26.5651");
    EXPECT_EQ(FormatResultField(1.5e-7), "    0.0000");
    EXPECT_EQ(FormatResultField(123456.78901), "123456.7890");  // too wide: widened, not cut
}

TEST(WholeNumberText, RoundsToTheNearestWholeNumberTiesToEven) {
    EXPECT_EQ(WholeNumberText(100.0), "100");
    EXPECT_EQ(WholeNumberText(140.4), "140");
    EXPECT_EQ(WholeNumberText(2.5), "2");
    EXPECT_EQ(WholeNumberText(3.5), "4");
    EXPECT_EQ(WholeNumberText(-7.0), "-7");
    EXPECT_EQ(WholeNumberText(-0.4), "0");
    EXPECT_EQ(WholeNumberText(0.0), "0");
    // Far beyond 32 bits: every digit, so the height check later refuses it.
    EXPECT_EQ(WholeNumberText(1e20), "100000000000000000000");
}

}  // namespace
}  // namespace meridia
