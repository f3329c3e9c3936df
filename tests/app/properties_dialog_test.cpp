// The properties dialog: its controls' initial values, ranges and tool tips, Calculate, the
// validation messages in their order, and OK with a rejected value.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cctype>

#include "app/app_fixture.h"
#include "app/dial_image.h"
#include "app/language.h"
#include "astro/angles.h"
#include "document/dial_extension.h"
#include "document/record_text.h"
#include "document/status_bar_texts.h"
#include "numeric/real6.h"

namespace meridia::testing {
namespace {

using PropertiesDialogTest = AppTest;

// Decodes a UTF-8 literal, so that expected texts with º, ñ or ′ are compared as characters and
// not as bytes. The tables below keep plain const char* and convert only here, at the comparison
// or when a field is filled.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The pages are checked by index, so a page inserted or moved fails here even if its caption is
// right. The window flags are masked with the one bit that matters, which leaves the others free
// to change.
TEST_F(PropertiesDialogTest, SixPagesWithTheirCaptionsFirstPageInFront) {
    Create();
    auto* pages = Find<QTabWidget>(Dialog(), "PageControl1");
    ASSERT_EQ(pages->count(), 6);
    EXPECT_EQ(pages->tabText(0), "Where and Size");
    EXPECT_EQ(pages->tabText(1), "Properties of the render");
    EXPECT_EQ(pages->tabText(2), "Description");
    EXPECT_EQ(pages->tabText(3), "1 or 2 Hour plus");
    EXPECT_EQ(pages->tabText(4), "Time and sun");
    EXPECT_EQ(pages->tabText(5), "Lines and looks");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(Dialog().windowTitle(), "Properties of the Vertical Sun Dial");
    EXPECT_TRUE(Dialog().windowFlags() & Qt::WindowStaysOnTopHint);
}

// The table is checked before anything is typed or calculated, so it holds the state a new dialog
// has by itself. The three result fields start empty, and later tests rely on that to tell whether
// Calculate has run.
TEST_F(PropertiesDialogTest, EditsStartWithTheirInitialTextsAndToolTips) {
    Create();
    const struct {
        const char* name;
        const char* text;
        const char* toolTip;
    } edits[] = {
        {"EdLatitudUni", "45", "N -> Hemisferio Norte  : S -> Hem. Sur"},
        {"EdLatitudDec", "40", "N -> Hemisferio Norte  : S -> Hem. Sur"},
        {"EdLongitudUni", "7", "E -> Longitud Este :  W -> Longitud Oeste"},
        {"EdLongitudDec", "66", "E -> Longitud Este :  W -> Longitud Oeste"},
        {"EdDeclinacionUni", "0", "E si la pared mira el Levante, es decir al Este"},
        {"EdDeclinacionDec", "0", "E si la pared mira el Levante, es decir al Este"},
        {"EdAltura", "100", "Altura REAL del reloj en la pared"},
        {"EdAnchura", "140", "Anchura REAL del reloj en la pared"},
        {"EdEstilar", "", "Ang. del gnomon con el plano del reloj"},
        {"EdSubestilar", "", "Ang. de la proyección del gnomon con la vertical"},
        {"EdGnomon", "", "gnomon length for this drawing"},
        {"EdLugar", " In any place of the Atlantic Ocean ", ""},
        {"EdFecha", "28 of June of 1998", ""},
        {"EdComentario", "Thank's for try", ""},
    };
    for (const auto& edit : edits) {
        auto* field = Find<QLineEdit>(Dialog(), edit.name);
        // Stops the test at a control that is not there, instead of dereferencing null in the
        // lines that follow.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), U(edit.text)) << edit.name;
        EXPECT_EQ(field->toolTip(), U(edit.toolTip)) << edit.name;
    }
    // Checks only that some author is given, so the text itself is free to differ.
    EXPECT_FALSE(Find<QLineEdit>(Dialog(), "EdAutor")->text().isEmpty());
    // Results can be read but not typed over, and without a focus policy neither Tab nor a click
    // stops at them.
    for (const char* result : {"EdEstilar", "EdSubestilar", "EdGnomon"}) {
        EXPECT_TRUE(Find<QLineEdit>(Dialog(), result)->isReadOnly()) << result;
        EXPECT_EQ(Find<QLineEdit>(Dialog(), result)->focusPolicy(), Qt::NoFocus) << result;
    }
    EXPECT_EQ(Find<QLabel>(Dialog(), "Label3")->toolTip(),
              U("la declinación será E \n si la pared mira al Levante,\n es decir al Este"));
    EXPECT_EQ(Find<QToolButton>(Dialog(), "SpeedButton1")->toolTip(),
              "Mapa para determinar graficamente Lat. y Long.");
    EXPECT_EQ(Find<QLabel>(Dialog(), "Label36")->text(), "( Use map                    )");
    EXPECT_EQ(Find<QPushButton>(Dialog(), "BitBtn4")->text(), "&Calculate ->");
    // A Qt dialog presses its default button on Enter; the test of Enter in a field below depends
    // on this one being Calculate.
    EXPECT_TRUE(Find<QPushButton>(Dialog(), "BitBtn4")->isDefault());
}

// N and S start as a fixed choice: N is checked and S is disabled. The other pairs can be changed
// freely, and each has exactly one button checked at first.
TEST_F(PropertiesDialogTest, ChoicesStartAsDesignedAndTheSouthIsNeverOffered) {
    Create();
    const struct {
        const char* name;
        bool checked;
        bool enabled;
    } choices[] = {
        {"N", true, true},           {"S", false, false},         {"E", false, true},
        {"W", true, true},           {"ED", true, true},          {"WD", false, true},
        {"UnaHoraMas", false, true}, {"DosHorasMas", true, true},
    };
    for (const auto& choice : choices) {
        auto* radio = Find<QRadioButton>(Dialog(), choice.name);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->isChecked(), choice.checked) << choice.name;
        // isEnabledTo asks about the button and the parents between it and the dialog, but not
        // about the dialog itself, so the answer does not depend on the dialog's own state.
        EXPECT_EQ(radio->isEnabledTo(&Dialog()), choice.enabled) << choice.name;
    }
    const struct {
        const char* name;
        bool checked;
        const char* caption;
    } boxes[] = {
        {"Inviernoprimavera2", true, "Winter-Spring"},
        {"Veranootono2", true, "Summer-Autumn"},
        {"CheckHiperbolas", true, "Drawing of Hyperbolas"},
        {"CheckLineasCompletas", false, "Draw complete lines"},
    };
    for (const auto& box : boxes) {
        auto* check = Find<QCheckBox>(Dialog(), box.name);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->isChecked(), box.checked) << box.name;
        EXPECT_EQ(check->text(), box.caption);
    }
    // Choosing E for the longitude leaves the wall's choice alone.
    Find<QRadioButton>(Dialog(), "E")->setChecked(true);
    // E and W exclude each other, while ED stays checked: the longitude and the wall must remain
    // two separate groups. With a single group, checking E would have cleared ED.
    EXPECT_FALSE(Find<QRadioButton>(Dialog(), "W")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(Dialog(), "ED")->isChecked());
}

