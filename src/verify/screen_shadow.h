// The shadow of a moment over the screen's drawing of a record: laid out as the screen lays the
// dial out in an area of the given size, in that area's pixels, with the moment in words. Reads
// the record; changes nothing.
#pragma once

#include <optional>
#include <string>

#include "layout/dial_design.h"
#include "verify/shadow_moment.h"

namespace meridia {
struct TDialData;
struct TDialFamilies;
}  // namespace meridia

namespace meridia::verify {

struct ScreenShadow {
    ShadowMoment moment;
    FacePoint foot;                  // where the style meets the dial, pixels of the area
    std::optional<FacePoint> point;  // the nodus's shadow, pixels of the area
    std::string caption;             // the moment, the sun and what the dial reads
};

// The zone's clock of a record: its time zone, or the original dial's clock (UTC+1 and summer
// time) without one.
ZoneClock ZoneClockOf(const TDialData& record);

ScreenShadow ScreenShadowOf(const TDialData& record, HourNumbering numbering, int areaWidth,
                            int areaHeight, const ClockMoment& moment);
// With the document's line families: a gnomon plate of some thickness casts the shadow's edge
// from its edge on the shadow's side, as the drawing's halves are drawn.
ScreenShadow ScreenShadowOf(const TDialData& record, const TDialFamilies& families,
                            HourNumbering numbering, int areaWidth, int areaHeight,
                            const ClockMoment& moment);

// The same over the printed page of pageWidth x pageHeight dots, laid out as printing lays it.
ScreenShadow PageShadowOf(const TDialData& record, HourNumbering numbering, int pageWidth,
                          int pageHeight, const ClockMoment& moment);
ScreenShadow PageShadowOf(const TDialData& record, const TDialFamilies& families,
                          HourNumbering numbering, int pageWidth, int pageHeight,
                          const ClockMoment& moment);

}  // namespace meridia::verify
