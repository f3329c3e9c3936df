#include "verify/screen_shadow.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/dial_families.h"
#include "layout/dial_drawing.h"
#include "layout/face_dial.h"
#include "layout/thick_style.h"
#include "render/dial_layout.h"
#include "verify/dial_check.h"

namespace meridia::verify {

ZoneClock ZoneClockOf(const TDialData& record) {
    const TDialExtension extension = DialExtensionOf(record);
    return {extension.utcOffsetMinutes, extension.summerShiftMinutes,
            extension.plane && extension.south};
}

namespace {

// The nodus and the style of the dial as the layout draws it, in the layout's units: the
// original wall's style from its foot on the top edge, or on any other face the nodus the
// projection placed (a polar face's style has no foot: its shadow runs parallel to the
// substyle, `along`); and a plate of some thickness, on the substyle line the drawing was split
// along (`half` its thickness; 0 for a thin style).
struct LaidOutStyle {
    ShadowModel model;
    FacePoint foot;
    bool hasFoot = true;
    FacePoint along;
    double length = 0;
    SubstyleLine plate;
    double half = 0;
};

LaidOutStyle StyleOverLayout(const DialDesign& design, const DialLayout& layout) {
    const Frame& frame = layout.frame;
    const bool original = DrawsOriginalWall(design.wall, design.face);
    const bool thick = design.families.styleThicknessMm > 0;
    // The geometry and the nodus, worked out once, and only where they are needed.
    std::optional<DialGeometry> geometry;
    if (!original || thick) geometry = GeometryOf(design, frame);
    std::optional<NodusPlacement> n;
    if (!original) n = NodusPlacementOf(*geometry);

    auto faceModel = [&] {
        const FaceOrientation o = FaceOrientationOf(design.wall, design.face);
        return ShadowModel({o.latitudeDeg, o.facingAzimuthDeg, o.reclinationDeg},
                           {{n->foot.x, n->foot.y}, n->sunReachesFace ? n->height : 0});
    };
    LaidOutStyle style{
        original ? ShadowModelOf(design.wall, frame.footX, frame.gnomonLength) : faceModel(),
        {frame.footX, 0},
        true,
        {},
        0,
        {},
        0};
    if (!original) {
        if (n->hasStyleFoot) {
            style.foot = {n->styleFoot.x, n->styleFoot.y};
        } else {
            // The plate the template gives a polar face: half the dial's smaller side.
            style.foot = {n->foot.x, n->foot.y};
            style.hasFoot = false;
            style.along = {n->substyleDirection.x, n->substyleDirection.y};
            style.length = std::min(frame.width, frame.height) / 2;
        }
    }
    if (thick) {
        style.plate = original ? OriginalSubstyleLine(*geometry) : SubstyleLineOf(*n);
        if (style.plate.exists)
            style.half = 0.5 * design.families.styleThicknessMm * geometry->unitsPerMm;
        if (!std::isfinite(style.half)) style.half = 0;
    }
    return style;
}

ScreenShadow ShadowOverLayout(const TDialData& record, const DialDesign& design,
                              const DialLayout& layout, const ClockMoment& moment) {
    const LaidOutStyle style = StyleOverLayout(design, layout);
    ScreenShadow s;
    s.moment = ShadowAt(style.model, DialClockOf(design), design.options.hourNumberOffset,
                        style.foot, ZoneClockOf(record), moment);
    // No nodus to cast a shadow: a face the sun never reaches, or a dial without a gnomon.
    if (!(style.model.nodus().height > 0)) s.moment.point.reset();
    if (s.moment.point && !style.hasFoot)
        s.moment.styleFoot = {s.moment.point->x - style.along.x * style.length,
                              s.moment.point->y - style.along.y * style.length};
    // A plate of some thickness: the shadow's edge on the dial is that of the plate's edge on
    // the shadow's side, half the thickness across the substyle from the nodus (the drawing
    // moved each half so).
    FacePoint edge{0, 0};
    if (s.moment.point && style.half > 0) {
        const DrawingPoint& a = style.plate.across;
        const double move = style.plate.SideOf({s.moment.point->x, s.moment.point->y}) >= 0
                                ? style.half
                                : -style.half;
        edge = {move * a.x, move * a.y};
    }
    s.foot = {layout.rect.left + s.moment.styleFoot.x + edge.x,
              layout.rect.top + s.moment.styleFoot.y + edge.y};
    if (s.moment.point)
        s.point = FacePoint{layout.rect.left + s.moment.point->x + edge.x,
                            layout.rect.top + s.moment.point->y + edge.y};
    s.caption = FormatClockMoment(moment) + "  " + DescribeShadowMoment(s.moment);
    return s;
}

}  // namespace

ScreenShadow ScreenShadowOf(const TDialData& record, HourNumbering numbering, int areaWidth,
                            int areaHeight, const ClockMoment& moment) {
    return ScreenShadowOf(record, TDialFamilies{}, numbering, areaWidth, areaHeight, moment);
}

ScreenShadow ScreenShadowOf(const TDialData& record, const TDialFamilies& families,
                            HourNumbering numbering, int areaWidth, int areaHeight,
                            const ClockMoment& moment) {
    const DialDesign design = DialDesignOf(record, families, numbering);
    return ShadowOverLayout(record, design, LayoutDialOnScreen(design, areaWidth, areaHeight),
                            moment);
}

ScreenShadow PageShadowOf(const TDialData& record, HourNumbering numbering, int pageWidth,
                          int pageHeight, const ClockMoment& moment) {
    return PageShadowOf(record, TDialFamilies{}, numbering, pageWidth, pageHeight, moment);
}

ScreenShadow PageShadowOf(const TDialData& record, const TDialFamilies& families,
                          HourNumbering numbering, int pageWidth, int pageHeight,
                          const ClockMoment& moment) {
    const DialDesign design = DialDesignOf(record, families, numbering);
    return ShadowOverLayout(record, design, LayoutDialOnPage(design, pageWidth, pageHeight),
                            moment);
}

}  // namespace meridia::verify