TEST_F(PropertiesDialogTest, SpinEditsAndTrackBarsHoldTheirRanges) {
    Create();
    const struct {
        const char* name;
        int value, minimum, maximum;
    } spins[] = {{"EdHoraInicio", 7, 4, 12}, {"EdHoraFinal", 7, 0, 9}};
    for (const auto& spin : spins) {
        auto* box = Find<QSpinBox>(Dialog(), spin.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->value(), spin.value) << spin.name;
        EXPECT_EQ(box->minimum(), spin.minimum) << spin.name;
        EXPECT_EQ(box->maximum(), spin.maximum) << spin.name;
    }
    // EdPrecision2 starts at the bottom of its range, 7 of 7 to 9, so it can only be raised; the
    // other two start at 3 of 0 to 4, one step below the top.
    const struct {
        const char* name;
        int value, minimum, maximum;
    } bars[] = {{"EdMes", 3, 0, 4}, {"EdPrecision2", 7, 7, 9}, {"EdSeparaciones2", 3, 0, 4}};
    for (const auto& bar : bars) {
        auto* slider = Find<QSlider>(Dialog(), bar.name);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->value(), bar.value) << bar.name;
        EXPECT_EQ(slider->minimum(), bar.minimum) << bar.name;
        EXPECT_EQ(slider->maximum(), bar.maximum) << bar.name;
        EXPECT_NE(slider->tickPosition(), QSlider::NoTicks) << bar.name;
    }
    EXPECT_EQ(Find<QSlider>(Dialog(), "EdSeparaciones2")->toolTip(),
              "Selecciona el numero de marcas entre horas");
}

