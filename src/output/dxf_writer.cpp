#include "output/dxf_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "output/dxf_file.h"

namespace meridia {

namespace {

// Room for the largest double written in full: 309 digits, sign, point and 4 decimals.
constexpr std::size_t kCoordinateRoom = 400;

// "00" to "99": a drawing writes over a hundred thousand coordinates, two digits at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Puts the two digits of n < 100 just before p.
char* PutPair(char* p, std::uint64_t n) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[static_cast<std::size_t>(2 * n)], 2);
    return p;
}

// The general conversion: correctly rounded, ties to even, as printf's "%.4f" in the C locale.
std::size_t FormatCoordinateInFull(double value, char* out) {
    char digits[kCoordinateRoom];
    auto [last, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
    auto length = error == std::errc() ? static_cast<std::size_t>(last - digits) : 0;
    std::size_t padding = length < 12 ? 12 - length : 0;
    std::memset(out, ' ', padding);
    std::memcpy(out + padding, digits, length);
    return padding + length;
}

// Writes the coordinate text into `out` and returns its length: the correctly rounded
// fixed-point text with 4 decimals, blanks on the left up to 12 characters, longer when the
// number needs more. The general conversion would add half again to the time of an export, so
// the drawing's magnitudes take a shorter road to the same text.
std::size_t FormatCoordinateTo(double value, char* out) {
    double magnitude = std::fabs(value);
    // Below 10^11 the value in ten-thousandths is below 2^50: the computed product is a whole
    // number of steps of at most 1/8, and off the exact product by at most half a step. A
    // fraction other than exactly a half is thus a step or more from it, with the exact value on
    // the same side; on a half the exact value may lie on either side, or on it.
    if (!(magnitude < 1e11)) return FormatCoordinateInFull(value, out);
    double scaled = magnitude * 10000.0;
    auto units = static_cast<std::uint64_t>(scaled);
    double fraction = scaled - static_cast<double>(units);
    if (fraction == 0.5) return FormatCoordinateInFull(value, out);
    if (fraction > 0.5) ++units;

    // Right-aligned in spaces, from the last digit backwards.
    char text[32];
    std::memset(text, ' ', sizeof text);
    char* end = text + sizeof text;
    char* begin = end;
    std::uint64_t decimals = units % 10000;
    units /= 10000;
    begin = PutPair(PutPair(begin, decimals % 100), decimals / 100);
    *--begin = '.';
    while (units >= 100) {
        begin = PutPair(begin, units % 100);
        units /= 100;
    }
    if (units >= 10) {
        begin = PutPair(begin, units);
    } else {
        *--begin = static_cast<char>('0' + units);
    }
    if (std::signbit(value)) *--begin = '-';
    auto length = static_cast<std::size_t>(end - begin);
    if (length <= 12) {
        std::memcpy(out, end - 12, 12);
        return 12;
    }
    std::memcpy(out, begin, length);
    return length;
}

}  // namespace

std::string FormatDxfCoordinate(double value) {
    char text[kCoordinateRoom];
    return std::string(text, FormatCoordinateTo(value, text));
}

void DxfWriter::WriteDxfHeader() {
    file_.WriteLines({"    0", "SECTION", "    2", "HEADER", "    9", "$CECOLOR", "    62", "    0",
                      "    0", "ENDSEC", "    0", "SECTION", "    2", "ENTITIES"});
}

void DxfWriter::SetLayer(std::string layer, int colour, long trueColour) {
    if (layer.size() > 200) layer.resize(200);
    layer_ = std::move(layer);
    colour_ = colour;
    trueColour_ = trueColour;
    lastLength_ = 0;  // the vertex text names the layer
}

void DxfWriter::WriteDxfPolylineHeader(bool thick, double width) {
    if (colour_ != 0 && trueColour_ >= 0) {
        file_.WriteLines({" 0", "POLYLINE", "  8", layer_, " 62", std::to_string(colour_), "420",
                          std::to_string(trueColour_), " 66", "     1"});
    } else if (colour_ != 0) {
        file_.WriteLines(
            {" 0", "POLYLINE", "  8", layer_, " 62", std::to_string(colour_), " 66", "     1"});
    } else {
        file_.WriteLines({" 0", "POLYLINE", "  8", layer_, " 66", "     1"});
    }
    if (width > 0 && std::isfinite(width)) {
        char text[64];
        auto end = std::to_chars(text, text + sizeof text, width, std::chars_format::fixed, 4).ptr;
        const std::string value = " " + std::string(text, end);
        file_.WriteLines({"40", value, "41", value});
    } else if (thick) {
        file_.WriteLines({"40", " 2.0", "41", " 2.0"});
    }
}

void DxfWriter::WriteDxfVertex(double x, double y) {
    double upwards = drawHeight_ - y;
    if (!std::isfinite(x) || !std::isfinite(upwards)) return;
    // The whole record in one piece: a drawing writes tens of thousands of them. A line that
    // goes on from where the last one ended writes the same vertex twice: it is kept.
    static constexpr std::string_view kHead = "   0\r\nVERTEX\r\n   8\r\n0\r\n   10\r\n";
    static constexpr std::string_view kLayerHead = "   0\r\nVERTEX\r\n   8\r\n";
    static constexpr std::string_view kAfterLayer = "\r\n   10\r\n";
    static constexpr std::string_view kMiddle = "\r\n   20\r\n";
    static_assert(sizeof(lastText_) >= 2 * kCoordinateRoom + 64 + 200);
    auto xBits = std::bit_cast<std::uint64_t>(x);
    auto upwardsBits = std::bit_cast<std::uint64_t>(upwards);
    if (lastLength_ == 0 || lastXBits_ != xBits || lastUpwardsBits_ != upwardsBits) {
        char* end = lastText_;
        if (layer_ == "0") {
            end = std::copy(kHead.begin(), kHead.end(), end);
        } else {
            end = std::copy(kLayerHead.begin(), kLayerHead.end(), end);
            end = std::copy(layer_.begin(), layer_.end(), end);
            end = std::copy(kAfterLayer.begin(), kAfterLayer.end(), end);
        }
        end += FormatCoordinateTo(x, end);
        end = std::copy(kMiddle.begin(), kMiddle.end(), end);
        end += FormatCoordinateTo(upwards, end);
        *end++ = '\r';
        *end++ = '\n';
        lastXBits_ = xBits;
        lastUpwardsBits_ = upwardsBits;
        lastLength_ = static_cast<std::size_t>(end - lastText_);
    }
    file_.WriteText(std::string_view(lastText_, lastLength_));
}

void DxfWriter::WriteDxfSeqEnd() {
    file_.WriteLines({" 0", "SEQEND", "  8", layer_});
}

void DxfWriter::WriteDxfTrailer() {
    file_.WriteLines({"0", "ENDSEC", "  0", "EOF"});
}

}  // namespace meridia
