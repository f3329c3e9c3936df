// The equation-of-time chart Tfrm_Tiempo; its chart is still to come.
#pragma once

#include <QWidget>

namespace meridia {

class Tfrm_Tiempo : public QWidget {
    Q_OBJECT

  public:
    explicit Tfrm_Tiempo(QWidget* parent = nullptr);

    // What the main window's command does to show the window.
    void ShowFromMainWindow();
};

}  // namespace meridia
