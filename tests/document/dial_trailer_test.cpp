// The line families' trailer after the record: its bytes, a round trip through a file, the
// record alone for a document without families, today's reader on a file with a trailer, and
// every damaged trailer read as none with a note.
#include "document/dial_trailer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "document/dial_data.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "document/sol_file.h"
#include "layout/dial_drawing.h"

namespace meridia {
namespace {

namespace fs = std::filesystem;

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

TEST(DialTrailer, Crc32IsTheStandardCheckValue) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
}

TEST(DialTrailer, ItalianHoursAloneAreTheWorkedExample) {
    TDialFamilies families;
    families.italianHours = true;
    std::string body = "MERIDIA+" + Bytes({1, 0, 4, 0, 0, 0, 1, 1, 0, 1});
    std::uint32_t crc = Crc32(body);
    std::string expected =
        body + Bytes({static_cast<int>(crc & 0xFF), static_cast<int>((crc >> 8) & 0xFF),
                      static_cast<int>((crc >> 16) & 0xFF), static_cast<int>(crc >> 24)});
    EXPECT_EQ(EncodeDialTrailer(families), expected);
}

TEST(DialTrailer, NoFamiliesNoTrailer) {
    EXPECT_EQ(EncodeDialTrailer({}), "");
    TrailerReading none = DecodeDialTrailer("");
    EXPECT_TRUE(IsDefaultFamilies(none.families));
    EXPECT_EQ(none.note, "");
}

TEST(DialTrailer, FamiliesComeBackAsTheyWent) {
    TDialFamilies families;
    families.babylonianHours = true;
    families.dates = {{2, 29, "Leap day"}, {11, 5, "Cumpleaños de Ana"}, {6, 21, ""}};
    families.numerals = Numerals::RomanIIII;
    families.colours = ColourScheme::Painted;
    families.styleThicknessMm = 6.35;
    families.motto = "LA VIDA ES SUEÑO";
    families.mottoPlace = MottoPlace::Arc;
    families.zodiac = true;
    families.numberSizePercent = 150;
    TrailerReading back = DecodeDialTrailer(EncodeDialTrailer(families));
    EXPECT_EQ(back.note, "");
    EXPECT_EQ(back.families, families);
}

// A trailer of `fields`, sealed.
std::string SealedTrailer(const std::string& fields) {
    std::string body =
        "MERIDIA+" + Bytes({1, 0, static_cast<int>(fields.size()), 0, 0, 0}) + fields;
    std::uint32_t crc = Crc32(body);
    return body + Bytes({static_cast<int>(crc & 0xFF), static_cast<int>((crc >> 8) & 0xFF),
                         static_cast<int>((crc >> 16) & 0xFF), static_cast<int>(crc >> 24)});
}

TEST(DialTrailer, OwnColoursWidthsAndFontAreTheirFields) {
    TDialFamilies families;
    LookOf(families.looks, LookFamily::HalfHours) = {true, 0x123456, 0};
    LookOf(families.looks, LookFamily::ClockHoursJuneToDecember) = {false, 0, 1300};
    LookOf(families.looks, LookFamily::Numbers) = {true, 0xFF0080, 0};
    families.textFont = "DejaVu Serif";
    EXPECT_EQ(EncodeDialTrailer(families), SealedTrailer(Bytes({10, 4, 0, 1, 0x12, 0x34, 0x56}) +
                                                         Bytes({11, 3, 0, 5, 0x14, 0x05}) +
                                                         Bytes({10, 4, 0, 9, 0xFF, 0x00, 0x80}) +
                                                         Bytes({12, 12, 0}) + "DejaVu Serif"));
}

TEST(DialTrailer, EveryFamilysLookAndTheFontComeBack) {
    TDialFamilies families;
    families.colours = ColourScheme::Black;
    for (std::size_t i = 0; i < kLookFamilyCount; ++i) {
        const auto family = static_cast<LookFamily>(i);
        FamilyLook& look = LookOf(families.looks, family);
        look.ownColour = i % 3 != 2;
        look.rgb = look.ownColour ? static_cast<std::uint32_t>(0x010203 * (i + 1)) : 0;
        if (!IsTextFamily(family)) look.widthUm = i % 2 ? kMaxLineWidthUm : kMinLineWidthUm + 7;
    }
    families.textFont = "Ñandú Sans 2";
    TrailerReading back = DecodeDialTrailer(EncodeDialTrailer(families));
    EXPECT_EQ(back.note, "");
    EXPECT_EQ(back.families, families);
}

TEST(DialTrailer, LooksOutOfRangeAreRefusedWhenStored) {
    struct Case {
        const char* what;
        LookFamily family;
        FamilyLook look;
        std::string font;
    };
    const Case cases[] = {
        {"too thin", LookFamily::HourLines, {false, 0, kMinLineWidthUm - 1}, ""},
        {"too wide", LookFamily::DateLines, {false, 0, kMaxLineWidthUm + 1}, ""},
        {"a width for texts", LookFamily::Motto, {false, 0, 500}, ""},
        {"no colour", LookFamily::Zodiac, {true, 0x1000000, 0}, ""},
        {"a font with a line break", LookFamily::HourLines, {}, "Serif\nBold"},
        {"a font too long", LookFamily::HourLines, {}, std::string(kMaxFontNameBytes + 1, 'F')},
        {"a font not UTF-8", LookFamily::HourLines, {}, "Serif\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDialFamilies families;
        LookOf(families.looks, c.family) = c.look;
        families.textFont = c.font;
        EXPECT_THROW(EncodeDialTrailer(families), std::invalid_argument);
    }
}

TEST(DialTrailer, DamagedLooksReadAsNoFamiliesAndALaterFamilyIsSkipped) {
    struct Damage {
        const char* what;
        std::string fields;
    };
    const Damage damages[] = {
        {"a width of 0", Bytes({11, 3, 0, 0, 0, 0})},
        {"a width of 6 mm", Bytes({11, 3, 0, 0, 0x70, 0x17})},
        {"a width for the numbers", Bytes({11, 3, 0, 9, 0xF4, 0x01})},
        {"a colour cut short", Bytes({10, 3, 0, 0, 1, 2})},
        {"an empty font", Bytes({12, 0, 0})},
        {"a font with a tab", Bytes({12, 3, 0, 'A', 9, 'B'})},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        TrailerReading reading = DecodeDialTrailer(SealedTrailer(d.fields));
        EXPECT_TRUE(IsDefaultFamilies(reading.families));
        EXPECT_NE(reading.note.find("out of its range"), std::string::npos) << reading.note;
    }
    // Family 40 is none this program knows: its colour and width are left, the rest is read.
    TrailerReading later = DecodeDialTrailer(SealedTrailer(Bytes({10, 4, 0, 40, 1, 2, 3}) +
                                                           Bytes({11, 3, 0, 40, 0xF4, 0x01}) +
                                                           Bytes({10, 4, 0, 6, 0xAB, 0xCD, 0xEF})));
    EXPECT_EQ(later.note, "");
    TDialFamilies expected;
    LookOf(expected.looks, LookFamily::ItalianHours) = {true, 0xABCDEF, 0};
    EXPECT_EQ(later.families, expected);
}

TEST(DialTrailer, FamiliesOutOfRangeAreRefusedWhenStored) {
    TDialFamilies families;
    families.dates = {{2, 30, "no such day"}};
    EXPECT_THROW(EncodeDialTrailer(families), std::invalid_argument);
    families.dates = {{1, 1, std::string(kMaxLabelBytes + 1, 'x')}};
    EXPECT_THROW(EncodeDialTrailer(families), std::invalid_argument);
    families.dates.assign(kMaxOwnDates + 1, OwnDate{1, 1, ""});
    EXPECT_THROW(EncodeDialTrailer(families), std::invalid_argument);
    TDialFamilies thick;
    thick.styleThicknessMm = 100.5;
    EXPECT_THROW(EncodeDialTrailer(thick), std::invalid_argument);
}

// A trailer with its check value made good again after a change.
std::string Resealed(std::string trailer) {
    std::size_t end = trailer.size() - 4;
    std::uint32_t crc = Crc32(std::string_view(trailer).substr(0, end));
    for (int i = 0; i < 4; ++i) trailer[end + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return trailer;
}

TEST(DialTrailer, EveryDamageReadsAsNoFamiliesWithANote) {
    TDialFamilies families;
    families.italianHours = true;
    families.dates = {{3, 20, "Spring"}};
    const std::string good = EncodeDialTrailer(families);
    struct Damage {
        const char* what;
        std::string bytes;
        const char* noteSays;
    };
    std::string flipped = good;
    flipped[20] ^= 0x01;
    std::string version = good;
    version[8] = 2;
    std::string longer = good;
    longer[10] = static_cast<char>(longer[10] + 1);
    std::string badValue = good;
    badValue[kTrailerHeaderSize + 3] = 2;  // Italian hours neither on nor off
    std::string badDate = good;
    badDate[kTrailerHeaderSize + 4 + 3] = 13;  // month 13
    std::string badText = good;
    badText[badText.size() - 5] = static_cast<char>(0xFF);
    TDialFamilies roman;
    roman.numerals = Numerals::Roman;
    std::string badNumerals = EncodeDialTrailer(roman);
    badNumerals[kTrailerHeaderSize + 3] = 3;  // no fourth way of writing numbers
    TDialFamilies thick;
    thick.styleThicknessMm = 1;
    std::string badThickness = EncodeDialTrailer(thick);
    badThickness[kTrailerHeaderSize + 3 + 2] = 0x7F;  // far thicker than 100 mm
    TDialFamilies motto;
    motto.motto = "Carpe diem";
    std::string badMotto = EncodeDialTrailer(motto);
    badMotto[kTrailerHeaderSize + 3 + 1 + 5] = '\n';  // a line break in the motto
    TDialFamilies large;
    large.numberSizePercent = 200;
    std::string badSize = EncodeDialTrailer(large);
    badSize[kTrailerHeaderSize + 3] = 20;  // numbers a fifth of their size
    const Damage damages[] = {
        {"numbers too small", Resealed(badSize), "out of its range"},
        {"a motto with a line break", Resealed(badMotto), "out of its range"},
        {"numerals of no kind", Resealed(badNumerals), "out of its range"},
        {"a plate thicker than 100 mm", Resealed(badThickness), "out of its range"},
        {"a byte changed", flipped, "check value"},
        {"a later version", Resealed(version), "version 2"},
        {"a length that is not the file's", Resealed(longer), "length"},
        {"cut short", good.substr(0, good.size() - 3), "length"},
        {"only the signature", good.substr(0, 9), "cut short"},
        {"Italian hours neither on nor off", Resealed(badValue), "out of its range"},
        {"month 13", Resealed(badDate), "out of its range"},
        {"a label that is not UTF-8", Resealed(badText), "out of its range"},
        {"bytes of another program", "PK\x03\x04 something else", "not Meridia's"},
        {"bytes after the trailer", good + "x", "length"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        TrailerReading reading = DecodeDialTrailer(d.bytes);
        EXPECT_TRUE(IsDefaultFamilies(reading.families));
        EXPECT_NE(reading.note.find(d.noteSays), std::string::npos) << reading.note;
    }
}

TEST(DialTrailer, AFieldOfALaterProgramIsSkipped) {
    TDialFamilies families;
    families.babylonianHours = true;
    std::string trailer = EncodeDialTrailer(families);
    // A field of tag 200 inserted before the check value, the length grown by its 5 bytes.
    std::string withField = trailer.substr(0, trailer.size() - 4) + Bytes({200, 2, 0, 7, 7}) +
                            trailer.substr(trailer.size() - 4);
    withField[10] = static_cast<char>(withField[10] + 5);
    TrailerReading reading = DecodeDialTrailer(Resealed(withField));
    EXPECT_EQ(reading.note, "");
    EXPECT_EQ(reading.families, families);
}

TEST(DialTrailer, AnyFieldsWithAGoodCheckValueReadAsFamiliesOrANote) {
    // Random fields of the known tags and others, sealed with a good check value: each reads
    // as families that write back the same, or as none with a note; nothing else.
    std::mt19937 random(21);
    int read = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string fields;
        const int count = static_cast<int>(random() % 5);
        for (int f = 0; f < count; ++f) {
            const int tag = static_cast<int>(random() % 11);
            const int size = static_cast<int>(random() % 6);
            fields += Bytes({tag, size, 0});
            for (int b = 0; b < size; ++b)
                fields.push_back(static_cast<char>(b < 2 ? random() % 14 : 'a' + random() % 26));
        }
        std::string trailer = "MERIDIA+" + Bytes({1, 0}) +
                              Bytes({static_cast<int>(fields.size()), 0, 0, 0}) + fields +
                              std::string(4, '\0');
        TrailerReading reading = DecodeDialTrailer(Resealed(trailer));
        if (reading.note.empty()) {
            ++read;
            EXPECT_EQ(DecodeDialTrailer(EncodeDialTrailer(reading.families)).families,
                      reading.families);
        } else {
            ++refused;
            EXPECT_TRUE(IsDefaultFamilies(reading.families));
        }
    }
    EXPECT_GT(read, 300);
    EXPECT_GT(refused, 300);
}

class TrailerFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("meridia-trailer-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        TPropertiesModel model;
        struct : MessageSink {
            void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
        } sink;
        ASSERT_TRUE(ComputeDialFromProperties(sink, model, record_));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string Image(const TDialData& record) {
        return std::string(reinterpret_cast<const char*>(&record), sizeof record);
    }

    fs::path folder_;
    TDialData record_{};
};

TEST_F(TrailerFileTest, ADocumentWithoutFamiliesIsTheRecordAlone) {
    WriteSolFile(Path("plain.sol"), record_, TDialFamilies{});
    WriteSolFile(Path("original.sol"), record_);
    EXPECT_EQ(Contents(Path("plain.sol")), Image(record_));
    EXPECT_EQ(Contents(Path("plain.sol")), Contents(Path("original.sol")));
}

TEST_F(TrailerFileTest, FamiliesFollowTheRecordAndComeBack) {
    TDialFamilies families;
    families.italianHours = families.babylonianHours = true;
    families.dates = SolsticeAndEquinoxDates();
    WriteSolFile(Path("dressed.sol"), record_, families);
    std::string bytes = Contents(Path("dressed.sol"));
    EXPECT_EQ(bytes, Image(record_) + EncodeDialTrailer(families));
    TDialData record{};
    TDialFamilies back;
    std::string note = "untouched";
    ReadSolFile(Path("dressed.sol"), record, back, &note);
    EXPECT_EQ(Image(record), Image(record_));
    EXPECT_EQ(back, families);
    EXPECT_EQ(note, "");
}

TEST_F(TrailerFileTest, OwnLooksAndTheFontRoundTripByteForByte) {
    TDialFamilies families;
    families.colours = ColourScheme::Painted;
    LookOf(families.looks, LookFamily::HourLines) = {true, 0xB22222, 1250};
    LookOf(families.looks, LookFamily::ClockHoursDecemberToJune).widthUm = 130;
    LookOf(families.looks, LookFamily::Motto) = {true, 0x000080, 0};
    families.textFont = "URW Chancery L";
    WriteSolFile(Path("looks.sol"), record_, families);
    TDialData record{};
    TDialFamilies back;
    std::string note = "untouched";
    ReadSolFile(Path("looks.sol"), record, back, &note);
    EXPECT_EQ(note, "");
    EXPECT_EQ(back, families);
    WriteSolFile(Path("again.sol"), record, back);
    EXPECT_EQ(Contents(Path("again.sol")), Contents(Path("looks.sol")));
    EXPECT_EQ(Contents(Path("looks.sol")).substr(0, 464), Image(record_));
}

TEST_F(TrailerFileTest, TodaysReaderOpensADocumentWithFamiliesAndDrawsTheOriginalDial) {
    TDialFamilies families;
    families.italianHours = true;
    families.dates = {{8, 15, "Feast"}};
    WriteSolFile(Path("dressed.sol"), record_, families);
    TDialData record{};
    ReadSolFile(Path("dressed.sol"), record);  // the record alone, as the original program reads
    ASSERT_EQ(Image(record), Image(record_));
    const Frame frame = FrameForRectangle(1400, 1000, record.Latitude);
    DialDrawing read = ComputeDialDrawing(
        GeometryOf(DialDesignOf(record, HourNumbering::PlusOne), frame), WorkingValuesOf(record));
    DialDrawing original = ComputeDialDrawing(
        GeometryOf(DialDesignOf(record_, HourNumbering::PlusOne), frame), WorkingValuesOf(record_));
    ASSERT_EQ(read.segments.size(), original.segments.size());
    for (std::size_t i = 0; i < read.segments.size(); ++i) {
        EXPECT_EQ(read.segments[i].from.x, original.segments[i].from.x);
        EXPECT_EQ(read.segments[i].to.y, original.segments[i].to.y);
    }
    EXPECT_TRUE(read.labels.empty());
}

TEST_F(TrailerFileTest, ADamagedTrailerLoadsTheRecordWithANoteAndNoFamilies) {
    TDialFamilies families;
    families.babylonianHours = true;
    std::string trailer = EncodeDialTrailer(families);
    trailer[trailer.size() - 1] ^= 0x40;
    std::ofstream(Path("damaged.sol"), std::ios::binary) << Image(record_) + trailer;
    TDialData record{};
    TDialFamilies back;
    back.italianHours = true;  // what the open document had
    std::string note;
    ReadSolFile(Path("damaged.sol"), record, back, &note);
    EXPECT_EQ(Image(record), Image(record_));
    EXPECT_TRUE(IsDefaultFamilies(back));
    EXPECT_NE(note.find("damaged"), std::string::npos);
}

TEST_F(TrailerFileTest, AFileTooShortLeavesTheDocumentAsItWas) {
    std::ofstream(Path("short.sol"), std::ios::binary) << std::string(100, 'x');
    TDialData record = record_;
    TDialFamilies back;
    back.italianHours = true;
    EXPECT_THROW(ReadSolFile(Path("short.sol"), record, back), SolFileError);
    EXPECT_EQ(Image(record), Image(record_));
    EXPECT_TRUE(back.italianHours);
}

}  // namespace
}  // namespace meridia
