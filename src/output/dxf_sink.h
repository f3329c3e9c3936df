// A drawing as a DXF file: one POLYLINE per stroke that has segments, thick or thin by the
// stroke's look (or the width the user gave its family), the line families each on a layer of
// their own in their colour, a family the user gave a colour on its own layer in that colour, two
// VERTEX records per segment (the shared point of consecutive segments is written twice) and a
// SEQEND, between the file's header and trailer. Throws DxfFileError when a record cannot be
// written.
#pragma once

#include <string>

#include "output/drawing_sink.h"
#include "output/dxf_writer.h"

namespace meridia {

class DxfFile;
class ProgressPanel;

class DxfSink : public DrawingSink {
  public:
    // The drawing's Y is turned upwards from the bottom edge of a rectangle `drawHeight` high.
    DxfSink(DxfFile& file, double drawHeight, ProgressPanel* panel = nullptr);

    void WriteHeader() { writer_.WriteDxfHeader(); }
    void WriteTrailer() { writer_.WriteDxfTrailer(); }

    void BeginDrawing(const DrawingStyle& style) override { style_ = style; }
    void BeginStroke(const Stroke& stroke) override;
    void AddSegment(const Segment& segment) override;
    void EndStroke(const Stroke&) override { ClosePolyline(); }
    void ReportProgress(const ProgressMark& mark) override;

    // Two vertices of the open POLYLINE, which the first segment of a stroke begins: thick
    // when `thick` was last set.
    void DrawSegment(double x1, double y1, double x2, double y2);
    // Ends the open POLYLINE with a SEQEND; nothing when none is open.
    void ClosePolyline();
    void SetThick(bool thick) { thick_ = thick; }

  private:
    DxfWriter writer_;
    ProgressPanel* panel_;
    bool polylineOpen_ = false;
    bool thick_ = false;
    std::string layerName_ = "0";
    int layerColour_ = 0;
    long layerTrueColour_ = -1;
    double width_ = 0;  // the user's width of the stroke's family, device units; 0: none
    DrawingStyle style_;
};

}  // namespace meridia
