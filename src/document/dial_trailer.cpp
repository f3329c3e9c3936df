/*
 * Turns the line families into the bytes that follow a dial record and reads them back. Encoding
 * gathers tagged fields in one string, each written only where a setting differs from its default,
 * then puts the header before them and a check value after. Decoding goes the other way: it tests
 * signature, version, length and check value in that order, and only then walks the fields. Both
 * directions apply the same problem functions to dates, looks, font and motto. They part on bad
 * input: encoding throws std::invalid_argument, while decoding gives default families with a note.
 * The functions keep no state but a constant CRC table.
 */
#include "document/dial_trailer.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "text/translate.h"

namespace meridia {
namespace {

// These numbers are stored in documents, so a tag must keep its value and a new option needs an
// unused one. The enum is unscoped so that its names can label the cases of a switch over a plain
// byte.
enum Tag : std::uint8_t {
    kItalianHours = 1,
    kBabylonianHours = 2,
    kDateLine = 3,
    kNumerals = 4,
    kColours = 5,
    kStyleThickness = 6,
    kMotto = 7,
    kZodiac = 8,
    kNumberSize = 9,
    kFamilyColour = 10,
    kFamilyWidth = 11,
    kTextFont = 12,
};

// Writes the lowest `bytes` bytes of the value, least significant first, and drops the rest, so
// the caller must pick a count the value fits. 5000 in 2 bytes (0x1388) becomes 88 13.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Starts at the most significant byte, the last one, and shifts each further byte in below it: 88
// 13 gives 0x13, then 0x1388 = 5000. There is no bounds check, so callers first make sure that at
// + count lies within the bytes. The cast keeps a byte of 0x80 or more from being sign-extended
// where char is signed.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The length takes two bytes, so a value may have at most 65535.
void PutField(std::string& out, Tag tag, std::string_view value) {
    out.push_back(static_cast<char>(tag));
    PutLittleEndian(out, static_cast<std::uint32_t>(value.size()), 2);
    out.append(value);
}

// `why` must be a source text of the "SolFile" context, not yet translated, because it is looked
// up here before it goes into the message. The families returned are the defaults, so fields
// already read from a damaged trailer are dropped.
TrailerReading Damaged(const char* why) {
    return {{},
            WithArgument(Translate("SolFile",
                                   "The line families stored after the dial record "
                                   "are damaged (%1); the dial is drawn without them."),
                         Translate("SolFile", why))};
}

}  // namespace

// Works a byte at a time with a table built once, on the first call. No bytes at all give 0, since
// the initial and final values cancel out.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // One round per bit of the index: a set low bit shifts out and brings in the
            // polynomial, a clear one only shifts.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    // Without the cast a negative char would be sign-extended before the XOR.
    for (char b : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string EncodeDialTrailer(const TDialFamilies& families) {
    if (IsDefaultFamilies(families)) return {};
    if (families.dates.size() > kMaxOwnDates)
        throw std::invalid_argument("more than " + std::to_string(kMaxOwnDates) + " date lines");
    std::string fields;
    // The literal becomes a string_view by its length up to the terminating zero, here 1. A zero
    // byte could not be passed this way, as "\x00" would give an empty value.
    if (families.italianHours) PutField(fields, kItalianHours, "\x01");
    if (families.babylonianHours) PutField(fields, kBabylonianHours, "\x01");
    for (const OwnDate& date : families.dates) {
        std::string problem = OwnDateProblem(date);
        if (!problem.empty()) throw std::invalid_argument(OwnDateText(date) + ": " + problem);
        std::string value;
        value.push_back(static_cast<char>(date.month));
        value.push_back(static_cast<char>(date.day));
        value += date.label;
        PutField(fields, kDateLine, value);
    }
    if (families.numerals != Numerals::Arabic)
        PutField(fields, kNumerals, std::string(1, static_cast<char>(families.numerals)));
    if (families.colours != ColourScheme::Original)
        PutField(fields, kColours, std::string(1, static_cast<char>(families.colours)));
    const double t = families.styleThicknessMm;
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // too.
    if (!(t >= 0 && t <= kMaxStyleThicknessMm))
        throw std::invalid_argument("a style thickness out of 0.." +
                                    std::to_string(static_cast<int>(kMaxStyleThicknessMm)) + " mm");
    if (t > 0) {
        std::string micrometres;
        // Rounded rather than truncated, because the product may land a hair below the whole
        // number. 2.5 mm gives 2500, stored as C4 09 00 00.
        PutLittleEndian(micrometres, static_cast<std::uint32_t>(std::lround(t * 1000)), 4);
        PutField(fields, kStyleThickness, micrometres);
    }
    if (families.zodiac) PutField(fields, kZodiac, "\x01");
    if (families.numberSizePercent != 100) {
        if (families.numberSizePercent < kMinNumberSize ||
            families.numberSizePercent > kMaxNumberSize)
            throw std::invalid_argument("a number size out of its range");
        std::string percent;
        PutLittleEndian(percent, static_cast<std::uint32_t>(families.numberSizePercent), 2);
        PutField(fields, kNumberSize, percent);
    }
    for (std::size_t i = 0; i < kLookFamilyCount; ++i) {
        const FamilyLook& look = families.looks[i];
        const auto family = static_cast<LookFamily>(i);
        // Checked for every family, even one without a look of its own, before either of its
        // fields is written.
        std::string problem = FamilyLookProblem(family, look);
        if (!problem.empty())
            throw std::invalid_argument(std::string(LookFamilyName(family)) + ": " + problem);
        std::string value(1, static_cast<char>(i));
        if (look.ownColour) {
            // A copy, because `value` with just the family's number must remain as the start of
            // the width field below.
            std::string colour = value;
            for (int shift : {16, 8, 0})
                colour.push_back(static_cast<char>((look.rgb >> shift) & 0xFF));
            PutField(fields, kFamilyColour, colour);
        }
        if (look.widthUm != 0) {
            PutLittleEndian(value, static_cast<std::uint32_t>(look.widthUm), 2);
            PutField(fields, kFamilyWidth, value);
        }
    }
    if (!families.textFont.empty()) {
        std::string problem = FontNameProblem(families.textFont);
        if (!problem.empty()) throw std::invalid_argument("the font: " + problem);
        PutField(fields, kTextFont, families.textFont);
    }
    if (!families.motto.empty()) {
        std::string problem = MottoProblem(families.motto);
        if (!problem.empty()) throw std::invalid_argument("the motto: " + problem);
        PutField(fields, kMotto,
                 std::string(1, static_cast<char>(families.mottoPlace)) + families.motto);
    }
    // The size is given explicitly because the signature array has no terminating zero.
    std::string out(kTrailerSignature, sizeof kTrailerSignature);
    PutLittleEndian(out, kTrailerVersion, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(fields.size()), 4);
    out += fields;
    // The check value is computed before anything is appended, so it covers signature, version,
    // length and fields but not itself.
    PutLittleEndian(out, Crc32(out), 4);
    return out;
}

TrailerReading DecodeDialTrailer(std::string_view bytes) {
    if (bytes.empty()) return {};
    if (bytes.size() < sizeof kTrailerSignature ||
        std::memcmp(bytes.data(), kTrailerSignature, sizeof kTrailerSignature) != 0) {
        return {{},
                WithArgument(Translate("SolFile",
                                       "The %1 bytes after the dial record are not "
                                       "Meridia's line families; they are ignored."),
                             std::to_string(bytes.size()))};
    }
    // The least possible size is 18 bytes, header and check value without fields. From here on the
    // fixed offsets 8 and 10 can be read.
    if (bytes.size() < kTrailerHeaderSize + 4)
        return Damaged(Translatable("SolFile", "it is cut short"));
    const std::uint32_t version = LittleEndian(bytes, 8, 2);
    // Tested before length and check value, so that a trailer of another version gets its own note
    // rather than being called damaged.
    if (version != kTrailerVersion) {
        return {{},
                WithArgument(Translate("SolFile",
                                       "The line families after the dial record are "
                                       "of version %1, which this program does not "
                                       "know; the dial is drawn without them."),
                             std::to_string(version))};
    }
    const std::uint32_t length = LittleEndian(bytes, 10, 4);
    // The limit comes first, which also keeps the sum from overflowing where size_t has 32 bits.
    // The size must match exactly, so extra bytes after the check value are refused as well.
    if (length > kMaxTrailerFields || bytes.size() != kTrailerHeaderSize + length + 4)
        return Damaged(Translatable("SolFile", "its length is wrong"));
    const std::size_t end = kTrailerHeaderSize + length;
    if (Crc32(bytes.substr(0, end)) != LittleEndian(bytes, end, 4))
        return Damaged(Translatable("SolFile", "its check value is wrong"));

    TDialFamilies families;
    std::size_t at = kTrailerHeaderSize;
    while (at < end) {
        // `at` never passes `end`, so the unsigned difference cannot wrap. Three bytes are a
        // field's tag and length.
        if (end - at < 3) return Damaged(Translatable("SolFile", "a field is cut short"));
        const auto tag = static_cast<std::uint8_t>(bytes[at]);
        const std::size_t size = LittleEndian(bytes, at + 1, 2);
        at += 3;
        if (end - at < size) return Damaged(Translatable("SolFile", "a field is cut short"));
        std::string_view value = bytes.substr(at, size);
        // Moved on before the switch, so a case that merely breaks has skipped its field.
        at += size;
        switch (tag) {
            case kItalianHours:
            case kBabylonianHours:
            case kZodiac: {
                // The size is tested first, so value[0] is not read from an empty value. The cast
                // makes 0xFF count as 255, not as -1, which would pass the test.
                if (size != 1 || static_cast<std::uint8_t>(value[0]) > 1)
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                (tag == kItalianHours      ? families.italianHours
                 : tag == kBabylonianHours ? families.babylonianHours
                                           : families.zodiac) = value[0] == 1;
                break;
            }
            case kDateLine: {
                // Two bytes, month and day, are enough: the label may be empty. The count is
                // tested before adding, so a 33rd date is refused.
                if (size < 2 || families.dates.size() >= kMaxOwnDates)
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                OwnDate date{static_cast<std::uint8_t>(value[0]),
                             static_cast<std::uint8_t>(value[1]), std::string(value.substr(2))};
                if (!OwnDateProblem(date).empty())
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                families.dates.push_back(std::move(date));
                break;
            }
            case kNumerals:
            case kColours: {
                // One limit serves both tags because both enums end at 2.
                if (size != 1 || static_cast<std::uint8_t>(value[0]) > 2)
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                auto choice = static_cast<unsigned char>(value[0]);
                if (tag == kNumerals) {
                    families.numerals = static_cast<Numerals>(choice);
                } else {
                    families.colours = static_cast<ColourScheme>(choice);
                }
                break;
            }
            case kNumberSize: {
                // A wrong size is turned into 0, which the range test below then refuses.
                const int percent = size == 2 ? static_cast<int>(LittleEndian(value, 0, 2)) : 0;
                if (percent < kMinNumberSize || percent > kMaxNumberSize)
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                families.numberSizePercent = percent;
                break;
            }
            case kStyleThickness: {
                if (size != 4)
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                std::uint32_t micrometres = LittleEndian(value, 0, 4);
                if (micrometres == 0 || micrometres > kMaxStyleThicknessMm * 1000)
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                // Dividing whole micrometres gives the double nearest the decimal value: 2300
                // reads back as the same number as 2.3.
                families.styleThicknessMm = micrometres / 1000.0;
                break;
            }
            case kMotto: {
                if (size < 2 || static_cast<std::uint8_t>(value[0]) > 2)
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                std::string motto(value.substr(1));
                if (!MottoProblem(motto).empty())
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                families.mottoPlace = static_cast<MottoPlace>(value[0]);
                families.motto = std::move(motto);
                break;
            }
            case kFamilyColour:
            case kFamilyWidth: {
                // The family's number plus three colour bytes, or plus two bytes of width.
                if (size != (tag == kFamilyColour ? 4u : 3u))
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                const auto index = static_cast<std::uint8_t>(value[0]);
                if (index >= kLookFamilyCount) break;  // a family of a later program
                const auto family = static_cast<LookFamily>(index);
                // Works on a copy of what is there so far, so that a family's colour and width
                // fields add up in either order, and stores it only once the whole look has
                // passed.
                FamilyLook look = LookOf(families.looks, family);
                if (tag == kFamilyColour) {
                    look.ownColour = true;
                    look.rgb = 0;
                    // Red comes first and ends up highest: 12 34 56 gives 0x123456.
                    for (std::size_t k = 1; k < 4; ++k)
                        look.rgb = look.rgb << 8 | static_cast<std::uint8_t>(value[k]);
                } else {
                    look.widthUm = static_cast<int>(LittleEndian(value, 1, 2));
                    // In a look, width 0 means the program's own, which the encoder expresses by
                    // writing no field. It therefore needs a test of its own here.
                    if (look.widthUm == 0)
                        return Damaged(Translatable("SolFile", "a value is out of its range"));
                }
                if (!FamilyLookProblem(family, look).empty())
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                LookOf(families.looks, family) = look;
                break;
            }
            case kTextFont: {
                std::string font(value);
                if (font.empty() || !FontNameProblem(font).empty())
                    return Damaged(Translatable("SolFile", "a value is out of its range"));
                families.textFont = std::move(font);
                break;
            }
            default:
                break;  // an option of a later program
        }
    }
    return {families, {}};
}

}  // namespace meridia
