#include "fullsize/dxf_mm_writer.h"

#include <dxflib/dl_dxf.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/windows1252.h"
#include "fileio/safe_file_writer.h"
#include "output/aci_colour.h"
#include "text/translate.h"

namespace meridia::fullsize {
namespace {

constexpr const char* kTextStyle = "Standard";

// A text as DXF 2000 carries it: the file names no code page, so readers take its bytes for
// Windows-1252; a character that code page lacks is written \U+XXXX (its UTF-16 units beyond
// the first plane).
std::string DxfText(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view character = utf8.substr(i, length);
        i += length;
        if (length == 1 || FitsWindows1252(character)) {
            text += Utf8ToWindows1252(character);
            continue;
        }
        unsigned code = lead & (length == 4 ? 0x07u : length == 3 ? 0x0Fu : 0x1Fu);
        for (std::size_t k = 1; k < character.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(character[k]) & 0x3Fu);
        auto unit = [&](unsigned value) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", value);
            text += escape;
        };
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return text;
}

int OriginalLayerColour(Layer layer) {
    switch (layer) {
        case Layer::Frame:
            return 8;  // grey
        case Layer::HourLines:
            return 1;  // red
        case Layer::HourLabels:
            return 7;  // black on white
        case Layer::DateCurves:
            return 5;  // blue
        case Layer::ClockHourCurves:
            return 3;  // green
        case Layer::Gnomon:
            return 7;
        case Layer::ItalianHours:
            return 6;  // magenta
        case Layer::BabylonianHours:
            return 30;  // orange
        case Layer::DateLines:
            return 4;  // cyan
        case Layer::Motto:
            return 7;
        case Layer::Zodiac:
            return 5;  // blue, as the date curves
    }
    return 7;
}

int LayerColour(Layer layer, ColourScheme colours) {
    if (colours == ColourScheme::Black) return 7;
    if (colours == ColourScheme::Painted) {
        switch (layer) {
            case Layer::HourLines:
                return 14;  // dark red
            case Layer::HourLabels:
                return 178;  // navy
            case Layer::DateCurves:
                return 94;  // dark green
            case Layer::ClockHourCurves:
                return 42;  // goldenrod
            case Layer::Motto:
                return 178;
            case Layer::Zodiac:
                return 94;
            default:
                break;
        }
    }
    return OriginalLayerColour(layer);
}

// The lineweight (hundredths of a millimetre) nearest to `widthMm` of those DXF allows.
int LineweightOf(double widthMm) {
    static constexpr int kLineweights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                           53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    const double hundredths = widthMm * 100;
    int best = kLineweights[0];
    for (int w : kLineweights)
        if (std::fabs(w - hundredths) < std::fabs(best - hundredths)) best = w;
    return best;
}

// The entity's look on its layer: a colour of the user's for its family, in the nearest
// indexed colour and the true one; otherwise the layer's.
DL_Attributes EntityLook(const FullSizeDrawing& d, Layer layer, std::optional<LookFamily> family,
                         int lineweight) {
    DL_Attributes look(LayerName(layer), 256, lineweight, "BYLAYER", 1.0);
    if (family && LookOf(d.looks, *family).ownColour) {
        const std::uint32_t rgb = LookOf(d.looks, *family).rgb;
        look.setColor(NearestAciColour(rgb));
        look.setColor24(static_cast<int>(rgb));
    }
    return look;
}

// dxflib's own writer opens a named file and flushes it after every real number (a write()
// call per value); this one keeps the text in memory, formatted as dxflib formats it: reals in
// fixed notation with 16 decimals less their trailing zeros (at least one kept), whatever the
// locale; hexadecimal in capitals.
class TextDxfWriter : public DL_WriterA {
  public:
    // dxflib's writer wants a file name; an empty one opens nothing.
    TextDxfWriter() : DL_WriterA("", DL_Codes::AC1015) { text_.reserve(1 << 20); }

