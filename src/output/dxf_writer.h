// The records of the DXF drawing: header, POLYLINE, VERTEX, SEQEND and trailer, each as its
// exact group-code and value lines, appended to a DXF file. They know DXF, not sundials. Each
// throws DxfFileError when a line cannot be written.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace meridia {

class DxfFile;

class DxfWriter {
  public:
    // Vertices are turned upwards from the bottom edge of a drawing rectangle `drawHeight`
    // device units high.
    DxfWriter(DxfFile& file, double drawHeight) : file_(file), drawHeight_(drawHeight) {}

    // The HEADER section (with $CECOLOR) and the start of the ENTITIES section.
    void WriteDxfHeader();
    // The POLYLINE entity's own records; a thick one has start and end width 2.0, one of
    // `width` > 0 (device units) that width instead.
    void WriteDxfPolylineHeader(bool thick, double width = 0);
    // One VERTEX at drawing coordinates (x, y), device units with Y downwards: it is written as
    // X = x and Y = drawHeight - y, so the file's Y runs upwards from the rectangle's bottom
    // edge. A vertex whose written X or Y would not be finite is left out.
    void WriteDxfVertex(double x, double y);
    // The layer and colour (ACI; 0 writes none) of the entities written after it: layer "0"
    // without a colour until set. A true colour (0xRRGGBB, group 420) follows the ACI colour
    // when `trueColour` is not negative.
    void SetLayer(std::string layer, int colour, long trueColour = -1);
    // The SEQEND entity that ends the open POLYLINE.
    void WriteDxfSeqEnd();
    // The end of the ENTITIES section and the end of file.
    void WriteDxfTrailer();

    double DrawHeight() const { return drawHeight_; }

  private:
    DxfFile& file_;
    double drawHeight_;
    // The text of the last vertex written: a line that goes on from where the last one ended
    // writes the same vertex again, and it is formatted once.
    std::uint64_t lastXBits_ = 0, lastUpwardsBits_ = 0;
    std::size_t lastLength_ = 0;
    char lastText_[1280] = {};
    std::string layer_ = "0";
    int colour_ = 0;
    long trueColour_ = -1;
};

// A coordinate as the file writes it: fixed point with 4 decimals, right-aligned in 12
// characters ("      5.0000"), longer when the number needs more. Locale-independent.
std::string FormatDxfCoordinate(double value);

}  // namespace meridia
