#include "fullsize/template_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/angles.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/record_text.h"
#include "text/translate.h"

namespace meridia::fullsize {
namespace {

constexpr double kPlateTextMm = 5;

std::string Degrees(double value, const char* positive, const char* negative) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f\u00b0 %s", std::fabs(value),
                  value < 0 ? negative : positive);
    return text;
}

}  // namespace

FullSizeDrawing GnomonPlateDrawing(const GnomonPlate& p) {
    FullSizeDrawing d;
    const double h = kPlateTextMm;
    // Room on the left for the foot's name and above for the tip's; the measures are listed
    // below the tab, where they stay clear of the outline whatever the triangle's shape.
    const double left = 5 * h, top = 2 * h;
    auto at = [&](PointMm q) { return PointMm{q.x + left, q.y + top}; };
    PointMm foot = at(p.Foot()), tipFoot = at(p.TipFoot()), tip = at(p.Tip());
    d.lines.push_back({Layer::Gnomon, 0.5, LineDash::Solid, {foot, tip, tipFoot}});
    d.lines.push_back({Layer::Gnomon, 0.35, LineDash::DashDot, {foot, tipFoot}});  // fold
    std::vector<PointMm> tab;
    for (PointMm q : p.TabOutline()) tab.push_back(at(q));
    d.lines.push_back({Layer::Gnomon, 0.5, LineDash::Solid, tab});
    // A small square in the right angle.
    double r = std::min(8.0, p.perpendicularLegMm / 4);
    d.lines.push_back(
        {Layer::Gnomon,
         0.25,
         LineDash::Solid,
         {{tipFoot.x - r, tipFoot.y}, {tipFoot.x - r, tipFoot.y - r}, {tipFoot.x, tipFoot.y - r}}});

    auto text = [&d, h](std::string s, PointMm q) {
        d.labels.push_back({std::move(s), q, h, Layer::Gnomon});
    };
    text(Translate("FullSizeTemplate", "foot"), {foot.x - 4 * h, foot.y - 0.5 * h});
    text(Translate("FullSizeTemplate", "tip"), {tip.x + 0.5 * h, tip.y - 1.2 * h});
    double y = top + p.perpendicularLegMm + p.tabDepthMm + 1.5 * h;
    for (std::string line :
         {WithArgument(
              Translate("FullSizeTemplate", "style (hypotenuse), from the foot to the tip: %1"),
              FormatMm(p.hypotenuseMm)),
          WithArgument(Translate("FullSizeTemplate", "wall leg, on the substyle line: %1"),
                       FormatMm(p.wallLegMm)),
          WithArgument(Translate("FullSizeTemplate", "leg square to the wall, at the tip: %1"),
                       FormatMm(p.perpendicularLegMm)),
          WithArgument(Translate("FullSizeTemplate", "style angle, at the foot: %1"),
                       FormatDegrees(p.styleAngleDeg)),
          Translate("FullSizeTemplate", "tab: fold on the dash-dot line, fix it to the wall")}) {
        text(line, {left, y});
        y += 1.5 * h;
    }
    if (p.thicknessMm > 0) {
        text(WithArgument(Translate("FullSizeTemplate",
                                    "thickness %1: the edge of each face is a style, the left "
                                    "face's for the left half of the dial, the right face's for "
                                    "the right half"),
                          FormatMm(p.thicknessMm)),
             {left, y});
        y += 1.5 * h;
    }
    RectMm box = d.Bounds();
    d.widthMm = box.right + h;
    d.heightMm = box.bottom + h;
    return d;
}

namespace {

// The plate of a polar face: a rectangle standing on the face along the substyle line, its top
// edge the style at the nodus's height, the nodus marked above the nodus's foot; or the rod of
// an equatorial face, square to it, the nodus at its tip.
FullSizeDrawing ParallelGnomonDrawing(const MountingValues& m, bool rod) {
    FullSizeDrawing d;
    const double h = kPlateTextMm;
    const double left = 5 * h, top = 2 * h;
    const double height = m.rodLengthMm;
    const double length = rod ? 8 : std::max(4 * h, std::min(m.dialWidthMm, m.dialHeightMm) / 2);
    const double x0 = left, x1 = left + length, y0 = top, y1 = top + height;
    d.lines.push_back(
        {Layer::Gnomon, 0.5, LineDash::Solid, {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}}});
    d.lines.push_back({Layer::Gnomon, 0.35, LineDash::DashDot, {{x0, y1}, {x1, y1}}});
    const double mid = 0.5 * (x0 + x1);
    d.lines.push_back({Layer::Gnomon, 0.25, LineDash::Solid, {{mid, y0}, {mid, y0 + 2 * h}}});
    auto text = [&d, h](std::string s, PointMm q) {
        d.labels.push_back({std::move(s), q, h, Layer::Gnomon});
    };
    text(Translate("FullSizeTemplate", "nodus"), {mid + 0.5 * h, y0 - 1.2 * h});
    double y = y1 + 1.5 * h;
    const std::vector<std::string> lines =
        rod ? std::vector<std::string>{WithArgument(
                  Translate("FullSizeTemplate", "rod square to the face, its tip the nodus: %1"),
                  FormatMm(height))}
            : std::vector<std::string>{
                  WithArgument(
                      Translate("FullSizeTemplate", "height of the style above the face: %1"),
                      FormatMm(height)),
                  Translate("FullSizeTemplate",
                            "stand it on the substyle line, the mark over the nodus's foot")};
    for (const std::string& line : lines) {
        text(line, {left, y});
        y += 1.5 * h;
    }
    RectMm box = d.Bounds();
    d.widthMm = box.right + h;
    d.heightMm = box.bottom + h;
    return d;
}

}  // namespace

