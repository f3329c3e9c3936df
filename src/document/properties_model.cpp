#include "document/properties_model.h"

namespace meridia {

TPropertiesModel Properties{};

}  // namespace meridia