// The arrows run against the numbers: from the initial 7 one step up gives 6, then two steps down
// give 7 and 8. Code that calls stepUp or stepDown on this field has to reckon with that.
TEST_F(PropertiesDialogTest, TheFirstHoursUpArrowGoesBackAnHour) {
    Create();
    auto* first = Find<QSpinBox>(Dialog(), "EdHoraInicio");
    first->stepUp();
    EXPECT_EQ(first->value(), 6);
    first->stepDown();
    first->stepDown();
    EXPECT_EQ(first->value(), 8);
    // At 4 a.m. only the down arrow (later hours) is left; at noon only the up arrow.
    first->setValue(4);
    // Tests the direction and the limit together: with ordinary stepping 4 would become 5 here,
    // and 12 would become 11 below.
    first->stepUp();
    EXPECT_EQ(first->value(), 4);
    first->setValue(12);
    first->stepDown();
    EXPECT_EQ(first->value(), 12);
}

TEST_F(PropertiesDialogTest, CalculateShowsTheDialConstantsOfTheInitialValues) {
    Create();
    Find<QPushButton>(Dialog(), "BitBtn4")->click();
    EXPECT_TRUE(platform.messages.isEmpty());
    // The latitude fields 45 and 40 make 45.40º. For a wall with declination 0 the gnomon's angle
    // with the dial is the complement, 90 - 45.40 = 44.60, and its projection falls on the
    // vertical, hence 0.00.
    const struct {
        const char* name;
        double value;
    } results[] = {{"EdEstilar", 44.60}, {"EdSubestilar", 0.00}, {"EdGnomon", 32.60}};
    for (const auto& result : results) {
        const QString text = Find<QLineEdit>(Dialog(), result.name)->text();
        EXPECT_EQ(text.size(), 10) << result.name << " '" << text.toStdString() << "'";
        EXPECT_EQ(text.indexOf('.'), 5) << text.toStdString();
        EXPECT_NEAR(text.toDouble(), result.value, 0.01) << result.name;
    }
    // The fields 7 and 66 with W checked give -7.66: west is negative, and the longitude is stored
    // in degrees, whereas latitude and declination are stored in radians.
    EXPECT_NEAR(static_cast<double>(DialData.Longitude), -7.66, 1e-9);
    // Calculate stores the dial but draws nothing.
    EXPECT_TRUE(Main().Image1()->Picture().isNull());
}

// Follows the keyboard path instead of clicking. StartUp comes first because the dialog has to be
// showing before Esc can be seen to close it.
TEST_F(PropertiesDialogTest, EnterInAnyFieldCalculatesAndEscCloses) {
    Create();
    StartUp();
    ASSERT_TRUE(Dialog().isVisible());
    auto* height = Find<QLineEdit>(Dialog(), "EdAltura");
    height->setFocus();
    QTest::keyClick(height, Qt::Key_Return);
    // EdGnomon is empty until a calculation succeeds, so any text in it proves that Enter reached
    // Calculate. The dialog staying open and the picture staying null show that it did not reach
    // OK.
    EXPECT_FALSE(Find<QLineEdit>(Dialog(), "EdGnomon")->text().isEmpty());
    EXPECT_TRUE(Dialog().isVisible());
    EXPECT_TRUE(Main().Image1()->Picture().isNull());
    QTest::keyClick(height, Qt::Key_Escape);
    EXPECT_FALSE(Dialog().isVisible());
    // What Calculate stored stays in the record.
    EXPECT_NE(static_cast<double>(DialData.Latitude), 0.0);
}

// One row of the validation test: a text for one field, optionally a second field, and the message
// expected. The situation also becomes the test's name, so it must stay unique after its
// punctuation is replaced.
struct RejectedInput {
    const char* situation;
    const char* field;
    const char* text;
    const char* message;
    // Must be false in a row about the width itself: "x" is written last and would replace the
    // row's own text, "wide" for example. It must be false as well where the check needs a good
    // width, such as 1401 over 140.
    bool laterFault = true;  // the width is made invalid too
    // Needed where whole degrees and decimals are wrong only together, as in 80 and 1 for 80.1.
    // otherText is read only if otherField is set, so give both or neither.
    const char* otherField = nullptr;
    const char* otherText = nullptr;
};

// AppTest already brings the googletest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class PropertiesValidationTest : public AppTest,
                                 public ::testing::WithParamInterface<RejectedInput> {};

