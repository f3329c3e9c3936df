#include "app/tfrm_tiempo.h"

namespace meridia {

Tfrm_Tiempo::Tfrm_Tiempo(QWidget* parent) : QWidget(parent) {
    setObjectName("frm_Tiempo");
    setWindowTitle("Time Equation");
}

void Tfrm_Tiempo::ShowFromMainWindow() {
    show();
    raise();
    activateWindow();
}

}  // namespace meridia
