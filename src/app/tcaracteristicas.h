// The properties dialog TCaracteristicas: the place, the wall, the dial's size, the drawing
// preferences, the description, the hour numbers, the time zone and sun, and the line families
// and looks on six pages, bound to the properties model (the last to DialFamilies). Calculate
// checks and computes the dial; OK also fills the status bar and draws it.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/place_search.h"
#include "app/window_texts.h"
#include "document/angle_texts.h"
#include "document/properties_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace meridia {

class LineFamiliesPage;
class PlaneBox;
class Platform;
class ReversedSpinBox;

class TCaracteristicas : public QDialog {
    Q_OBJECT

  public:
    explicit TCaracteristicas(Platform& platform, QWidget* parent = nullptr);

    // Model to controls, and controls to model.
    void ShowModel(const TPropertiesModel& model = Properties);
    void StoreControls(TPropertiesModel& model = Properties) const;

    // FillPropertiesFromRecord on the dialog: the document's values, empty result fields; the
    // place search is emptied.
    void FillFromRecord();
    // The dialog's initial values, as at the program's start, in the language shown.
    void StartFreshDesign();

    // ComputeDialFromProperties on the dialog: checks the controls (a rejected input is shown
    // in a message box), computes the dial into the record and shows the three results.
    // False when an input was rejected.
    bool ComputeDial();

    // Shows the dialog modally; when it is already showing without modality, brings it to
    // the front instead (its fields already hold what the caller put there).
    void ShowModal();
    // Shows the dialog without modality (start-up without a document).
    void ShowModeless();

    // What OK does after the computation: fill the status bar, then draw on the screen. The
    // application sets them; the map button calls OpenMap.
    std::function<void()> FillStatusBar;
    std::function<void()> Draw;
    std::function<void()> OpenMap;
    // Told after each change to the design: OK, a city found, a place picked on the map.
    std::function<void()> DesignChanged;
    // The dialog's Undo and Redo buttons; the main window says when each can be used.
    std::function<void()> UndoChange;
    std::function<void()> RedoChange;
    void SetUndoRedoEnabled(bool undo, bool redo);

    // Button handlers.
    void BitBtn4Click();  // Calculate
    void BitBtn1Click();  // OK
    void BitBtn2Click();  // Cancel
    void SpeedButton1Click();

    // A city picked in the place search: its name into the place of the description, its
    // latitude and longitude into the location edits, its zone's offset and summer time into
    // the page "Time and sun". A city outside the latitude band is refused with the latitude
    // message and changes nothing. False then.
    bool PickPlace(const ZonePlace& place);
    // Latitude and longitude typed in the place search ("40°25'N 3°42'W"): into the location
    // edits exactly as typed, minutes and seconds in the decimals edits. A southern latitude is
    // refused with the latitude message. False then.
    bool PickCoordinates(const std::pair<AngleText, AngleText>& place);
    // A place picked on the map (degrees, longitude negative to the west): its latitude and
    // longitude, and the zone's offset and summer time when `zone` names one the system knows.
    void PickMapLocation(double latitude, double longitude, const std::string& zone);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // A label showing the source text `caption` through tr().
    QLabel* Caption(const char* caption, QWidget* parent, bool bold = false);
    QWidget* CreateWherePage();
    QWidget* CreateRenderPage();
    QWidget* CreateDescriptionPage();
    QWidget* CreateHourPlusPage();
    QWidget* CreateTimeAndSunPage();
    QWidget* CreatePlaceSearch(QWidget* page);
    // The description's initial texts, in the language shown, into their edits.
    void ShowInitialTexts();
    // The offsets of `zone` into the model, when the system knows the zone.
    static void TakeZone(TPropertiesModel& model, const std::string& zone);
    // The plane's drawing and words follow the values of the wall page as they change.
    void UpdatePlaneView();
    void UpdateGnomonCaption();
    void PlaceSearchActivated(const QString& caption);
    // Captions and tool tips are source texts, shown through tr(); a null tool tip is none.
    QLineEdit* CreateEdit(const char* name, const char* toolTip = nullptr);
    QRadioButton* CreateRadio(const char* name, const char* caption, const char* toolTip);
    QLineEdit* CreateResultField(const char* name, const char* toolTip);

    // A description field still showing its initial text, which follows the language.
    struct InitialText {
        QLineEdit* edit;
        std::string source;
        QString shown;
    };
    std::vector<InitialText> initialTexts_;

    Platform& platform_;
    WindowTexts texts_;
    QTabWidget* pages_ = nullptr;

    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EdLatitudUni = nullptr;
    QLineEdit* EdLatitudDec = nullptr;
    QRadioButton* N = nullptr;
    QRadioButton* S = nullptr;
    QLineEdit* EdLongitudUni = nullptr;
    QLineEdit* EdLongitudDec = nullptr;
    QRadioButton* E = nullptr;
    QRadioButton* W = nullptr;
    QLineEdit* EdDeclinacionUni = nullptr;
    QLineEdit* EdDeclinacionDec = nullptr;
    QRadioButton* ED = nullptr;
    QRadioButton* WD = nullptr;
    QLineEdit* EdAltura = nullptr;
    QLineEdit* EdAnchura = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QLineEdit* EdEstilar = nullptr;
    QLineEdit* EdSubestilar = nullptr;
    QLineEdit* EdGnomon = nullptr;
    PlaneBox* planeBox_ = nullptr;
    QLabel* gnomonCaption_ =
        nullptr;  // the gnomon's result: its length, or on any plane the nodus height

    QCheckBox* Inviernoprimavera2 = nullptr;
    QCheckBox* Veranootono2 = nullptr;
    QCheckBox* CheckHiperbolas = nullptr;
    QSlider* EdMes = nullptr;
    QCheckBox* CheckLineasCompletas = nullptr;
    // Opens the line families and looks of the document (app/line_families_page.h).
    LineFamiliesPage* looks_ = nullptr;  // the page "Lines and looks"
    ReversedSpinBox* EdHoraInicio = nullptr;
    QSpinBox* EdHoraFinal = nullptr;
    QSlider* EdPrecision2 = nullptr;
    QSlider* EdSeparaciones2 = nullptr;

    QLineEdit* EdLugar = nullptr;
    QLineEdit* EdFecha = nullptr;
    QLineEdit* EdAutor = nullptr;
    QLineEdit* EdComentario = nullptr;

    QRadioButton* UnaHoraMas = nullptr;
    QRadioButton* DosHorasMas = nullptr;

    QLineEdit* EdHusoHorario = nullptr;
    QCheckBox* CheckHorarioVerano = nullptr;
    QComboBox* CbModeloSolar = nullptr;
    QLineEdit* EdAnoSolar = nullptr;

    QLineEdit* EdBuscarLugar = nullptr;
    std::vector<ZonePlace> places_;
    QStringList placeCaptions_;  // as the search shows them, in the order of places_

    QPushButton* UndoButton = nullptr;
    QPushButton* RedoButton = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

}  // namespace meridia