// A refusal has to leave everything as it was: one message, no results, the record's latitude
// still at its starting 0, and the rejected text still in its field for the user to correct.
TEST_P(PropertiesValidationTest, CalculateShowsTheFirstFailingChecksMessage) {
    const RejectedInput& input = GetParam();
    Create();
    Find<QLineEdit>(Dialog(), input.field)->setText(U(input.text));
    if (input.otherField) Find<QLineEdit>(Dialog(), input.otherField)->setText(input.otherText);
    // A second, later fault never gets its own message: the checks stop at the first.
    if (input.laterFault) Find<QLineEdit>(Dialog(), "EdAnchura")->setText("x");
    Find<QPushButton>(Dialog(), "BitBtn4")->click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0], U(input.message));
    EXPECT_TRUE(Find<QLineEdit>(Dialog(), "EdEstilar")->text().isEmpty());
    EXPECT_EQ(static_cast<double>(DialData.Latitude), 0.0);
    EXPECT_EQ(Find<QLineEdit>(Dialog(), input.field)->text(), U(input.text));
}

// Most rows sit just past a limit. The decimals field is what follows the point, so 80 and 1 mean
// 80.1, and a row that sets only whole degrees keeps the initial decimals: longitude 16 is tested
// as 16.66. Latitude 23.44 fails the range check, while 23.45 passes it and is stopped later with
// another message. 1401 over 140 is 10.007, just above the ratio of 10.
INSTANTIATE_TEST_SUITE_P(
    RejectedInputs, PropertiesValidationTest,
    ::testing::Values(RejectedInput{"latitude 80.1", "EdLatitudDec", "1",
                                    "LATITUD no valida. (Latitud debe ser menor que 80º)", true,
                                    "EdLatitudUni", "80"},
                      RejectedInput{"latitude 23.44 south of the tropic", "EdLatitudDec", "44",
                                    "LATITUD no valida. (Latitud debe ser menor que 80º)", true,
                                    "EdLatitudUni", "23"},
                      RejectedInput{"longitude 15.1", "EdLongitudDec", "1", "LONGITUD no valida.",
                                    true, "EdLongitudUni", "15"},
                      RejectedInput{"declination 88.5", "EdDeclinacionDec", "5",
                                    "DECLINACION no valida. (Debe estar entre 0º y 88º)", true,
                                    "EdDeclinacionUni", "88"},
                      RejectedInput{"latitude exactly 23.45 has no gnomon", "EdLatitudDec", "45",
                                    "Debe introducir un valor válido de la Anchura", false,
                                    "EdLatitudUni", "23"},
                      RejectedInput{"height 0", "EdAltura", "0",
                                    "Debe introducir un valor válido de la Anchura", false},
                      RejectedInput{"latitude in words", "EdLatitudUni", "north",
                                    "LATITUD no valida. (Latitud debe ser menor que 80º)"},
                      RejectedInput{"empty decimals", "EdLatitudDec", "",
                                    "LATITUD no valida. (Latitud debe ser menor que 80º)"},
                      RejectedInput{"longitude 16", "EdLongitudUni", "16", "LONGITUD no valida."},
                      RejectedInput{"declination 89", "EdDeclinacionUni", "89",
                                    "DECLINACION no valida. (Debe estar entre 0º y 88º)"},
                      RejectedInput{"height with a decimal point", "EdAltura", "100.5",
                                    "ALTURA no valida. (Debe ser un número entero)"},
                      RejectedInput{"width in words", "EdAnchura", "wide",
                                    "ANCHURA no valida. (Debe ser un número entero)", false},
                      RejectedInput{"height 1401 over width 140", "EdAltura", "1401",
                                    "ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT<10)",
                                    false}),
    [](const ::testing::TestParamInfo<RejectedInput>& info) {
        // googletest accepts only letters, digits and underscores in these names, so "latitude
        // 80.1" becomes latitude_80_1. The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name;
        for (char c : std::string(info.param.situation))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A first OK with the initial values provides a good dial to compare with. The second OK is
// refused, and the test then separates what follows the record from what follows the fields.
TEST_F(PropertiesDialogTest, OkWithARejectedValueStillFillsTheStatusBarRedrawsAndCloses) {
    Create();
    StartUp();  // without a document: the dialog is showing without modality
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    ASSERT_TRUE(platform.messages.isEmpty());
    const double latitude = DialData.Latitude;
    const QString place = Find<QLabel>(Main(), "StatusPanel0")->text();
    const QImage first = Main().Image1()->Picture();
    ASSERT_FALSE(first.isNull());

    // The place changes to "Cádiz" and the latitude to 81: rejected.
    Find<QLineEdit>(Dialog(), "EdLugar")->setText(U("Cádiz"));
    Find<QLineEdit>(Dialog(), "EdLatitudUni")->setText("81");
    // The answer is arranged before ShowProperties, because that call returns only once the dialog
    // has been closed; a click written after it would come too late.
    AnswerDialogWith("BitBtn1");
    Main().ShowProperties();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0], U("LATITUD no valida. (Latitud debe ser menor que 80º)"));
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_EQ(static_cast<double>(DialData.Latitude), latitude);
    auto* panel3 = Find<QLabel>(Main(), "StatusPanel3");
    // This panel shows the refused 81 from the dialog, although the record still has the earlier
    // latitude. The place below comes from the record, so the two panels do not share a source.
    EXPECT_EQ(panel3->text(), U("Lat: 81º"));
    // The place is the record's, which kept the design's.
    EXPECT_EQ(Find<QLabel>(Main(), "StatusPanel0")->text(), place);
    EXPECT_FALSE(Main().Image1()->Picture().isNull());
}

