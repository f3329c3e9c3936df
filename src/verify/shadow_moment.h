// The shadow at one moment: a date and a clock time in the design's zone (with its summer time),
// the sun's place, altitude and azimuth, the nodus's shadow point and the style's shadow on the
// face, and what the dial reads then. Nothing here changes a design or a document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "verify/dial_check.h"
#include "verify/shadow_model.h"

namespace meridia::verify {

// A date and a clock time, as the wall clock of the zone shows them.
struct ClockMoment {
    int year = 2027;
    int month = 6;  // 1..12
    int day = 21;   // 1..31
    int hour = 12;  // 0..23
    int minute = 0;
};

// "2027-06-21T15:30" (or with a blank for the T); nothing for another text or an impossible
// date or time.
std::optional<ClockMoment> ParseClockMoment(std::string_view text);
std::string FormatClockMoment(const ClockMoment& moment);

// The day of the year the solar models count (1 = 1 January, no leap day: 29 February is
// taken as the 28th).
int DayOfYear(const ClockMoment& moment);

// The moment `minutes` later (or earlier), across days, months and years.
ClockMoment AddMinutes(const ClockMoment& moment, long long minutes);

// The zone's clock: its offset from UTC, and the shift of its summer time, which is kept on the
// days 91 to 272 as the program's observation tools count them, in the southern hemisphere on
// the other days of the year.
struct ZoneClock {
    int utcOffsetMinutes = 60;
    int summerShiftMinutes = 60;
    bool south = false;
};

// Whether the zone keeps its summer time on `day` (1..366).
bool KeepsSummerTime(const ZoneClock& zone, int day);

struct ShadowMoment {
    SunPlace sun;
    double altitude = 0;  // degrees
    double azimuth = 0;   // degrees from north towards east
    bool belowHorizon = false;
    bool behindFace = false;
    // The nodus's shadow on the face (with the sun up and in front), and the style's shadow
    // from where the style meets the face to it.
    std::optional<FacePoint> point;
    FacePoint styleFoot;
    double solarTime = 0;  // hours 0..24: what the hour lines read
    double clockTime = 0;  // hours 0..24: what the numbers and clock-hour curves read
};

// The shadow on the face of `model` at `moment` of `zone`'s clock, the sun of `clock` (the
// design's), the numbers `hourNumberOffset` hours past the solar hour of their line.
ShadowMoment ShadowAt(const ShadowModel& model, const DialClock& clock, int hourNumberOffset,
                      FacePoint styleFoot, const ZoneClock& zone, const ClockMoment& moment);

// "10:23" for a time of day in hours.
std::string FormatTimeOfDay(double hours);

// The moment's state in words: "Sun 35.2° high, azimuth 140.0°; the dial reads 10:23 solar,
// 11:25 on the clock", or that the sun is below the horizon or behind the face.
std::string DescribeShadowMoment(const ShadowMoment& moment);

}  // namespace meridia::verify
