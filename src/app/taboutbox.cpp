#include "app/taboutbox.h"

namespace meridia {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About Meridia");
}

void TAboutBox::ShowFromMainWindow() {
    show();
    raise();
    activateWindow();
}

}  // namespace meridia