// The counterpart of the test above: no dial has been stored yet, so OK after a refusal has
// nothing to draw. The refusal counts as a message, and the separate list of errors must stay
// empty.
TEST_F(PropertiesDialogTest, OkWithARejectedValueBeforeAnyDialDrawsNothing) {
    Create();
    StartUp();
    Find<QLineEdit>(Dialog(), "EdAltura")->setText("0");
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0], U("Debe introducir un valor válido de la Anchura"));
    EXPECT_TRUE(Main().Image1()->Picture().isNull());
    EXPECT_TRUE(platform.errors.isEmpty());
}

TEST_F(PropertiesDialogTest, ANoteNamesTheTextsADocumentCannotHold) {
    Create();
    auto* note = Find<QLabel>(Dialog(), "TextNote");
    // isHidden tells whether the note itself was hidden. isVisible would also be false while the
    // dialog around it is not showing, and this test never calls StartUp.
    EXPECT_TRUE(note->isHidden());
    // setText emits textChanged but not textEdited, so the note has to follow every change of the
    // text and not just typing.
    Find<QLineEdit>(Dialog(), "EdLugar")->setText("Łódź");
    Find<QLineEdit>(Dialog(), "EdComentario")->setText("Σ");
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(),
              "Characters a .sol document cannot hold will be stored as \"?\": place, comment.");
    // The ñ is accepted, so the limit is not plain ASCII. Both fields must be storable before the
    // note goes.
    Find<QLineEdit>(Dialog(), "EdLugar")->setText("A Coruña");
    Find<QLineEdit>(Dialog(), "EdComentario")->setText("fachada sur");
    EXPECT_TRUE(note->isHidden());
}

// The page "Time and sun": no zone and the fitted sun at first, every control with a tool tip.
TEST_F(PropertiesDialogTest, TimeAndSunPageStartsWithTheOriginalDial) {
    Create();
    auto* offset = Find<QLineEdit>(Dialog(), "EdHusoHorario");
    auto* summer = Find<QCheckBox>(Dialog(), "CheckHorarioVerano");
    auto* model = Find<QComboBox>(Dialog(), "CbModeloSolar");
    auto* year = Find<QLineEdit>(Dialog(), "EdAnoSolar");
    EXPECT_EQ(offset->text(), "");
    EXPECT_TRUE(summer->isChecked());
    EXPECT_EQ(model->currentIndex(), 0);
    EXPECT_EQ(model->count(), 2);
    // The expected year is taken from today's date, as the initial year moves with the calendar.
    EXPECT_EQ(year->text(), QString::number(QDate::currentDate().year()));
    EXPECT_FALSE(year->isEnabled()) << "the year belongs to the accurate sun";
    // The list's type is spelled out because the pointers are of different widget classes, from
    // which it could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{offset, summer, model, year,
                                                      Find<QLineEdit>(Dialog(), "EdBuscarLugar")})
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    model->setCurrentIndex(1);
    EXPECT_TRUE(year->isEnabled());
}

