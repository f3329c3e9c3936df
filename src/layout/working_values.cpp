#include "layout/working_values.h"

#include <cmath>

namespace meridia {

bool StoreUnstorableWorkingReal(Real6& field, double value) {
    try {
        field = value;
        return true;
    } catch (const Real6OverflowError&) {
        field = 0.0;
        return false;
    }
}

}  // namespace meridia
