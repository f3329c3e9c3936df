#include "render/printed_page.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "layout/face_dial.h"
#include "output/canvas.h"

namespace meridia {

namespace {

// The real length in cm of the gnomon the drawing is laid out for; a dash where it has no
// value.
std::string GnomonLengthText(const DialDesign& design) {
    try {
        double length = DrawnGnomonLength(design.dialHeightCm, design.wall.latitude.value);
        if (std::isfinite(length)) return FormatLegendValue(length);
    } catch (const GnomonLengthError&) {
    }
    return FormatLegendValue(NAN);
}

// The substyle's angle from the vertical, degrees, as the page gives it: its size, and the side
// in words (positive turns it to the left as one faces the wall); no side straight down or up.
void SubstyleTexts(double degrees, std::string& substyle, std::string& side) {
    substyle = FormatLegendValue(std::fabs(degrees));
    side = !(std::fabs(degrees) >= 0.005) || std::fabs(degrees) > 179.995 ? std::string()
           : degrees > 0 ? Translate("PrinterLegend", "a la izquierda")
                         : Translate("PrinterLegend", "a la derecha");
}

// The gnomon of a dial drawn by projection in `frame`: the style's length from its foot to the
// nodus in cm (the nodus height on a polar face), its height above the face and the substyle's
// angle, degrees.
void ProjectedGnomon(const DialDesign& design, const Frame& frame, std::string& length,
                     std::string& style, std::string& substyle, std::string& side) {
    const NodusPlacement nodus = NodusPlacementOf(GeometryOf(design, frame));
    const double cmPerUnit = frame.height > 0 ? design.dialHeightCm / frame.height : NAN;
    double l = nodus.height;
    if (nodus.hasStyleFoot)
        l = std::hypot(nodus.styleFoot.x - nodus.foot.x, nodus.styleFoot.y - nodus.foot.y,
                       nodus.height);
    length = FormatLegendValue(l * cmPerUnit);
    style = FormatLegendValue(nodus.styleHeightDeg);
    const DrawingPoint d = nodus.substyleDirection;
    if (nodus.hasSubstyle)
        SubstyleTexts(std::atan2(-d.x, d.y) * 180 / kPi, substyle, side);
    else
        substyle = FormatLegendValue(NAN);
}

std::string Fixed2(double value) {
    char digits[64];
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(digits, end) : std::string("-");
}

}  // namespace

std::string PlaneLegendText(const DialDesign& design) {
    if (DrawsOriginalWall(design.wall, design.face)) return {};
    const DialFace& face = design.face;
    const double latitude = std::fabs(design.wall.latitude.value) * 180 / kPi;
    const double declination =
        face.fromBlock ? face.declination.value : design.wall.declination.value * 180 / kPi;
    std::string text = Translate("PrinterLegend",
                                 "Plano: %1º %2, declinación %3º %4, "
                                 "reclinación %5º");
    text = WithArgument(text, Fixed2(latitude));
    text = WithArgument(text, face.south ? "S" : "N");
    text = WithArgument(text, Fixed2(std::fabs(declination)));
    text = WithArgument(text, declination < 0 ? "W" : "E");
    text = WithArgument(text, Fixed2(face.reclination.value));
    if (face.sunlitOnly) text += Translate("PrinterLegend", "; solo donde da el sol");
    return text;
}

std::string FormatLegendValue(double value) {
    std::string text = "-";
    if (std::isfinite(value)) {
        char digits[400];
        auto [end, error] =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
        if (error == std::errc()) text.assign(digits, end);
    }
    if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
    return text;
}

void DrawPrinterLegend(Canvas& canvas, const DialDesign& design, const TPrintMargins& margins,
                       const Frame* frame) {
    int pageWidth = canvas.Width();
    int pageHeight = canvas.Height();

    const std::string plane = PlaneLegendText(design);
    std::string gnomon, style, substyle, side;
    if (!plane.empty() && frame) {
        ProjectedGnomon(design, *frame, gnomon, style, substyle, side);
    } else {
        gnomon = GnomonLengthText(design);
        style = FormatLegendValue(design.wall.styleAngle.value * 180 / kPi);
        // The substyle's side in words, as the mounting sheet gives it.
        SubstyleTexts(design.wall.substyleAngle.value * 180 / kPi, substyle, side);
    }

    int right = pageWidth - margins.Side;
    canvas.SetFontSize(16);
    canvas.TextOut(70, 100, "Meridia v1.0");
    // The season stands at X 2000 unless that would run it past the title box, as a 16-point
    // text does on an A4 or Letter page at 300 dots per inch: then it ends inside the box.
    // The half year from June to December is summer and autumn in the north, winter and spring
    // in the south.
    const bool south = design.face.fromBlock && design.face.south;
    const std::string season = design.options.summerAutumn != south
                                   ? Translate("PrinterLegend", "Verano - Otoño")
                                   : Translate("PrinterLegend", "Invierno - Primavera");
    const int seasonX = std::max(800, std::min(2000, right - 20 - canvas.TextWidth(season)));
    // The place fits between X 800 and the season: in a smaller size when it is long, and cut
    // short with an ellipsis when even 8 points are too wide.
    const int placeRoom = seasonX - 40 - 800;
    std::string place = design.place;
    while (canvas.GetFontSize() > 8 && canvas.TextWidth(place) > placeRoom)
        canvas.SetFontSize(canvas.GetFontSize() - 1);
    if (canvas.TextWidth(place) > placeRoom) {
        const std::string ellipsis = "\u2026";
        while (!place.empty() && canvas.TextWidth(place + ellipsis) > placeRoom) {
            // Back by one whole UTF-8 character.
            std::size_t cut = place.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(place[cut]) & 0xC0) == 0x80) --cut;
            place.erase(cut);
        }
        place += ellipsis;
    }
    canvas.TextOut(800, 100 + (16 - canvas.GetFontSize()) * 2, place);
    canvas.SetFontSize(16);
    canvas.TextOut(seasonX, 100, season);

    canvas.SetFontSize(10);
    int base = pageHeight - 310;
    // A gnomon line that would run past the frame ends inside it.
    auto gnomonLine = [&](int y, const std::string& text) {
        canvas.TextOut(std::max(70, std::min(1450, right - 20 - canvas.TextWidth(text))), y, text);
    };
    // "º" is the masculine ordinal sign, the printed degree mark.
    canvas.TextOut(1450, base,
                   WithArgument(Translate("PrinterLegend", "Long. Gnomon: %1 cm."), gnomon));
    canvas.TextOut(1450, base + 50,
                   WithArgument(Translate("PrinterLegend", "Ang. Estilar: %1 º"), style));
    std::string substyleLine =
        WithArgument(Translate("PrinterLegend", "Ang. Subestilar: %1 º"), substyle);
    if (!side.empty()) substyleLine += " " + side;
    gnomonLine(base + 100, substyleLine);
    // A document's own zone and solar model are named under the gnomon data, ending inside
    // the frame when the line is longer than the room right of them.
    const std::string& timeAndSun = design.timeAndSun;
    if (!timeAndSun.empty()) gnomonLine(base + 150, timeAndSun);
    // The plane of a dial drawn by projection, under them, the same way.
    if (!plane.empty()) gnomonLine(base + (timeAndSun.empty() ? 150 : 200), plane);
    canvas.TextOut(70, pageHeight - 60,
                   Translate("PrinterLegend", plane.empty() ? kCreditLine : kPlaneCreditLine));

    canvas.MoveTo(50, 70);
    canvas.LineTo(right, 70);
    canvas.LineTo(right, 180);
    canvas.LineTo(50, 180);
    canvas.LineTo(50, 70);
}

PrintedPageSink::PrintedPageSink(Canvas& canvas, const DialDesign& design, const DialLayout& layout,
                                 ProgressPanel* panel)
    : PrinterSink(canvas, DrawingRectOf(layout.rect), layout.frame.footX, panel),
      design_(design),
      margins_(layout.margins),
      frame_(layout.frame) {}

void PrintedPageSink::AfterTheMarks() {
    DrawPrinterLegend(canvas(), design_, margins_, &frame_);
    if (!checkedLine_.empty()) {
        // Above the gnomon data, left-aligned with the credit line, in the legend's 10 points.
        canvas().TextOut(70, canvas().Height() - 360, checkedLine_);
    }
}

}  // namespace meridia
