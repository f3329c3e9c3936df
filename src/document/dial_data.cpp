#include "document/dial_data.h"

namespace meridia {

TDialData DialData{};

}  // namespace meridia
