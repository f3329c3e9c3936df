#include "app/tmap.h"

namespace meridia {

Tmap::Tmap(QWidget* parent) : QDialog(parent) {
    setObjectName("map");
    setWindowTitle("Where are the sun-dial?");
}

bool Tmap::PickLocation() {
    return false;
}

}  // namespace meridia
