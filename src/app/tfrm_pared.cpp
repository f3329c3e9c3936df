#include "app/tfrm_pared.h"

namespace meridia {

Tfrm_pared::Tfrm_pared(QWidget* parent) : QWidget(parent) {
    setObjectName("frm_pared");
    setWindowTitle("Calculate the wall's declination");
}

void Tfrm_pared::ShowFromMainWindow() {
    show();
    raise();
    activateWindow();
}

}  // namespace meridia
