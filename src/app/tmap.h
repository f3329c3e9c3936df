// The location map picker Tmap, opened by the properties dialog's map button; its map is still to
// come.
#pragma once

#include <QDialog>

namespace meridia {

class Tmap : public QDialog {
    Q_OBJECT

  public:
    explicit Tmap(QWidget* parent = nullptr);

    // Lets the user pick the location for the properties dialog, modally; false when nothing
    // was chosen. Until the map exists nothing is shown.
    bool PickLocation();
};

}  // namespace meridia