int TemplatePlan::PageCount() const {
    int pages = static_cast<int>(plateSheets.tiles.size()) + 1;  // and the mounting sheet
    if (!gnomonOnly) {
        pages += static_cast<int>(dial.tiles.size());
        if (!singlePage) ++pages;  // the assembly page
    }
    return pages;
}

TemplatePlan PlanTemplate(const FullSizeDial& dial, const TilingOptions& options, bool gnomonOnly) {
    TemplatePlan plan;
    plan.gnomonOnly = gnomonOnly;
    plan.singlePage = options.singlePage;
    const PaperSize& paper = PaperSizeOf(options.paper);
    plan.paperWidthMm = options.landscape ? paper.heightMm : paper.widthMm;
    plan.paperHeightMm = options.landscape ? paper.widthMm : paper.heightMm;
    if (!gnomonOnly) plan.dial = PlanTiles(dial.drawing, options);
    switch (GnomonBuildOf(dial.mounting)) {
        case GnomonBuild::TrianglePlate:
            plan.plate = GnomonPlateDrawing(MakeGnomonPlate(dial.mounting));
            break;
        case GnomonBuild::ParallelPlate:
            plan.plate = ParallelGnomonDrawing(dial.mounting, false);
            break;
        case GnomonBuild::SquareRod:
            plan.plate = ParallelGnomonDrawing(dial.mounting, true);
            break;
    }
    plan.plateSheets = PlanTiles(plan.plate, options);
    if (plan.PageCount() > kMaxTiles) {
        throw TilingError("the template would take " + std::to_string(plan.PageCount()) +
                          " pages, more than " + std::to_string(kMaxTiles) +
                          ": choose larger paper or print it on a single page");
    }
    return plan;
}

std::vector<std::string> DialSummary(const TDialData& r, const MountingValues& m) {
    char width[32], height[32];
    std::snprintf(width, sizeof width, "%.0f", double(r.DialWidth));
    std::snprintf(height, sizeof height, "%.0f", double(r.DialHeight));
    const std::string east = Translate("FullSizeTemplate", "E");
    const std::string west = Translate("FullSizeTemplate", "W");
    auto filled = [](const char* source, std::initializer_list<std::string> values) {
        std::string text = Translate("FullSizeTemplate", source);
        for (const std::string& value : values) text = WithArgument(text, value);
        return text;
    };
    // The hemisphere is the plane block's; the record keeps the latitude's size.
    const TDialExtension e = DialExtensionOf(r);
    const double latitude = e.south ? -std::fabs(RadToDeg(r.Latitude)) : RadToDeg(r.Latitude);
    std::vector<std::string> summary = {
        filled(Translatable("FullSizeTemplate", "Place: %1"), {RecordText(r.Place)}),
        filled(Translatable("FullSizeTemplate", "Latitude %1, longitude %2"),
               {Degrees(latitude, Translate("FullSizeTemplate", "N").c_str(),
                        Translate("FullSizeTemplate", "S").c_str()),
                Degrees(r.Longitude, east.c_str(), west.c_str())}),
        filled(Translatable("FullSizeTemplate", "Wall declination %1"),
               {Degrees(RadToDeg(r.Declination), east.c_str(), west.c_str())}),
        filled(Translatable("FullSizeTemplate", "Dial %1 cm wide, %2 cm high"), {width, height}),
        // An equatorial face's style stands square to it: it has no substyle to give.
        GnomonBuildOf(m) == GnomonBuild::SquareRod
            ? filled(Translatable("FullSizeTemplate",
                                  "Style angle %1 (square to the face, no substyle), gnomon "
                                  "length for this drawing %2"),
                     {FormatDegrees(m.styleAngleDeg), FormatMm(m.gnomonLengthMm)})
            : filled(Translatable(
                         "FullSizeTemplate",
                         "Style angle %1, substyle angle %2 %3, gnomon length for this drawing %4"),
                     {FormatDegrees(m.styleAngleDeg), FormatDegrees(std::fabs(m.substyleAngleDeg)),
                      SubstyleSide(m.substyleAngleDeg), FormatMm(m.gnomonLengthMm)}),
    };
    if (e.plane) {
        char reclination[32];
        std::snprintf(reclination, sizeof reclination, "%.2f\u00b0", e.reclinationDeg);
        summary.push_back(
            filled(Translatable("FullSizeTemplate", "Reclination %1"), {reclination}));
    }
    return summary;
}

}  // namespace meridia::fullsize
