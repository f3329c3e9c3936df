#include "layout/working_values.h"

#include <cmath>

namespace meridia {

bool StoreWorkingReal(Real6& field, double value) {
    try {
        field = value;
        return true;
    } catch (const Real6OverflowError&) {
        field = 0.0;
        return false;
    }
}

bool IsFinitePoint(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace meridia