    void dxfReal(int gc, double value) const override {
        char digits[400];  // 16 decimals after up to 309 digits
        auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 16);
        if (error != std::errc{}) end = digits;
        std::string_view text(digits, static_cast<std::size_t>(end - digits));
        if (auto dot = text.find('.'); dot != std::string_view::npos) {
            std::size_t last = text.find_last_not_of('0');
            text = text.substr(0, std::max(last + 1, dot + 2));
        }
        Put(gc, text);
    }
    void dxfInt(int gc, int value) const override {
        char digits[16];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Put(gc, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    void dxfHex(int gc, int value) const override {
        char digits[16];
        auto end =
            std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(value), 16).ptr;
        for (char* c = digits; c != end; ++c)
            if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
        Put(gc, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    void dxfString(int gc, const char* value) const override {
        Put(gc, value == nullptr ? std::string_view() : std::string_view(value));
    }
    void dxfString(int gc, const std::string& value) const override { Put(gc, value); }

    std::string Take() { return std::move(text_); }

  private:
    // The group code right-aligned in three places, as dxflib writes it.
    void Put(int gc, std::string_view value) const {
        if (gc < 10) {
            text_ += "  ";
        } else if (gc < 100) {
            text_ += ' ';
        }
        char digits[16];
        auto end = std::to_chars(digits, digits + sizeof digits, gc).ptr;
        text_.append(digits, end);
        text_ += '\n';
        text_ += value;
        text_ += '\n';
    }

    mutable std::string text_;
};

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<Layer>& layers,
                 ColourScheme colours, const std::string& font) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(1 + static_cast<int>(layers.size()));
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 25, "CONTINUOUS", 1.0));
    for (Layer layer : layers) {
        dxf.writeLayer(dw, DL_LayerData(LayerName(layer), 0),
                       DL_Attributes("", LayerColour(layer, colours), 25, "CONTINUOUS", 1.0));
    }
    dw.tableEnd();
    dw.tableStyle(1);
    // "Standard" by this spelling: dxflib keeps the handle of that style only, for the DIMSTYLE
    // table's text style (group 340), and writes whatever its memory held for any other name.
    // The texts' font by its family name, where the user chose one.
    dxf.writeStyle(dw, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5,
                                    font.empty() ? std::string("txt") : font, ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, block);
    }
    dw.sectionEnd();
}

}  // namespace

std::string MillimetreDxf(const FullSizeDrawing& d) {
    TextDxfWriter writer;
    DL_WriterA* dw = &writer;
    {
        DL_Dxf dxf;  // writes DXF 2000 (AC1015), the writer's version
        dxf.writeHeader(*dw);
        dw->dxfString(9, "$INSUNITS");
        dw->dxfInt(70, 4);
        dw->dxfString(9, "$MEASUREMENT");
        dw->dxfInt(70, 1);
        dw->sectionEnd();
        WriteTables(dxf, *dw, LayersOf(d), d.colours, d.textFont);

        dw->sectionEntities();
        const double h = d.heightMm;
        for (const PolylineMm& line : d.lines) {
            if (line.points.size() < 2) continue;
            // Lineweights are hundredths of a millimetre; a width of the user's takes the
            // nearest one DXF has.
            const bool ownWidth = line.family && LookOf(d.looks, *line.family).widthUm > 0;
            DL_Attributes look = EntityLook(
                d, line.layer, line.family,
                ownWidth ? LineweightOf(line.widthMm) : static_cast<int>(line.widthMm * 100));
            dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(line.points.size()), 0, 0, 0),
                              look);
            // The exact width besides, as the polyline's constant width in mm.
            if (ownWidth) dw->dxfReal(43, line.widthMm);
            for (PointMm p : line.points) dxf.writeVertex(*dw, DL_VertexData(p.x, h - p.y, 0));
            dxf.writePolylineEnd(*dw);
        }
        for (const LabelMm& label : d.labels) {
            // The text stands on the bottom edge of its box.
            double x = label.at.x, y = h - (label.at.y + label.heightMm);
            DL_Attributes look = EntityLook(d, label.layer, TextFamilyOfLayer(label.layer), -1);
            dxf.writeText(*dw,
                          DL_TextData(x, y, 0, x, y, 0, label.heightMm, 1.0, 0, 0, 0,
                                      DxfText(label.text), kTextStyle, 0.0),
                          look);
        }
        dw->sectionEnd();
        dxf.writeObjects(*dw);
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
    }
    return writer.Take();
}

void WriteMillimetreDxf(const FullSizeDrawing& drawing, const std::string& path) {
    std::string text;
    try {
        text = MillimetreDxf(drawing);
    } catch (const std::runtime_error& error) {
        throw fileio::FileError(Translatable("FileError", "Cannot write"), path, error.what());
    }
    fileio::WriteFileSafely(path, text);
}

}  // namespace meridia::fullsize