// With a zone, longitude 74.1 W is accepted, though without one 15.1 is already refused: the zone
// moves the permitted band. ComputeDial is called directly and returns whether the values were
// stored.
TEST_F(PropertiesDialogTest, ChosenZoneAndSunReachTheRecordAndTheStatusBar) {
    Create();
    Find<QLineEdit>(Dialog(), "EdHusoHorario")->setText("-05:00");
    Find<QLineEdit>(Dialog(), "EdLongitudUni")->setText("74");
    Find<QLineEdit>(Dialog(), "EdLongitudDec")->setText("1");
    Find<QComboBox>(Dialog(), "CbModeloSolar")->setCurrentIndex(1);
    Find<QLineEdit>(Dialog(), "EdAnoSolar")->setText("2027");
    ASSERT_TRUE(Dialog().ComputeDial()) << platform.messages.join("|").toStdString();
    const TDialExtension e = DialExtensionOf(DialData);
    EXPECT_TRUE(e.zoneChosen);
    // The offset is kept in minutes with its sign: -05:00 is -(5 x 60) = -300.
    EXPECT_EQ(e.utcOffsetMinutes, -300);
    EXPECT_EQ(e.sunStartYear, 2027);
    // Only the starting year is stored; the text derives the last one from it, 2027 + 3 = 2030.
    EXPECT_EQ(TimeAndSunText(DialData), "UTC-05:00, verano +1 h; sol preciso 2027-2030");

    Find<QLineEdit>(Dialog(), "EdHusoHorario")->setText("5 o'clock");
    EXPECT_FALSE(Dialog().ComputeDial());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0],
              U("HUSO HORARIO no valido. (Escriba +HH:MM o -HH:MM, entre -12:00 y +14:00)"));
}

// The place search fills the location and the zone; a city outside the band is refused.
TEST_F(PropertiesDialogTest, PlaceSearchFillsLocationAndZone) {
    Create();
    // The coordinates are decimal degrees with west negative. 40º 42' 51" is 40.7142, which the
    // fields show as 40 and 71; 74º 0' 23" west gives 74 with W checked.
    ZonePlace newYork{"New York", "United States", "America/New_York", 40 + 42.0 / 60 + 51.0 / 3600,
                      -(74 + 0.0 / 60 + 23.0 / 3600)};
    ASSERT_TRUE(Dialog().PickPlace(newYork));
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLatitudUni")->text(), "40");
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLatitudDec")->text(), "71");
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLongitudUni")->text(), "74");
    EXPECT_TRUE(Find<QRadioButton>(Dialog(), "W")->isChecked());
    // The zone field takes the standard offset, without summer time. Summer time goes to the check
    // box instead, which is set for New York and cleared for Tokyo.
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdHusoHorario")->text(), "-05:00");
    EXPECT_TRUE(Find<QCheckBox>(Dialog(), "CheckHorarioVerano")->isChecked());

    ZonePlace tokyo{"Tokyo", "Japan", "Asia/Tokyo", 35.65, 139.73};
    ASSERT_TRUE(Dialog().PickPlace(tokyo));
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdHusoHorario")->text(), "+09:00");
    EXPECT_FALSE(Find<QCheckBox>(Dialog(), "CheckHorarioVerano")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(Dialog(), "E")->isChecked());
    EXPECT_TRUE(Dialog().ComputeDial()) << platform.messages.join("|").toStdString();

    ZonePlace singapore{"Singapore", "Singapore", "Asia/Singapore", 1.28, 103.85};
    // Latitude 1.28 is below the lower limit of 23.45. The refusal must come before any field is
    // written: the zone still reads Tokyo's +09:00, where Singapore's would be +08:00, and the
    // latitude is still 35.
    EXPECT_FALSE(Dialog().PickPlace(singapore));
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0], U("LATITUD no valida. (Latitud debe ser menor que 80º)"));
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdHusoHorario")->text(), "+09:00") << "nothing changed";
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLatitudUni")->text(), "35");
}

// The search lists the system's cities, those outside the band too.
TEST_F(PropertiesDialogTest, PlaceSearchListsTheSystemsCities) {
    Create();
    auto* search = Find<QLineEdit>(Dialog(), "EdBuscarLugar");
    ASSERT_NE(search->completer(), nullptr);
    QAbstractItemModel* list = search->completer()->model();
    QStringList captions;
    for (int i = 0; i < list->rowCount(); ++i) captions << list->index(i, 0).data().toString();
    EXPECT_TRUE(captions.contains("New York (United States)"));
    EXPECT_TRUE(captions.contains("Madrid (Spain)"));
    EXPECT_TRUE(captions.contains("Sydney (Australia)"));
    // A lower bound and not a count, since the number of cities depends on the system's time zone
    // data.
    EXPECT_GT(captions.size(), 300);
}

