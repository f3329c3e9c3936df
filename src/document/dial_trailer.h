// The trailer of a .sol document: the line families (document/dial_families.h) after the
// record's 464 bytes. The original program and every reader of the record alone read the
// first 464 bytes and never look further, so a document with a trailer still opens there and
// draws the original dial; a document without families has no trailer and is the record alone.
//
// Layout (integers little-endian):
//   0        8 bytes   signature "MERIDIA+"
//   8        2 bytes   version, 1
//   10       4 bytes   N, the length of the fields, at most kMaxTrailerFields
//   14       N bytes   fields, each: tag (1 byte), length L (2 bytes), L bytes of value
//   14 + N   4 bytes   CRC-32 (ISO-HDLC, as zlib's crc32) of bytes 0 .. 14 + N - 1
// Fields of version 1: tag 1 Italian hours and tag 2 Babylonian hours (1 byte, 0 or 1); tag 3
// a date line (month, day, then its label in UTF-8), once per date in their order; tag 4 the
// numerals (1 byte: 0 Arabic, 1 Roman with IV, 2 Roman with IIII) and tag 5 the colours (1 byte:
// 0 the original, 1 black, 2 painted), each written only when not the first; tag 6 the style's
// thickness (4 bytes, whole micrometres, 1..100000), written only when not 0; tag 7 the motto
// (its place, 0 top, 1 bottom, 2 arc, then its text in UTF-8), only when there is one; tag 8
// the signs of the zodiac (1 byte, 0 or 1); tag 9 the hour numbers' size (2 bytes, percent of
// the original's, 50..300), only when not 100; tag 10 a family's own colour (the family's
// number, LookFamily, then red, green and blue) and tag 11 its own line width (the family, then
// 2 bytes of micrometres, 130..5000), each once per family the user gave one, in the families'
// order; tag 12 the font of the dial's texts (its family name in UTF-8), only when there is one;
// a colour or width of a family this program does not know is skipped. A field of
// a tag this program does not know is skipped, so that later options can be added without a
// new version; a new version means a change an older reader must not guess at.
//
// Reading never fails: a trailer that is not this program's, of a later version, damaged (a
// wrong length or check value) or holding a value out of its range reads as no families, with
// a note in the user's language that says why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/dial_families.h"

namespace meridia {

inline constexpr char kTrailerSignature[8] = {'M', 'E', 'R', 'I', 'D', 'I', 'A', '+'};
inline constexpr unsigned kTrailerVersion = 1;
inline constexpr std::size_t kTrailerHeaderSize = 14;
inline constexpr std::size_t kMaxTrailerFields = 16384;
inline constexpr std::size_t kMaxTrailerSize = kTrailerHeaderSize + kMaxTrailerFields + 4;

// The trailer of `families`: empty for the families of a document without one. Throws
// std::invalid_argument for a family out of its range (OwnDateProblem, too many dates).
std::string EncodeDialTrailer(const TDialFamilies& families);

struct TrailerReading {
    TDialFamilies families;
    std::string note;  // empty when the bytes were a good trailer, or there were none
};

// The families of the bytes that follow a record in its file.
TrailerReading DecodeDialTrailer(std::string_view bytes);

// CRC-32 (ISO-HDLC: polynomial 0xEDB88320 reflected, initial and final 0xFFFFFFFF).
std::uint32_t Crc32(std::string_view bytes);

}  // namespace meridia
