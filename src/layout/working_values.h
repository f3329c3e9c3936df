// Storing the drawing's working reals into the dial record without letting an extreme value
// through: a 6-byte real field holds only finite magnitudes below 2^127.
#pragma once

#include "document/real6.h"

namespace meridia {

// Stores value into field and answers true; a value the field cannot hold (not finite, or too
// large) stores 0 instead, which the drawers read as a missing value, and answers false.
bool StoreWorkingReal(Real6& field, double value);

// True when both coordinates are finite, so that the point may be passed to an output.
bool IsFinitePoint(double x, double y);

}  // namespace meridia
