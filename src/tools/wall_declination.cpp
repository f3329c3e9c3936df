#include "tools/wall_declination.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/sun.h"
#include "astro/time_zone_rule.h"

namespace meridia {

int ClockHoursAheadOfUniversal(int day) {
    return KeepsSummerTimeOnDay(day, false) ? 2 : 1;
}

namespace {

const SolarModel& SunOf(const ObservationClock& clock) {
    return clock.sun != nullptr ? *clock.sun : FitsSolarModel();
}

// Hours the clock runs ahead of universal time on `day`; Spain's clock is 1 or 2 exactly.
double ClockHoursAhead(int day, const ObservationClock& clock) {
    const bool summer = KeepsSummerTimeOnDay(day, clock.south);
    return (clock.utcOffsetMinutes + (summer ? clock.summerShiftMinutes : 0)) / 60.0;
}

}  // namespace

double ApparentNoonClockTime(int day, double longitudeDegrees, const ObservationClock& clock) {
    return 12.0 - SunOf(clock).EquationOfTime(day) / 60.0 - longitudeDegrees / 15.0 +
           ClockHoursAhead(day, clock);
}

double SunHourAngle(const ShadowObservation& observation, double longitudeDegrees,
                    const ObservationClock& clock) {
    const double clockTime = observation.hour + observation.minute / 60.0;
    return 15.0 * (clockTime - ApparentNoonClockTime(observation.day, longitudeDegrees, clock));
}

double ShadowAngleFromMeridian(const ShadowObservation& observation, double latitudeRadians,
                               double longitudeDegrees, const ObservationClock& clock) {
    const double latitude = latitudeRadians;
    const double hourAngle = DegToRad(SunHourAngle(observation, longitudeDegrees, clock));
    const double sunDeclinationDegrees = SunOf(clock).Declination(observation.day);
    // Meeus's eq. 13.5, numerator and denominator apart so that the side stays known.
    const double across = std::sin(hourAngle);
    const double along = std::sin(latitude) * std::cos(hourAngle) -
                         std::cos(latitude) * GuardedTan(DegToRad(sunDeclinationDegrees));
    double azimuth = 0.0;
    if (along != 0.0) {
        azimuth = std::atan(across / along);
    } else if (across != 0.0) {
        // Due east or west: the side is the hour angle's, whatever the sign of the zero.
        azimuth = across > 0.0 ? kPi / 2 : -kPi / 2;
    }
    return RadToDeg(azimuth);
}

double WallDeclinationFromShadow(double shadowFromMeridianDegrees, double wallToShadowDegrees) {
    return 90.0 - shadowFromMeridianDegrees - wallToShadowDegrees;
}

double SouthernWallDeclinationFromShadow(double shadowFromMeridian, double wallToShadow) {
    return -WallDeclinationFromShadow(shadowFromMeridian, wallToShadow);
}

}  // namespace meridia
