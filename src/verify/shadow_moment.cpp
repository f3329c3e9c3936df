#include "verify/shadow_moment.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "astro/time_zone_rule.h"
#include "text/translate.h"

namespace meridia::verify {
namespace {

constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool Number(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

double Wrap24(double hours) {
    double h = std::fmod(hours, 24.0);
    return h < 0 ? h + 24 : h;
}

}  // namespace

std::optional<ClockMoment> ParseClockMoment(std::string_view t) {
    // YYYY-MM-DDTHH:MM
    if (t.size() != 16 || t[4] != '-' || t[7] != '-' || (t[10] != 'T' && t[10] != ' ') ||
        t[13] != ':')
        return std::nullopt;
    ClockMoment m;
    if (!Number(t.substr(0, 4), m.year) || !Number(t.substr(5, 2), m.month) ||
        !Number(t.substr(8, 2), m.day) || !Number(t.substr(11, 2), m.hour) ||
        !Number(t.substr(14, 2), m.minute))
        return std::nullopt;
    if (m.year < 1 || m.month < 1 || m.month > 12 || m.day < 1 ||
        m.day > DaysInMonth(m.year, m.month) || m.hour < 0 || m.hour > 23 || m.minute < 0 ||
        m.minute > 59)
        return std::nullopt;
    return m;
}

std::string FormatClockMoment(const ClockMoment& m) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", m.year, m.month, m.day, m.hour,
                  m.minute);
    return text;
}

int DayOfYear(const ClockMoment& m) {
    int day = m.month == 2 && m.day == 29 ? 28 : m.day;
    return kDaysBefore[m.month - 1] + day;
}

ClockMoment AddMinutes(const ClockMoment& moment, long long minutes) {
    ClockMoment m = moment;
    long long total = m.hour * 60LL + m.minute + minutes;
    long long days = total >= 0 ? total / 1440 : -((-total + 1439) / 1440);
    total -= days * 1440;
    m.hour = static_cast<int>(total / 60);
    m.minute = static_cast<int>(total % 60);
    for (; days > 0; --days) {
        if (++m.day > DaysInMonth(m.year, m.month)) {
            m.day = 1;
            if (++m.month > 12) {
                m.month = 1;
                ++m.year;
            }
        }
    }
    for (; days < 0; ++days) {
        if (--m.day < 1) {
            if (--m.month < 1) {
                m.month = 12;
                --m.year;
            }
            m.day = DaysInMonth(m.year, m.month);
        }
    }
    return m;
}

bool KeepsSummerTime(const ZoneClock& zone, int day) {
    return KeepsSummerTimeOnDay(day, zone.south);
}

ShadowMoment ShadowAt(const ShadowModel& model, const DialClock& clock, int hourNumberOffset,
                      FacePoint styleFoot, const ZoneClock& zone, const ClockMoment& moment) {
    const int day = DayOfYear(moment);
    const bool summer = KeepsSummerTime(zone, day);
    const double clockHours = moment.hour + moment.minute / 60.0;
    const double universal =
        clockHours - (zone.utcOffsetMinutes + (summer ? zone.summerShiftMinutes : 0)) / 60.0;
    const double e = clock.sun->EquationOfTime(day);
    ShadowMoment s;
    // The mean sun's hour angle at the dial's longitude, then the apparent sun's.
    s.sun = {HourAngleDifference(15 * (universal - 12) + clock.longitude + e / 4, 0),
             clock.sun->Declination(day)};
    s.altitude = model.Altitude(s.sun);
    s.azimuth = model.Azimuth(s.sun);
    s.belowHorizon = !model.SunUp(s.sun);
    s.behindFace = !model.SunInFront(s.sun);
    s.styleFoot = styleFoot;
    if (!s.belowHorizon && !s.behindFace) s.point = model.Shadow(s.sun);
    s.solarTime = Wrap24(12 + s.sun.hourAngle / 15);
    // The clock-hour curve through the point is that of line h; its number reads h + offset.
    const double h = (s.sun.hourAngle - clock.longitude - clock.hourAngleOffset - e / 4) / 15;
    s.clockTime = Wrap24(12 + h + hourNumberOffset);
    return s;
}

std::string FormatTimeOfDay(double hours) {
    int minutes = static_cast<int>(std::lround(Wrap24(hours) * 60)) % 1440;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

std::string DescribeShadowMoment(const ShadowMoment& m) {
    auto degrees = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        return std::string(text);
    };
    std::string sun =
        WithArgument(WithArgument(Translate("Shadow", "Sun %1\u00b0 high, azimuth %2\u00b0"),
                                  degrees(m.altitude)),
                     degrees(m.azimuth));
    if (m.belowHorizon) return sun + "; " + Translate("Shadow", "the sun is below the horizon");
    if (m.behindFace) return sun + "; " + Translate("Shadow", "the sun is behind the face");
    std::string reads = Translate("Shadow", "the dial reads %1 solar, %2 on the clock");
    return sun + "; " +
           WithArgument(WithArgument(reads, FormatTimeOfDay(m.solarTime)),
                        FormatTimeOfDay(m.clockTime));
}

}  // namespace meridia::verify
