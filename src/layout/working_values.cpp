#include "layout/working_values.h"

#include <cmath>

namespace meridia {

bool StoreUnstorableWorkingReal(Real6& field, double value) {
    bool fits = FitsReal6(value);
    field = fits ? value : 0.0;
    return fits;
}

}  // namespace meridia
