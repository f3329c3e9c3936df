// How a dial's clock-hour curves follow a time zone. The straight hour lines stay solar hours h
// (hours from noon); inside the band each line h continues as the curve of the zone's clock
// time 12 + h + k, where k is the whole number of hours by which the zone's clock runs ahead of
// the sun at the dial's longitude, so that a line and its curve meet. A zone is its offset from
// UTC and the shift of its summer time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace meridia {

// The offsets a zone may have, minutes east of UTC (-12:00 to +14:00).
inline constexpr int kUtcOffsetMinMinutes = -12 * 60;
inline constexpr int kUtcOffsetMaxMinutes = 14 * 60;

// How far from the zone's meridian (15 degrees times the offset in hours) a dial may stand,
// degrees: far enough for the western parts of wide zones.
inline constexpr double kMaxDistanceFromZoneMeridian = 45.0;

// A longitude in degrees east, taken whole turns towards the zone's meridian so that the two
// are at most 180 degrees apart (a dial at 179 W in a zone of +12:00 stands at 181 E).
double LongitudeNearZone(double longitude, int utcOffsetMinutes);

// k: the whole number of hours nearest to Z - longitude / 15, halves rounded up (Z the offset in
// hours, the longitude in degrees east as LongitudeNearZone gives it).
int ClockHoursAheadOfSun(int utcOffsetMinutes, double longitude);

// The solar hour at Greenwich, from noon, when the zone's clock shows 12 + h + k: h + (k - Z).
// With k = 1 in a zone of +1:00 this is h itself, exactly.
double ZoneGreenwichHour(double h, int k, int utcOffsetMinutes);

// The sun's hour angle in degrees (afternoon positive) at the zone's clock time 12 + h + k on a
// day whose equation of time is e minutes: 15 (h + k - Z) + longitude + e / 4, worked out as
// 15 (h + k - Z +- |e / 60|) + longitude, in the order the clock-hour curves have always used.
double ZoneClockHourAngle(double h, int k, int utcOffsetMinutes, double longitude, double e);

// The number written at line h: the zone's clock hour h + k in standard time, plus the summer
// shift when the dial is numbered for summer. Hours from noon, as the hour lines count them.
double ZoneHourNumber(double h, int k, int summerShiftMinutes, bool numberedForSummer);

// Whether a dial at `longitude` (degrees east, -180 to 180) may use the zone: within
// kMaxDistanceFromZoneMeridian of its meridian.
bool LongitudeFitsZone(double longitude, int utcOffsetMinutes);

// Reads an offset typed as [+|-]H[H][:MM] ("+5:30", "-05:00", "+9", "0:00"); blanks around it
// are allowed. Nothing for a text that is not such a time, minutes of 60 or more, or an offset
// outside -12:00..+14:00.
std::optional<int> ParseUtcOffset(std::string_view text);

// The offset as "+05:30", "-05:00", "+00:00".
std::string FormatUtcOffset(int utcOffsetMinutes);

// Whether a zone's clock keeps its summer time on `day` (of the year), as the program's
// observation tools count it: the days 91 to 272 in the north, the other days in the south.
inline bool KeepsSummerTimeOnDay(int day, bool south) {
    return (day >= 91 && day <= 272) != south;
}

}  // namespace meridia
