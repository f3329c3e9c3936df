#include "tools/rod_declination.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/angles.h"

namespace meridia {
namespace {

constexpr double kRadPerDeg = kPi / 180;

struct Sky {
    double east, north, up;
};

// The sun's direction at the mark's time.
Sky SunAt(const ShadowObservation& time, int day, double latitude, double longitude,
          const ObservationClock& clock) {
    ShadowObservation observation = time;
    observation.day = day;
    const SolarModel& sun = clock.sun ? *clock.sun : FitsSolarModel();
    double h = SunHourAngle(observation, longitude, clock) * kRadPerDeg;
    double d = sun.Declination(day) * kRadPerDeg;
    double phi = latitude * kRadPerDeg;
    // From the equator's frame (pole, meridian, west) to east, north, up.
    double toPole = std::sin(d), toMeridian = std::cos(d) * std::cos(h);
    return {-std::cos(d) * std::sin(h), toPole * std::cos(phi) - toMeridian * std::sin(phi),
            toPole * std::sin(phi) + toMeridian * std::cos(phi)};
}

// Where the shadow of a tip one unit from a wall of declination D (radians, east positive)
// falls, from the tip's foot; nothing when the sun is behind the wall.
std::optional<std::pair<double, double>> ShadowOnWall(const Sky& s, double D) {
    double towardsWall = s.east * std::sin(D) - s.north * std::cos(D);
    if (!(towardsWall > 1e-9)) return std::nullopt;
    double right = s.east * std::cos(D) + s.north * std::sin(D);
    return std::make_pair(-right / towardsWall, s.up / towardsWall);
}

}  // namespace

std::vector<RodReading> WallsFromRodMarks(const RodMark& first, const RodMark& second,
                                          double latitude, double longitude,
                                          const ObservationClock& clock) {
    const double mx = second.x - first.x, my = second.y - first.y;
    if (!std::isfinite(mx) || !std::isfinite(my) || std::hypot(mx, my) == 0)
        throw RodReadingError("the two marks are at the same place");
    const int day = first.time.day;
    Sky s1 = SunAt(first.time, day, latitude, longitude, clock);
    Sky s2 = SunAt(second.time, day, latitude, longitude, clock);
    if (first.time.hour == second.time.hour && first.time.minute == second.time.minute)
        throw RodReadingError("the two marks were made at the same time");

    // The turn between the marks' line and the computed shadows' line, for a wall D: zero
    // where they are parallel (and pointing the same way).
    auto misfit = [&](double D, double& length) -> std::optional<double> {
        auto p1 = ShadowOnWall(s1, D), p2 = ShadowOnWall(s2, D);
        if (!p1 || !p2) return std::nullopt;
        double px = p2->first - p1->first, py = p2->second - p1->second;
        length = std::hypot(px, py);
        if (!(px * mx + py * my > 0)) return std::nullopt;
        return px * my - py * mx;
    };
    // Every direction a wall can face, walls facing the pole too: D from the south through the
    // east, once round and a step past, so that a wall facing due north is found too.
    std::vector<RodReading> found;
    double length = 0, previous = 0, previousD = 0;
    bool havePrevious = false;
    constexpr double kStep = 0.05;
    for (int i = 0; i <= static_cast<int>(360 / kStep) + 1; ++i) {
        double D = (-180 + i * kStep) * kRadPerDeg;
        auto g = misfit(D, length);
        if (!g) {
            havePrevious = false;
            continue;
        }
        if (havePrevious && (*g == 0 || (previous < 0) != (*g < 0))) {
            double a = previousD, b = D, ga = previous;
            for (int k = 0; k < 60; ++k) {
                double m = (a + b) / 2, lm = 0;
                auto gm = misfit(m, lm);
                if (!gm) break;
                if ((ga < 0) == (*gm < 0)) {
                    a = m;
                    ga = *gm;
                } else {
                    b = m;
                }
            }
            double D0 = (a + b) / 2, l0 = 0;
            if (misfit(D0, l0) && l0 > 0) {
                // As the program names a wall: from the direction that faces the equator.
                double named = std::remainder(D0 / kRadPerDeg, 360);
                if (latitude < 0) named = std::remainder(180 - named, 360);
                if (named <= -180) named += 360;
                const bool again =
                    std::any_of(found.begin(), found.end(), [&](const RodReading& r) {
                        return std::fabs(std::remainder(r.declination - named, 360)) < 1e-6;
                    });
                if (!again) found.push_back({named, std::hypot(mx, my) / l0});
            }
        }
        previous = *g;
        previousD = D;
        havePrevious = true;
    }
    if (found.empty())
        throw RodReadingError(
            "no wall facing the sun at both times puts the marks so: check the day, the times "
            "and which mark is which");
    // The wall that faces nearest the equator first.
    std::stable_sort(found.begin(), found.end(), [](const RodReading& a, const RodReading& b) {
        return std::fabs(a.declination) < std::fabs(b.declination);
    });
    return found;
}

RodReading WallDeclinationFromRodMarks(const RodMark& first, const RodMark& second, double latitude,
                                       double longitude, const ObservationClock& clock) {
    return WallsFromRodMarks(first, second, latitude, longitude, clock).front();
}

}  // namespace meridia