// OK with a zone and the accurate sun names them in the status bar; back to the defaults the
// panel goes.
TEST_F(PropertiesDialogTest, TheStatusBarNamesAChosenZoneAndSun) {
    // Goes through OK three times: with the defaults, with a zone and the accurate sun, and with
    // the defaults again. The panel must be hidden, shown and hidden in turn, so it has to be
    // updated on each OK.
    Create();
    StartUp();
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    auto* panel = Find<QLabel>(Main(), "StatusPanelTimeAndSun");
    EXPECT_TRUE(panel->isHidden());

    // The initial longitude of 7.66 W is 22.66º from this zone's meridian at 15 E and is still
    // accepted.
    Find<QLineEdit>(Dialog(), "EdHusoHorario")->setText("+01:00");
    Find<QComboBox>(Dialog(), "CbModeloSolar")->setCurrentIndex(1);
    Find<QLineEdit>(Dialog(), "EdAnoSolar")->setText("2027");
    AnswerDialogWith("BitBtn1");
    Main().ShowProperties();
    ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join("|").toStdString();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->text(), "UTC+01:00, verano +1 h; sol preciso 2027-2030");
    EXPECT_FALSE(Main().Image1()->Picture().isNull());

    // An empty text means that no zone is chosen. It is not the same as an offset of zero.
    Find<QLineEdit>(Dialog(), "EdHusoHorario")->setText("");
    Find<QComboBox>(Dialog(), "CbModeloSolar")->setCurrentIndex(0);
    AnswerDialogWith("BitBtn1");
    Main().ShowProperties();
    EXPECT_TRUE(panel->isHidden());
}

// The zone's meridian is 9 x 15 = 135º E, far from 5.98 W. The message has to give the zone, its
// meridian and the longitude typed, so that the user can see which of them is wrong.
TEST_F(PropertiesDialogTest, ALongitudeRefusedForItsZoneNamesTheZone) {
    Create();
    StartUp();
    Find<QLineEdit>(Dialog(), "EdHusoHorario")->setText("+09:00");
    Find<QLineEdit>(Dialog(), "EdLongitudUni")->setText("5");
    Find<QLineEdit>(Dialog(), "EdLongitudDec")->setText("98");
    Find<QRadioButton>(Dialog(), "W")->setChecked(true);
    EXPECT_FALSE(Dialog().ComputeDial());
    ASSERT_EQ(platform.messages.size(), 1);
    const QString message = platform.messages[0];
    EXPECT_TRUE(message.startsWith("LONGITUD no valida. (Debe estar")) << message.toStdString();
    EXPECT_TRUE(message.contains("UTC+09:00")) << message.toStdString();
    EXPECT_TRUE(message.contains(U("135.00° E"))) << message.toStdString();
    EXPECT_TRUE(message.contains(U("5.98° W"))) << message.toStdString();

    // Other refusals say only what they always said.
    platform.messages.clear();
    // The longitude is still wrong for its zone here, yet the one message is about something else:
    // the latitude is checked first, and the text about the zone belongs to the longitude alone.
    Find<QLineEdit>(Dialog(), "EdLatitudUni")->setText("90");
    EXPECT_FALSE(Dialog().ComputeDial());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_FALSE(platform.messages[0].contains("UTC"));
}

// The document is written before the program is created, with its place set through the model, so
// that opening it has a name to show that differs from the city's.
TEST_F(PropertiesDialogTest, ACityFoundNamesThePlaceAndOpeningEmptiesTheSearch) {
    const QString path =
        WriteDocument("sevilla.sol", [](TPropertiesModel& model) { model.EdLugar = "Sevilla"; });
    Create();
    StartUp();
    auto* search = Find<QLineEdit>(Dialog(), "EdBuscarLugar");
    // Fills the search by hand, because PickPlace is called directly; otherwise the check for an
    // empty search after opening would prove nothing.
    search->setText("New York (United States)");
    ASSERT_TRUE(
        Dialog().PickPlace({"New York", "United States", "America/New_York", 40.7142, -74.0064}));
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLugar")->text(), "New York");
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    EXPECT_EQ(RecordText(DialData.Place), "New York");

    // Opening a document shows the properties dialog, so its Cancel has to be arranged beforehand.
    // Cancel leaves the document's values in the fields.
    AnswerDialogWith("BitBtn2");
    Main().OpenDocument(path);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLugar")->text(), "Sevilla");
}

