#include "document/dial_data.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/windows1252.h"

namespace meridia {
namespace {

TEST(DialData, StartsAsZeroBytes) {
    TDialData fresh{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(&fresh);
    for (std::size_t i = 0; i < sizeof fresh; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST(DialData, FieldsStoreTheirFileEncoding) {
    TDialData record{};
    record.FirstHour = -5;
    record.DialHeight = 100.0;
    record.CompleteLines = true;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    EXPECT_EQ(0, std::memcmp(bytes + 0x0DC, "\xFB\xFF\xFF\xFF", 4));
    EXPECT_EQ(0, std::memcmp(bytes + 0x0CC, "\x87\x00\x00\x00\x00\x48", 6));
    EXPECT_EQ(bytes[0x15F], 1);
    EXPECT_EQ(static_cast<std::int32_t>(record.FirstHour), -5);
}

TEST(DialData, AnyNonZeroBooleanByteReadsTrue) {
    Bool8 flag;
    flag.byte = 0x7F;
    EXPECT_TRUE(flag);
}

TEST(TextField, TruncatesToCapacityAndKeepsTheRemainsOfALongerText) {
    Text<30> author;
    author.setBytes("abcdefghijklmnopqrstuvwxyz0123456789");  // 36 characters
    EXPECT_EQ(author.bytes(), "abcdefghijklmnopqrstuvwxyz0123");
    author.setBytes("short");
    EXPECT_EQ(author.bytes(), "short");
    EXPECT_EQ(std::string(author.chars.data() + 5, 3), "fgh");
}

TEST(TextField, LengthByteAboveCapacityReadsAsCapacity) {
    Text<8> text;
    text.setBytes("12345678");
    text.length = 200;
    EXPECT_EQ(text.bytes(), "12345678");
}

TEST(Windows1252, EveryByteSurvivesARoundTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(Windows1252, DiffersFromLatin1Between0x80And0x9F) {
    EXPECT_EQ(Windows1252ToUtf8("\x80"), "\u20AC");  // euro sign
    EXPECT_EQ(Windows1252ToUtf8("\x93"), "\u201C");
    EXPECT_EQ(Windows1252ToUtf8("\xBA\xF1"), "º" "ñ");
    EXPECT_EQ(Utf8ToWindows1252("Año 45º €"), "A\xF1o 45\xBA \x80");
}

TEST(Windows1252, UnmappableAndMalformedInputBecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("\u4E2D"), "?");   // not in the code page
    EXPECT_EQ(Utf8ToWindows1252("a\xFF" "b"), "a?b");  // not UTF-8
    EXPECT_EQ(Utf8ToWindows1252("a\xC3"), "a?");   // cut short
}

}  // namespace
}  // namespace meridia
