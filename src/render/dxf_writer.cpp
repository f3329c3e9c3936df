#include "render/dxf_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "document/dial_data.h"
#include "render/dxf_file.h"

namespace meridia {

DxfFile* ActiveDxfFile = nullptr;

namespace {

DxfFile& OpenFile() {
    if (ActiveDxfFile == nullptr)
        throw DxfFileError("Cannot write the DXF drawing: no file is open");
    return *ActiveDxfFile;
}

void WriteLines(std::initializer_list<std::string_view> lines) {
    OpenFile().WriteLines(lines);
}

}  // namespace

namespace {

// Room for the largest double written in full: 309 digits, sign, point and 4 decimals.
constexpr std::size_t kCoordinateRoom = 400;

// Writes the coordinate text into `out` and returns its length. Drawing coordinates are far
// below 10^14, where the value in ten-thousandths is exact in a 64-bit integer and formatting is
// a few divisions; larger magnitudes go through the general conversion.
std::size_t FormatCoordinateTo(double value, char* out) {
    char digits[kCoordinateRoom];
    std::size_t length = 0;
    if (std::fabs(value) < 1e14) {
        auto units = static_cast<std::uint64_t>(std::llround(std::fabs(value) * 10000.0));
        char reversed[24];
        std::size_t n = 0;
        for (int i = 0; i < 4; ++i, units /= 10)
            reversed[n++] = static_cast<char>('0' + units % 10);
        reversed[n++] = '.';
        do {
            reversed[n++] = static_cast<char>('0' + units % 10);
            units /= 10;
        } while (units != 0);
        if (std::signbit(value)) digits[length++] = '-';
        while (n > 0) digits[length++] = reversed[--n];
    } else {
        auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
        length = error == std::errc() ? static_cast<std::size_t>(end - digits) : 0;
    }
    std::size_t padding = length < 12 ? 12 - length : 0;
    std::fill_n(out, padding, ' ');
    std::copy_n(digits, length, out + padding);
    return padding + length;
}

}  // namespace

std::string FormatDxfCoordinate(double value) {
    char text[kCoordinateRoom];
    return std::string(text, FormatCoordinateTo(value, text));
}

void WriteDxfHeader() {
    WriteLines({"    0", "SECTION", "    2", "HEADER", "    9", "$CECOLOR", "    62", "    0",
                "    0", "ENDSEC", "    0", "SECTION", "    2", "ENTITIES"});
}

void WriteDxfPolylineHeader(bool thick) {
    WriteLines({" 0", "POLYLINE", "  8", "0", " 66", "     1"});
    if (thick) WriteLines({"40", " 2.0", "41", " 2.0"});
}

void WriteDxfVertex(double x, double y) {
    double upwards = static_cast<std::int32_t>(DialData.DrawHeight) - y;
    if (!std::isfinite(x) || !std::isfinite(upwards)) {
        OpenFile();
        return;
    }
    // The whole record in one piece: a drawing writes tens of thousands of them.
    static constexpr std::string_view kHead = "   0\r\nVERTEX\r\n   8\r\n0\r\n   10\r\n";
    static constexpr std::string_view kMiddle = "\r\n   20\r\n";
    char record[2 * kCoordinateRoom + 64];
    char* end = std::copy(kHead.begin(), kHead.end(), record);
    end += FormatCoordinateTo(x, end);
    end = std::copy(kMiddle.begin(), kMiddle.end(), end);
    end += FormatCoordinateTo(upwards, end);
    *end++ = '\r';
    *end++ = '\n';
    OpenFile().WriteText(std::string_view(record, static_cast<std::size_t>(end - record)));
}

void WriteDxfSeqEnd() {
    WriteLines({" 0", "SEQEND", "  8", "0"});
}

void WriteDxfTrailer() {
    WriteLines({"0", "ENDSEC", "  0", "EOF"});
}

}  // namespace meridia