TEST_F(PropertiesDialogTest, ThePlaceSearchNamesTheCountriesInSpanish) {
    Create();
    auto* search = Find<QLineEdit>(Dialog(), "EdBuscarLugar");
    QAbstractItemModel* model = search->completer()->model();
    // Reads the rows afresh at each call, so one lambda serves before and after a change of
    // language. It holds the model's pointer from the start, so the completer has to keep the same
    // model and change its contents.
    auto hasCaption = [model](const QString& caption) {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == caption) return true;
        return false;
    };
    if (!hasCaption("New York (United States)")) GTEST_SKIP() << "no tzdata on this system";
    UseLanguage(Language::Spanish);
    // Lets events posted by the change of language be delivered before the captions are read; the
    // same is done after changing back.
    QApplication::processEvents();
    EXPECT_TRUE(hasCaption("New York (Estados Unidos)"));
    EXPECT_TRUE(hasCaption(U("Madrid (España)")));
    // A city found in Spanish is the same city.
    emit search->completer()->activated("New York (Estados Unidos)");
    // The field started at 45, so 40 shows that the Spanish caption was traced back to the city
    // and its coordinates.
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLatitudUni")->text(), "40");
    UseLanguage(Language::Original);
    QApplication::processEvents();
    EXPECT_TRUE(hasCaption("New York (United States)"));
}

// Minutes and seconds are carried over with their marks and not turned into decimals: 25' is
// 0.41666..., which no finite decimal text holds exactly. The record can then be compared for
// equality.
TEST_F(PropertiesDialogTest, CoordinatesTypedInThePlaceSearchGoOverExactly) {
    Create();
    StartUp();
    auto* search = Find<QLineEdit>(Dialog(), "EdBuscarLugar");
    search->setFocus();
    search->setText(U("40°25′N 3°42′30″W"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLatitudUni")->text(), "40");
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLatitudDec")->text(), "25'");
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLongitudUni")->text(), "3");
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLongitudDec")->text(), "42'30\"");
    EXPECT_TRUE(Find<QRadioButton>(Dialog(), "W")->isChecked());
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join("; ").toStdString();
    // Exact to the precision of the record's reals.
    EXPECT_EQ(double(DialData.Latitude), RoundToReal6(DegToRad(40 + 25 / 60.0)));
    EXPECT_EQ(double(DialData.Longitude), RoundToReal6(-(3 + 42 / 60.0 + 30 / 3600.0)));

    // Decimal degrees with a leading zero go over as minutes and seconds of the same value.
    search->setText("40.05 N, 3.5 W");
    QTest::keyClick(search, Qt::Key_Return);
    // 0.05 of a degree is 0.05 x 60 = 3 minutes. The longitude's .5 has no leading zero and stays
    // the plain decimal 5.
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLatitudDec")->text(), "3'");
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdLongitudDec")->text(), "5");
}

TEST_F(PropertiesDialogTest, DecimalsTypedWithLeadingZerosKeepThem) {
    Create();
    StartUp();
    // The zeros carry weight: "05" after 40 is 40.05 and not 40.5, and "005" after 12 is 12.005.
    // Reading the decimals as a bare integer would lose this.
    const std::pair<const char*, const char*> typed[] = {
        {"EdLatitudUni", "40"},  {"EdLatitudDec", "05"},     {"EdLongitudUni", "3"},
        {"EdLongitudDec", "07"}, {"EdDeclinacionUni", "12"}, {"EdDeclinacionDec", "005"}};
    for (const auto& [name, text] : typed) Find<QLineEdit>(Dialog(), name)->setText(text);
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join("; ").toStdString();
    EXPECT_EQ(double(DialData.Latitude), RoundToReal6(DegToRad(40.05)));
    // The sign is dropped because this test is about the digits; W is the initial choice, so the
    // stored value is negative.
    EXPECT_EQ(std::fabs(double(DialData.Longitude)), RoundToReal6(3.07));
    EXPECT_EQ(double(DialData.Declination), RoundToReal6(DegToRad(12.005)));
    // The record also keeps the decimals as typed, so the leading zero does not have to be
    // recovered from the number.
    EXPECT_EQ(RecordText(DialData.LatitudeDecText), "05");
}

// Calculate converts and writes the result back into the field in whole centimetres: 1200 mm is
// 120, and 60 in is 60 x 2.54 = 152.4, shown as 152.
TEST_F(PropertiesDialogTest, SizesTypedInAnotherUnitShowInCentimetres) {
    Create();
    StartUp();
    Find<QLineEdit>(Dialog(), "EdAltura")->setText("1200 mm");
    Find<QLineEdit>(Dialog(), "EdAnchura")->setText("60 in");
    Find<QPushButton>(Dialog(), "BitBtn4")->click();
    ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join("; ").toStdString();
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdAltura")->text(), "120");
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdAnchura")->text(), "152");
    // 120 is a whole number that the record's real holds exactly, so no rounding of the expected
    // value is needed here.
    EXPECT_EQ(double(DialData.DialHeight), 120.0);
}

}  // namespace
}  // namespace meridia::testing
