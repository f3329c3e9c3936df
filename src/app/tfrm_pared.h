// The wall declination calculator Tfrm_pared; its pages are still to come.
#pragma once

#include <QWidget>

namespace meridia {

class Tfrm_pared : public QWidget {
    Q_OBJECT

  public:
    explicit Tfrm_pared(QWidget* parent = nullptr);

    // What the main window's command does to show the window.
    void ShowFromMainWindow();
};

}  // namespace meridia
