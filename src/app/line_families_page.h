// The line families and looks of a dial, as a page of controls bound to TDialFamilies: the
// Italian and Babylonian hours, the signs of the zodiac, the user's date lines (a table of
// MM-DD dates and labels, with the solstices and equinoxes as a preset), the numerals, the
// motto and the style's thickness; and the looks: the colour preset over a table of each
// family's colour and line width, and the font of the dial's texts. The properties dialog shows
// it as its page "Lines and looks" and keeps what it holds in DialFamilies on OK.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/window_texts.h"
#include "document/dial_families.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace meridia {

class LineFamiliesPage : public QWidget {
    Q_OBJECT

  public:
    explicit LineFamiliesPage(QWidget* parent = nullptr);

    // Families to controls.
    void Show(const TDialFamilies& families);
    // Controls to families; the reason, in the user's language, when a control holds what the
    // dial cannot take (a date that does not exist, a motto too long), and `families` is then
    // left as it was.
    std::string Store(TDialFamilies& families) const;

    // Appends a date line row (for the buttons and the tests).
    void AddDateRow(const QString& date, const QString& label);

    // A family's own colour, as its colour button sets it.
    void SetFamilyColour(LookFamily family, std::uint32_t rgb);
    // Asks the user for a colour, starting from the one shown; nothing when the user cancels.
    // The colour dialog unless set otherwise (the tests answer it themselves).
    std::function<std::optional<QColor>(const QColor& shown)> pickColour;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The colour buttons and width boxes show each family's own look, or the preset's.
    void ShowLooks();

    WindowTexts texts_;
    QCheckBox* italian_ = nullptr;
    QCheckBox* babylonian_ = nullptr;
    QCheckBox* zodiac_ = nullptr;
    QTableWidget* dates_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* solstices_ = nullptr;
    QComboBox* numerals_ = nullptr;
    QSpinBox* numberSize_ = nullptr;
    QComboBox* colours_ = nullptr;
    QLineEdit* motto_ = nullptr;
    QComboBox* mottoPlace_ = nullptr;
    QDoubleSpinBox* thickness_ = nullptr;
    std::array<QPushButton*, kLookFamilyCount> colourButtons_{};
    std::array<QDoubleSpinBox*, kLookFamilyCount> widths_{};  // none for the texts' families
    QCheckBox* ownFont_ = nullptr;
    QFontComboBox* font_ = nullptr;
    FamilyLooks looks_{};   // the user's own, as the page holds them
    bool showing_ = false;  // the controls are being filled, not changed by the user
};

}  // namespace meridia
