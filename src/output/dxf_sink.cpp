#include "output/dxf_sink.h"

#include <cmath>

#include "output/aci_colour.h"
#include "output/line_look.h"
#include "output/progress_panel.h"

namespace meridia {

DxfSink::DxfSink(DxfFile& file, double drawHeight, ProgressPanel* panel)
    : writer_(file, drawHeight), panel_(panel) {}

namespace {

// The layer of a line family and its colour (ACI); the original dial's lines stay on layer 0
// without a colour of their own.
struct DxfLayer {
    const char* name;
    int colour;
};

DxfLayer DxfLayerOf(StrokeKind kind) {
    switch (kind) {
        case StrokeKind::ItalianHour:
            return {"ITALIAN-HOURS", 6};
        case StrokeKind::BabylonianHour:
            return {"BABYLONIAN-HOURS", 30};
        case StrokeKind::DateLine:
            return {"DATE-LINES", 4};
        default:
            return {"0", 0};
    }
}

}  // namespace

void DxfSink::BeginStroke(const Stroke& stroke) {
    // The foot cross keeps the thin polyline the drawing starts with.
    thick_ = LineLookOf(stroke).thick;
    const LineLook look = LineLookOf(stroke, style_);
    width_ = look.userWidthUnits;
    DxfLayer layer = DxfLayerOf(stroke.kind);
    if (style_.colours == ColourScheme::Black && layer.colour != 0) layer.colour = 7;
    long trueColour = -1;
    std::string name = layer.name;
    if (look.userColour) {
        // The family's own layer, named as the family, in the nearest indexed colour and the
        // true one.
        trueColour = PackedRgb(*look.userColour);
        layer.colour = NearestAciColour(static_cast<std::uint32_t>(trueColour));
        name.clear();
        for (const char* c = LookFamilyName(*LookFamilyOf(stroke)); *c; ++c)
            name.push_back(*c >= 'a' && *c <= 'z' ? static_cast<char>(*c - 'a' + 'A') : *c);
    }
    if (name != layerName_ || layer.colour != layerColour_ || trueColour != layerTrueColour_) {
        layerName_ = name;
        layerColour_ = layer.colour;
        layerTrueColour_ = trueColour;
        writer_.SetLayer(name, layer.colour, trueColour);
    }
}

void DxfSink::AddSegment(const Segment& s) {
    DrawSegment(s.from.x, s.from.y, s.to.x, s.to.y);
}

void DxfSink::DrawSegment(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    double h = writer_.DrawHeight();
    if (!std::isfinite(h - y1) || !std::isfinite(h - y2)) return;
    if (!polylineOpen_) writer_.WriteDxfPolylineHeader(thick_, width_);
    writer_.WriteDxfVertex(x1, y1);
    writer_.WriteDxfVertex(x2, y2);
    polylineOpen_ = true;
}

void DxfSink::ClosePolyline() {
    bool open = polylineOpen_;
    polylineOpen_ = false;
    if (open) writer_.WriteDxfSeqEnd();
}

void DxfSink::ReportProgress(const ProgressMark& mark) {
    ReportProgressTo(panel_, mark);
}

}  // namespace meridia
