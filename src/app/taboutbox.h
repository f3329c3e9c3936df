// The about box TAboutBox, shown without modality by the About command; its content is still to
// come.
#pragma once

#include <QDialog>

namespace meridia {

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // What the main window's command does to show the window.
    void ShowFromMainWindow();
};

}  // namespace meridia
