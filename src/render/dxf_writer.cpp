#include "render/dxf_writer.h"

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

std::string FormatDxfCoordinate(double value) {
    // Room for the largest double written in full: 309 digits, sign, point and 4 decimals.
    char digits[400];
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
    std::string text(digits, error == std::errc() ? end : digits);
    if (text.size() < 12) text.insert(0, 12 - text.size(), ' ');
    return text;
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
    std::string xText = FormatDxfCoordinate(x);
    std::string yText = FormatDxfCoordinate(upwards);
    WriteLines({"   0", "VERTEX", "   8", "0", "   10", xText, "   20", yText});
}

void WriteDxfSeqEnd() {
    WriteLines({" 0", "SEQEND", "  8", "0"});
}

void WriteDxfTrailer() {
    WriteLines({"0", "ENDSEC", "  0", "EOF"});
}

}  // namespace meridia
