#include "layout/dial_design.h"

#include "astro/angles.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/status_bar_texts.h"
#include "document/windows1252.h"
#include "layout/dial_drawing.h"

#include <cmath>

namespace meridia {

namespace {

// Radians: the declination, and on another plane the latitude, that a record holds for one
// typed as 0, within its 6-byte real.
constexpr double kHeldZero = 1.0000001e-08;

}  // namespace

DialDesign DialDesignOf(const TDialData& record, HourNumbering numbering) {
    // The document's time zone and sun; without its options block the original dial's: the
    // fits, nothing added to the hour angle, the numbers +1 or +2 as asked.
    const TDialExtension extension = DialExtensionOf(record);
    const double longitude = record.Longitude;
    // A zone that the stored longitude does not fit is left out of the drawing.
    const ClockHourTerms terms = ClockHourTermsOf(DrawnDialExtension(record), longitude,
                                                  numbering == HourNumbering::PlusTwo);
    DialDesign design;
    design.wall = DialWallOf(record);
    if (extension.plane) {
        // The record holds a face that looks straight at the equator as declining 1e-8 rad;
        // the face itself declines 0, or a style square to the face would lean by that
        // (an equatorial face with a substyle across it, split by a thick plate).
        const double declination =
            std::fabs(record.Declination) <= kHeldZero ? 0.0 : record.Declination;
        // So is a latitude of 0: the equator's horizontal dial is polar, its walls facing
        // north and south equatorial (the style had its foot some 17 000 km away).
        if (std::fabs(record.Latitude) <= kHeldZero) design.wall.latitude = Radians(0.0);
        design.face = {true,
                       extension.south,
                       Degrees(RadToDeg(declination)),
                       Degrees(extension.reclinationDeg),
                       extension.nodusHeightMm,
                       extension.sunlitOnly};
    }
    design.options = DrawingOptionsOf(record, terms.hourNumberOffset);
    design.sunTables = SolarModelOf(extension, longitude);
    design.sun = design.sunTables.get();
    design.hourAngleOffsetDegrees = terms.hourAngleOffset;
    // A zone whose clock is the original rule's (Spain's +01:00: nothing added) keeps the
    // original dial, byte for byte.
    design.exactClockHours =
        extension.sunModel != SunModelKind::kFits || terms.hourAngleOffset != 0;
    design.dialWidthCm = record.DialWidth;
    design.dialHeightCm = record.DialHeight;
    design.place = Windows1252ToUtf8(record.Place.bytes());
    design.timeAndSun = TimeAndSunText(extension);
    return design;
}

DialDesign DialDesignOf(const TDialData& record, const TDialFamilies& families,
                        HourNumbering numbering) {
    DialDesign design = DialDesignOf(record, numbering);
    design.families = families;
    return design;
}

}  // namespace meridia
