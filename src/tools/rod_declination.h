// The declination of a vertical wall from two shadow marks of a temporary rod's tip, made at two
// known clock times of one day: the line from the first mark to the second turns with the wall,
// whatever the rod's length or slant. Marks are measured on the wall in any one unit, X to the
// right and Y downwards as one faces it (from a plumb line and a level line, say).
#pragma once

#include <stdexcept>
#include <vector>

#include "tools/wall_declination.h"

namespace meridia {

struct RodMark {
    ShadowObservation time;  // the day is the first mark's for both
    double x = 0;
    double y = 0;
};

struct RodReading {
    // Degrees east (positive) or west of the direction that faces the equator (south in the
    // north, north in the south), up to 180 for a wall facing the pole.
    double declination = 0;
    double tipDistance = 0;  // from the wall to the rod's tip, in the marks' unit: a check
};

class RodReadingError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Every wall that puts the marks so, the one facing nearest the equator first. Two marks give
// the line the shadow ran along, and sometimes two walls turn it so (a wall facing north-east at
// dawn in June, say): each comes with its rod's tip distance, which tells them apart. Latitude
// and longitude in degrees (north and east positive; a southern clock keeps its summer time on
// `clock.south`). Throws RodReadingError when the marks coincide, the times are the same, or no
// wall facing the sun at both times puts the marks so.
std::vector<RodReading> WallsFromRodMarks(const RodMark& first, const RodMark& second,
                                          double latitude, double longitude,
                                          const ObservationClock& clock = {});

// The first of them.
RodReading WallDeclinationFromRodMarks(const RodMark& first, const RodMark& second, double latitude,
                                       double longitude, const ObservationClock& clock = {});

}  // namespace meridia
