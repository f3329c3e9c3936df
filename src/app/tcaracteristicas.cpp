#include "app/tcaracteristicas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringListModel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "app/app_icons.h"
#include "app/language.h"
#include "app/language_locale.h"
#include "app/line_families_page.h"
#include "app/map_location_texts.h"
#include "app/plane_box.h"
#include "app/platform.h"
#include "app/properties_controls.h"
#include "astro/time_zone_rule.h"
#include "document/angle_texts.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/dial_families.h"
#include "document/dial_validation_errors.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_numbers.h"
#include "fullsize/full_size_dial.h"
#include "layout/dial_design.h"
#include "text/translate.h"

namespace meridia {

namespace {

// Tool tips that several controls share.
const char* const kLatitudeTip =
    QT_TRANSLATE_NOOP("meridia::TCaracteristicas", "N -> Hemisferio Norte  : S -> Hem. Sur");
const char* const kHemisphereTip =
    QT_TRANSLATE_NOOP("meridia::TCaracteristicas", "N -> Hemisferio Norte  - S -> Hem. Sur");
const char* const kLongitudeTip =
    QT_TRANSLATE_NOOP("meridia::TCaracteristicas", "E -> Longitud Este :  W -> Longitud Oeste");
const char* const kDeclinationTip = QT_TRANSLATE_NOOP(
    "meridia::TCaracteristicas", "E si la pared mira el Levante, es decir al Este");
const char* const kMapTip = QT_TRANSLATE_NOOP("meridia::TCaracteristicas",
                                              "Mapa para determinar graficamente Lat. y Long.");
const char* const kPlaceSearchTip = QT_TRANSLATE_NOOP(
    "meridia::TCaracteristicas",
    "Escriba unas letras de una ciudad y elijala de la lista: se rellenan la latitud, la "
    "longitud, el huso horario y el horario de verano. O escriba la latitud y la longitud en "
    "grados y minutos (40 25 N 3 42 W, 40°25'N 3°42'W) y pulse Intro");
const char* const kZoneTip = QT_TRANSLATE_NOOP(
    "meridia::TCaracteristicas",
    "Diferencia de la hora oficial con UTC, +HH:MM (de -12:00 a +14:00; +05:30 vale). Vacio: "
    "hora de Greenwich mas una hora, como siempre");
const char* const kSummerTip = QT_TRANSLATE_NOOP(
    "meridia::TCaracteristicas",
    "El huso adelanta una hora en verano. Con \"+ 2 Horas\" en la pagina \"1 or 2 Hour plus\" "
    "las horas se numeran en horario de verano");
const char* const kSunModelTip = QT_TRANSLATE_NOOP(
    "meridia::TCaracteristicas",
    "Declinacion del sol y ecuacion del tiempo: las formulas ajustadas de siempre, o el sol "
    "preciso (efemerides ERFA, media de un ciclo de cuatro anos)");
const char* const kSunYearTip = QT_TRANSLATE_NOOP(
    "meridia::TCaracteristicas",
    "Primer ano del ciclo bisiesto de cuatro anos cuya media usa el sol preciso (1900 a 2200)");

// The dialog's validation messages go to plain message boxes.
class PlatformMessageSink : public MessageSink {
  public:
    PlatformMessageSink(Platform& platform, QWidget* parent)
        : platform_(platform), parent_(parent) {}
    void ShowMessage(const std::string& utf8) override {
        platform_.showMessage(parent_, QString::fromStdString(utf8));
    }

  private:
    Platform& platform_;
    QWidget* parent_;
};

// After the message refusing a longitude for its zone: which zone, its meridian and the
// longitude typed; after any other message, nothing.
std::string ZoneOfRefusedLongitude(const TPropertiesModel& model, const std::string& message) {
    if (message != Translate("DialValidation", ELongitudFueraDelHuso().what())) return {};
    const auto offset = ParseUtcOffset(model.EdHusoHorario);
    const auto longitude = ReadLocationValue(model.EdLongitudUni, model.EdLongitudDec);
    if (!offset || !longitude) return {};
    const double meridian = *offset / 4.0;  // degrees east, 15 to the hour
    auto side = [](double east) {
        return east < 0 ? QCoreApplication::translate("meridia::TCaracteristicas", "W")
                        : QCoreApplication::translate("meridia::TCaracteristicas", "E");
    };
    const double typed = model.W ? -*longitude : *longitude;
    return "\n\n" + QCoreApplication::translate(
                        "meridia::TCaracteristicas",
                        "The time zone is UTC%1, whose meridian is %2° %3; the longitude is "
                        "%4° %5. Choose the place's own zone on the page \"Time and sun\".")
                        .arg(QString::fromStdString(FormatUtcOffset(*offset)))
                        .arg(LanguageLocale().toString(std::abs(meridian), 'f', 2))
                        .arg(side(meridian))
                        .arg(LanguageLocale().toString(std::abs(typed), 'f', 2))
                        .arg(side(typed))
                        .toStdString();
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
std::string S8(const QString& text) {
    return text.toStdString();
}

}  // namespace

TCaracteristicas::TCaracteristicas(Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
    setObjectName("Caracteristicas");

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    pages_->addTab(CreateWherePage(), QString());
    pages_->addTab(CreateRenderPage(), QString());
    pages_->addTab(CreateDescriptionPage(), QString());
    pages_->addTab(CreateHourPlusPage(), QString());
    pages_->addTab(CreateTimeAndSunPage(), QString());
    looks_ = new LineFamiliesPage(this);
    looks_->setObjectName("TabSheet6");
    pages_->addTab(looks_, QString());
    pages_->setUsesScrollButtons(false);
    pages_->setCurrentIndex(0);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    BitBtn2->setObjectName("BitBtn2");
    texts_.Set([this] {
        setWindowTitle(tr("Properties of the Vertical Sun Dial"));
        pages_->setTabText(0, tr("Where and Size"));
        pages_->setTabText(1, tr("Properties of the render"));
        pages_->setTabText(2, tr("Description"));
        pages_->setTabText(3, tr("1 or 2 Hour plus"));
        pages_->setTabText(4, tr("Time and sun"));
        pages_->setTabText(5, tr("Lines and looks"));
        BitBtn1->setText(tr("OK"));
        BitBtn2->setText(tr("Cancel"));
    });
    // Enter belongs to Calculate wherever the focus is; Esc is the dialog's reject.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &TCaracteristicas::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCaracteristicas::BitBtn2Click);
    // The main window's menu cannot be reached while the dialog is modal: its own buttons undo.
    UndoButton = new QPushButton(this);
    UndoButton->setObjectName("UndoButton");
    RedoButton = new QPushButton(this);
    RedoButton->setObjectName("RedoButton");
    texts_.Set([this] {
        UndoButton->setText(tr("&Undo"));
        UndoButton->setToolTip(tr("Undo the last change to the design"));
        RedoButton->setText(tr("&Redo"));
        RedoButton->setToolTip(tr("Redo the change undone last"));
    });
    for (QPushButton* button : {UndoButton, RedoButton}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    connect(UndoButton, &QPushButton::clicked, this, [this] {
        if (UndoChange) UndoChange();
    });
    connect(RedoButton, &QPushButton::clicked, this, [this] {
        if (RedoChange) RedoChange();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(UndoButton);
    buttons->addWidget(RedoButton);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ShowModel(Properties);
    ShowInitialTexts();
    texts_.Set([this] {
        for (InitialText& initial : initialTexts_) {
            if (initial.edit->text() != initial.shown) continue;  // the user's or a document's
            initial.shown = Q(Translate("DefaultTexts", initial.source.c_str()));
            initial.edit->setText(initial.shown);
        }
    });
}

void TCaracteristicas::ShowInitialTexts() {
    const TPropertiesModel initial;
    initialTexts_.clear();
    for (auto [edit, source] : {std::pair{EdLugar, initial.EdLugar},
                                {EdFecha, initial.EdFecha},
                                {EdAutor, initial.EdAutor},
                                {EdComentario, initial.EdComentario}}) {
        // Only a text still as the model gave it follows the language.
        if (edit->text() != Q(source)) continue;
        const QString shown = Q(Translate("DefaultTexts", source.c_str()));
        edit->setText(shown);
        initialTexts_.push_back({edit, source, shown});
    }
}

void TCaracteristicas::StartFreshDesign() {
    Properties = TPropertiesModel{};
    ShowModel(Properties);
    ShowInitialTexts();
    EdBuscarLugar->clear();
    StoreControls(Properties);
}

void TCaracteristicas::SetUndoRedoEnabled(bool undo, bool redo) {
    UndoButton->setEnabled(undo);
    RedoButton->setEnabled(redo);
}

void TCaracteristicas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) texts_.Retranslate();
    QDialog::changeEvent(event);
}

QLabel* TCaracteristicas::Caption(const char* caption, QWidget* parent, bool bold) {
    QLabel* label = PlainLabel(QString(), parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    texts_.Set([this, label, caption] { label->setText(tr(caption)); });
    return label;
}

QLineEdit* TCaracteristicas::CreateEdit(const char* name, const char* toolTip) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    if (toolTip) texts_.Set([this, edit, toolTip] { edit->setToolTip(tr(toolTip)); });
    return edit;
}

QRadioButton* TCaracteristicas::CreateRadio(const char* name, const char* caption,
                                            const char* toolTip) {
    auto* radio = new QRadioButton(this);
    radio->setObjectName(name);
    texts_.Set([this, radio, caption, toolTip] {
        radio->setText(tr(caption));
        radio->setToolTip(tr(toolTip));
    });
    return radio;
}

QLineEdit* TCaracteristicas::CreateResultField(const char* name, const char* toolTip) {
    QLineEdit* edit = CreateEdit(name, toolTip);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignRight);
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    edit->setFont(fixed);
    return edit;
}

QWidget* TCaracteristicas::CreateWherePage() {
    auto* page = new QWidget(this);
    page->setObjectName("TabSheet1");

    SpeedButton1 = new QToolButton(page);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setIcon(ToolIcon(ToolPicture::Map));
    SpeedButton1->setIconSize(QSize(24, 24));
    connect(SpeedButton1, &QToolButton::clicked, this, &TCaracteristicas::SpeedButton1Click);
    auto* mapLink = new ClickableLabel(QString(), page);
    Label36 = mapLink;
    Label36->setObjectName("Label36");
    texts_.Set([this] {
        SpeedButton1->setToolTip(tr(kMapTip));
        Label36->setText(tr("( Use map                    )"));
        Label36->setToolTip(tr(kMapTip));
    });
    Label36->setStyleSheet("color: green; text-decoration: underline;");
    connect(mapLink, &ClickableLabel::clicked, this, &TCaracteristicas::SpeedButton1Click);

    EdLatitudUni = CreateEdit("EdLatitudUni", kLatitudeTip);
    EdLatitudDec = CreateEdit("EdLatitudDec", kLatitudeTip);
    EdLongitudUni = CreateEdit("EdLongitudUni", kLongitudeTip);
    EdLongitudDec = CreateEdit("EdLongitudDec", kLongitudeTip);
    EdDeclinacionUni = CreateEdit("EdDeclinacionUni", kDeclinationTip);
    EdDeclinacionDec = CreateEdit("EdDeclinacionDec", kDeclinationTip);
    EdAltura = CreateEdit("EdAltura", QT_TR_NOOP("Altura REAL del reloj en la pared"));
    EdAnchura = CreateEdit("EdAnchura", QT_TR_NOOP("Anchura REAL del reloj en la pared"));
    for (QLineEdit* edit : {EdLatitudUni, EdLatitudDec, EdLongitudUni, EdLongitudDec,
                            EdDeclinacionUni, EdDeclinacionDec, EdAltura, EdAnchura})
        edit->setFixedWidth(56);

    // Each pair of radio buttons sits in its own box so that the pairs are independent.
    auto radioPair = [page](QRadioButton*& first, QRadioButton*& second) {
        auto* box = new QWidget(page);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        first->setParent(box);
        second->setParent(box);
        row->addWidget(first);
        row->addWidget(second);
        return box;
    };
    N = CreateRadio("N", QT_TR_NOOP("N"), kHemisphereTip);
    S = CreateRadio("S", QT_TR_NOOP("S"), kHemisphereTip);
    S->setEnabled(false);
    E = CreateRadio("E", QT_TR_NOOP("E"), kLongitudeTip);
    W = CreateRadio("W", QT_TR_NOOP("W"), kLongitudeTip);
    ED = CreateRadio("ED", QT_TR_NOOP("E"), kDeclinationTip);
    WD = CreateRadio("WD", QT_TR_NOOP("W"), kDeclinationTip);

    Label3 = Caption(QT_TR_NOOP("Wall Declination :"), page);
    Label3->setObjectName("Label3");
    texts_.Set([this] {
        Label3->setToolTip(
            tr("la declinación será E \n si la pared mira al Levante,\n es decir al Este"));
    });

    // Each value sits with its comma and unit, so the columns line up by caption.
    auto valueBox = [](std::initializer_list<QWidget*> parts) {
        auto* box = new QHBoxLayout;
        box->setSpacing(4);
        for (QWidget* part : parts) box->addWidget(part);
        box->addStretch(1);
        return box;
    };
    auto* grid = new QGridLayout;
    int row = 0;
    auto locationRow = [&](const char* caption, QLabel* captionLabel, QLineEdit* whole,
                           QLineEdit* decimals, QWidget* radios) {
        grid->addWidget(captionLabel ? captionLabel : Caption(caption, page), row, 0);
        grid->addLayout(
            valueBox({whole, PlainLabel(",", page), decimals, Caption(QT_TR_NOOP("grades"), page)}),
            row, 1);
        grid->addWidget(radios, row, 2);
        ++row;
    };
    locationRow(QT_TR_NOOP("Latitude:"), nullptr, EdLatitudUni, EdLatitudDec, radioPair(N, S));
    locationRow(QT_TR_NOOP("Longitude:"), nullptr, EdLongitudUni, EdLongitudDec, radioPair(E, W));
    locationRow(nullptr, Label3, EdDeclinacionUni, EdDeclinacionDec, radioPair(ED, WD));
    grid->addWidget(Caption(QT_TR_NOOP("Height of the dial:"), page), row, 0);
    grid->addLayout(valueBox({EdAltura, Caption(QT_TR_NOOP("cm."), page)}), row, 1);
    ++row;
    grid->addWidget(Caption(QT_TR_NOOP("Width of the dial:"), page), row, 0);
    grid->addLayout(valueBox({EdAnchura, Caption(QT_TR_NOOP("cm."), page)}), row, 1);

    auto* mapRow = new QHBoxLayout;
    mapRow->addWidget(SpeedButton1);
    mapRow->addWidget(Label36);
    mapRow->addStretch(1);
    mapRow->addWidget(Caption(QT_TR_NOOP("Find a city:"), page));
    mapRow->addWidget(CreatePlaceSearch(page));

    BitBtn4 = new QPushButton(page);
    BitBtn4->setObjectName("BitBtn4");
    texts_.Set([this] {
        BitBtn4->setText(tr("&Calculate ->"));
        BitBtn4->setToolTip(tr("Calcula los valores del recuadro"));
    });
    QFont bold = BitBtn4->font();
    bold.setBold(true);
    BitBtn4->setFont(bold);
    BitBtn4->setDefault(true);
    connect(BitBtn4, &QPushButton::clicked, this, &TCaracteristicas::BitBtn4Click);

    auto* results = new QFrame(page);
    results->setObjectName("Panel1");
    results->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    EdEstilar =
        CreateResultField("EdEstilar", QT_TR_NOOP("Ang. del gnomon con el plano del reloj"));
    EdSubestilar = CreateResultField(
        "EdSubestilar", QT_TR_NOOP("Ang. de la proyección del gnomon con la vertical"));
    EdGnomon = CreateResultField("EdGnomon", QT_TR_NOOP("gnomon length for this drawing"));
    auto* resultGrid = new QGridLayout(results);
    const struct {
        const char* caption;
        QLineEdit* field;
        const char* unit;
    } resultRows[] = {{QT_TR_NOOP("Estilar angle:"), EdEstilar, QT_TR_NOOP("Degrees")},
                      {QT_TR_NOOP("Subestilar angle:"), EdSubestilar, QT_TR_NOOP("Degree")},
                      {QT_TR_NOOP("Long og the gnomon:"), EdGnomon, QT_TR_NOOP("cm.")}};
    for (int i = 0; i < 3; ++i) {
        resultRows[i].field->setParent(results);
        if (resultRows[i].field == EdGnomon) {
            // On any plane the field gives the nodus's height above the face (what the maker
            // sets the tip at), so its caption says so.
            gnomonCaption_ = PlainLabel(QString(), results);
            gnomonCaption_->setObjectName("GnomonCaption");
            texts_.Set([this] { UpdateGnomonCaption(); });
            resultGrid->addWidget(gnomonCaption_, i, 0);
        } else {
            resultGrid->addWidget(Caption(resultRows[i].caption, results), i, 0);
        }
        resultGrid->addWidget(resultRows[i].field, i, 1);
        resultGrid->addWidget(Caption(resultRows[i].unit, results), i, 2);
    }

    auto* calculateRow = new QHBoxLayout;
    calculateRow->addWidget(BitBtn4, 0, Qt::AlignVCenter);
    calculateRow->addWidget(results, 1);

    // Any plane: the southern hemisphere is offered with it.
    planeBox_ = new PlaneBox(page);
    connect(planeBox_, &PlaneBox::changed, this, [this] {
        const bool any = planeBox_->UsePlane()->isChecked();
        S->setEnabled(any);
        if (!any && S->isChecked()) N->setChecked(true);
        UpdateGnomonCaption();
        UpdatePlaneView();
    });
    for (QLineEdit* edit : {EdLatitudUni, EdLatitudDec, EdDeclinacionUni, EdDeclinacionDec})
        connect(edit, &QLineEdit::textChanged, this, &TCaracteristicas::UpdatePlaneView);
    for (QRadioButton* radio : {N, S, ED, WD})
        connect(radio, &QRadioButton::toggled, this, &TCaracteristicas::UpdatePlaneView);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(mapRow);
    layout->addLayout(grid);
    layout->addWidget(planeBox_);
    layout->addLayout(calculateRow);
    layout->addStretch(1);
    return page;
}

void TCaracteristicas::UpdateGnomonCaption() {
    if (!gnomonCaption_) return;
    const bool plane = planeBox_ && planeBox_->UsePlane()->isChecked();
    gnomonCaption_->setText(plane ? tr("Nodus height:") : tr("Long og the gnomon:"));
}

void TCaracteristicas::UpdatePlaneView() {
    if (!planeBox_ || !EdAnoSolar) return;  // still being built
    TPropertiesModel model;
    StoreControls(model);
    planeBox_->ShowView(PlaneViewOf(model));
}

QWidget* TCaracteristicas::CreateRenderPage() {
    auto* page = new QWidget(this);
    page->setObjectName("TabSheet2");
    auto check = [this, page](const char* name, const char* caption) {
        auto* box = new QCheckBox(page);
        box->setObjectName(name);
        texts_.Set([this, box, caption] { box->setText(tr(caption)); });
        return box;
    };
    Inviernoprimavera2 = check("Inviernoprimavera2", QT_TR_NOOP("Winter-Spring"));
    Veranootono2 = check("Veranootono2", QT_TR_NOOP("Summer-Autumn"));
    CheckHiperbolas = check("CheckHiperbolas", QT_TR_NOOP("Drawing of Hyperbolas"));
    CheckLineasCompletas = check("CheckLineasCompletas", QT_TR_NOOP("Draw complete lines"));

    const QStringList zeroToFour = {"0", "1", "2", "3", "4"};
    auto* monthBar = new LabelledTrackBar(kEdMesMin, kEdMesMax, zeroToFour, page);
    EdMes = monthBar->Slider();
    EdMes->setObjectName("EdMes");

    EdHoraInicio = new ReversedSpinBox(page);
    EdHoraInicio->setObjectName("EdHoraInicio");
    EdHoraInicio->setRange(kEdHoraInicioMin, kEdHoraInicioMax);
    EdHoraInicio->SetMaxLength(2);
    EdHoraFinal = new QSpinBox(page);
    EdHoraFinal->setObjectName("EdHoraFinal");
    EdHoraFinal->setRange(kEdHoraFinalMin, kEdHoraFinalMax);

    auto* precisionBar =
        new LabelledTrackBar(kEdPrecision2Min, kEdPrecision2Max, {{}, {}, {}}, page);
    EdPrecision2 = precisionBar->Slider();
    EdPrecision2->setObjectName("EdPrecision2");

    auto* separationsBar =
        new LabelledTrackBar(kEdSeparaciones2Min, kEdSeparaciones2Max, zeroToFour, page);
    EdSeparaciones2 = separationsBar->Slider();
    EdSeparaciones2->setObjectName("EdSeparaciones2");
    texts_.Set([this, precisionBar, separationsBar] {
        precisionBar->SetLabels({tr("Less precise"), tr("half"), tr("More precise")});
        precisionBar->setToolTip(
            tr("Determina el grado de precisión en la evaluación de las curvas. Seleccione menos "
               "preciso para mejor rendimiento."));
        EdPrecision2->setToolTip(precisionBar->toolTip());
        separationsBar->setToolTip(tr("Selecciona el numero de marcas entre horas"));
        EdSeparaciones2->setToolTip(separationsBar->toolTip());
    });

    auto* hours = new QGridLayout;
    hours->addWidget(Caption(QT_TR_NOOP("Hour begins (A.M.) :"), page), 0, 0);
    hours->addWidget(EdHoraInicio, 0, 1);
    hours->addWidget(Caption(QT_TR_NOOP("Hour final (P.M.) :"), page), 1, 0);
    hours->addWidget(EdHoraFinal, 1, 1);
    hours->setColumnStretch(2, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(Inviernoprimavera2);
    left->addWidget(Veranootono2);
    left->addWidget(CheckHiperbolas);
    left->addWidget(Caption(QT_TR_NOOP("Separ. of every month"), page, true));
    left->addWidget(monthBar);
    left->addWidget(CheckLineasCompletas);
    left->addLayout(hours);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(Caption(QT_TR_NOOP("Precision in the calculates of the curves:"), page, true));
    right->addWidget(precisionBar);
    right->addSpacing(12);
    right->addWidget(Caption(QT_TR_NOOP("Nº of separations for every hour:"), page, true));
    right->addWidget(separationsBar);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addSpacing(16);
    layout->addLayout(right, 1);
    return page;
}

QWidget* TCaracteristicas::CreateDescriptionPage() {
    auto* page = new QWidget(this);
    page->setObjectName("TabSheet3");
    EdLugar = CreateEdit("EdLugar");
    EdFecha = CreateEdit("EdFecha");
    EdAutor = CreateEdit("EdAutor");
    EdComentario = CreateEdit("EdComentario");
    auto* grid = new QGridLayout(page);
    const struct {
        const char* caption;
        QLineEdit* edit;
    } rows[] = {{QT_TR_NOOP("Place of the location:"), EdLugar},
                {QT_TR_NOOP("Date of design :"), EdFecha},
                {QT_TR_NOOP("Author :"), EdAutor},
                {QT_TR_NOOP("Comment:"), EdComentario}};
    int row = 0;
    for (const auto& entry : rows) {
        entry.edit->setParent(page);
        entry.edit->setMinimumWidth(300);
        grid->addWidget(Caption(entry.caption, page), row, 0);
        grid->addWidget(entry.edit, row, 1);
        ++row;
    }
    // A document keeps its texts in Windows-1252; other characters would silently become "?".
    auto* note = PlainLabel("", page);
    note->setObjectName("TextNote");
    note->setWordWrap(true);
    note->hide();
    grid->addWidget(note, row++, 0, 1, 2);
    auto updateNote = [this, note] {
        TPropertiesModel texts;
        texts.EdLugar = S8(EdLugar->text());
        texts.EdFecha = S8(EdFecha->text());
        texts.EdAutor = S8(EdAutor->text());
        texts.EdComentario = S8(EdComentario->text());
        QStringList fields;
        for (const std::string& field : TextsOutsideWindows1252(texts))
            fields << QCoreApplication::translate("PropertiesTexts", field.c_str());
        note->setText(tr("Characters a .sol document cannot hold will be stored as \"?\": %1.")
                          .arg(fields.join(", ")));
        note->setVisible(!fields.isEmpty());
    };
    for (const auto& entry : rows) connect(entry.edit, &QLineEdit::textChanged, this, updateNote);
    texts_.Set(updateNote);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TCaracteristicas::CreateHourPlusPage() {
    auto* page = new QWidget(this);
    page->setObjectName("TabSheet4");
    UnaHoraMas = new QRadioButton(page);
    UnaHoraMas->setObjectName("UnaHoraMas");
    DosHorasMas = new QRadioButton(page);
    DosHorasMas->setObjectName("DosHorasMas");
    texts_.Set([this] {
        UnaHoraMas->setText(tr("+ 1 Hora   (usually for winter)"));
        DosHorasMas->setText(tr("+ 2 Horas  (usually for summer)"));
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption(QT_TR_NOOP("Number of houes before sun hour:"), page, true));
    layout->addWidget(UnaHoraMas);
    layout->addWidget(DosHorasMas);
    layout->addStretch(1);
    return page;
}

QWidget* TCaracteristicas::CreateTimeAndSunPage() {
    auto* page = new QWidget(this);
    page->setObjectName("TabSheet5");
    EdHusoHorario = CreateEdit("EdHusoHorario", kZoneTip);
    EdHusoHorario->setParent(page);
    EdHusoHorario->setFixedWidth(80);
    CheckHorarioVerano = new QCheckBox(page);
    CheckHorarioVerano->setObjectName("CheckHorarioVerano");
    CbModeloSolar = new QComboBox(page);
    CbModeloSolar->setObjectName("CbModeloSolar");
    // Sized by its texts again whenever the language changes them.
    CbModeloSolar->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CbModeloSolar->addItems({QString(), QString()});
    texts_.Set([this] {
        EdHusoHorario->setPlaceholderText(tr("none"));
        CheckHorarioVerano->setText(tr("One hour ahead in summer"));
        CheckHorarioVerano->setToolTip(tr(kSummerTip));
        CbModeloSolar->setItemText(0, tr("Fitted formulas"));
        CbModeloSolar->setItemText(1, tr("Accurate sun (ERFA)"));
        CbModeloSolar->setToolTip(tr(kSunModelTip));
    });
    EdAnoSolar = CreateEdit("EdAnoSolar", kSunYearTip);
    EdAnoSolar->setParent(page);
    EdAnoSolar->setFixedWidth(80);
    // The start year means something only to the accurate sun.
    connect(CbModeloSolar, &QComboBox::currentIndexChanged, this,
            [this](int index) { EdAnoSolar->setEnabled(index == 1); });

    auto* grid = new QGridLayout;
    const struct {
        const char* caption;
        QWidget* control;
        const char* toolTip;
    } rows[] = {{QT_TR_NOOP("UTC offset (+HH:MM):"), EdHusoHorario, kZoneTip},
                {QT_TR_NOOP("Summer time:"), CheckHorarioVerano, kSummerTip},
                {QT_TR_NOOP("Sun:"), CbModeloSolar, kSunModelTip},
                {QT_TR_NOOP("Start year:"), EdAnoSolar, kSunYearTip}};
    int row = 0;
    for (const auto& r : rows) {
        QLabel* caption = Caption(r.caption, page);
        texts_.Set([caption, tip = r.toolTip] { caption->setToolTip(tr(tip)); });
        grid->addWidget(caption, row, 0);
        grid->addWidget(r.control, row, 1, Qt::AlignLeft);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        Caption(QT_TR_NOOP("Clock time of the hour curves and the sun they follow:"), page, true));
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

QWidget* TCaracteristicas::CreatePlaceSearch(QWidget* page) {
    places_ = SystemZonePlaces();
    EdBuscarLugar = CreateEdit("EdBuscarLugar", kPlaceSearchTip);
    EdBuscarLugar->setParent(page);
    texts_.Set([this] { EdBuscarLugar->setPlaceholderText(tr("a few letters")); });
    EdBuscarLugar->setFixedWidth(160);
    auto* captions = new QStringListModel(EdBuscarLugar);
    // The countries are named in the language shown where Qt knows the name.
    texts_.Set([this, captions] {
        placeCaptions_.clear();
        for (const ZonePlace& place : places_)
            placeCaptions_ << Q(CurrentLanguage() == Language::Spanish
                                    ? CaptionIn(place, QLocale::Spanish)
                                    : place.Caption());
        captions->setStringList(placeCaptions_);
    });
    auto* completer = new QCompleter(captions, EdBuscarLugar);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setMaxVisibleItems(12);
    EdBuscarLugar->setCompleter(completer);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            &TCaracteristicas::PlaceSearchActivated);
    // Coordinates typed in the box are a place too; Enter then also calculates, as everywhere.
    connect(EdBuscarLugar, &QLineEdit::returnPressed, this, [this] {
        if (auto place = ReadPlaceText(S8(EdBuscarLugar->text()))) PickCoordinates(*place);
    });
    return EdBuscarLugar;
}

void TCaracteristicas::PlaceSearchActivated(const QString& caption) {
    const qsizetype index = placeCaptions_.indexOf(caption);
    if (index >= 0 && index < static_cast<qsizetype>(places_.size()))
        PickPlace(places_[static_cast<std::size_t>(index)]);
}

bool TCaracteristicas::PickPlace(const ZonePlace& place) {
    // The dialog's own latitude band (north of the tropic, to 80 degrees), to the two decimals
    // its edits take; with any plane chosen, any city to 80 degrees north or south.
    const double latitude = std::round(place.latitude * 100) / 100;
    const bool anyPlane = planeBox_->UsePlane()->isChecked();
    if (anyPlane ? !(std::fabs(latitude) <= 80) : !(latitude > 23.45 && latitude <= 80)) {
        platform_.showMessage(
            this, Q(Translate("DialValidation", anyPlane ? ELatitudPlanoNoValida().what()
                                                         : ELatitudNoValida().what())));
        return false;
    }
    StoreControls(Properties);
    HandOverLocation(Properties, place.latitude, place.longitude);
    if (anyPlane) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", std::fabs(latitude));
        const std::string digits = text;
        Properties.EdLatitudUni = digits.substr(0, digits.find('.'));
        Properties.EdLatitudDec = digits.substr(digits.find('.') + 1);
        Properties.N = latitude >= 0;
    }
    TakeZone(Properties, place.zone);
    Properties.EdLugar = place.city;
    ShowModel(Properties);
    if (DesignChanged) DesignChanged();
    return true;
}

bool TCaracteristicas::PickCoordinates(const std::pair<AngleText, AngleText>& place) {
    const auto& [latitude, longitude] = place;
    if (latitude.Value() < 0) {
        // The dial is for the northern hemisphere.
        platform_.showMessage(this, Q(Translate("DialValidation", ELatitudNoValida().what())));
        return false;
    }
    StoreControls(Properties);
    // Each angle into its two edits, exactly as typed; decimal digits with a leading zero, which
    // earlier versions misread, go over as minutes and seconds of the same value.
    auto handOver = [](const AngleText& angle, std::string& degrees, std::string& decimals) {
        degrees = std::to_string(angle.degrees);
        if (auto text = angle.MinutesText()) {
            decimals = *text;
            return;
        }
        const double seconds = std::abs(angle.Value()) * 3600 - angle.degrees * 3600.0;
        const int minutes = static_cast<int>(seconds / 60);
        QString rest = QString::number(seconds - minutes * 60.0, 'f', 4);
        while (rest.endsWith('0')) rest.chop(1);
        if (rest.endsWith('.')) rest.chop(1);
        decimals = std::to_string(minutes) + "'" + (rest == "0" ? "" : S8(rest) + "\"");
    };
    handOver(latitude, Properties.EdLatitudUni, Properties.EdLatitudDec);
    handOver(longitude, Properties.EdLongitudUni, Properties.EdLongitudDec);
    Properties.W = longitude.Value() < 0;
    Properties.E = !Properties.W;
    ShowModel(Properties);
    if (DesignChanged) DesignChanged();
    return true;
}

void TCaracteristicas::PickMapLocation(double latitude, double longitude, const std::string& zone) {
    StoreControls(Properties);
    HandOverLocation(Properties, latitude, longitude);
    TakeZone(Properties, zone);
    ShowModel(Properties);
    if (DesignChanged) DesignChanged();
}

void TCaracteristicas::TakeZone(TPropertiesModel& model, const std::string& zone) {
    if (zone.empty()) return;
    if (auto offsets = ZoneOffsetsOf(zone, QDate::currentDate())) {
        model.EdHusoHorario = FormatUtcOffset(offsets->standardMinutes);
        model.CheckHorarioVerano = offsets->summerShiftMinutes == 60;
    }
}

void TCaracteristicas::ShowModel(const TPropertiesModel& model) {
    EdLatitudUni->setText(Q(model.EdLatitudUni));
    EdLatitudDec->setText(Q(model.EdLatitudDec));
    N->setChecked(model.N);
    EdLongitudUni->setText(Q(model.EdLongitudUni));
    EdLongitudDec->setText(Q(model.EdLongitudDec));
    E->setChecked(model.E);
    W->setChecked(model.W);
    EdDeclinacionUni->setText(Q(model.EdDeclinacionUni));
    EdDeclinacionDec->setText(Q(model.EdDeclinacionDec));
    ED->setChecked(model.ED);
    WD->setChecked(model.WD);
    EdAltura->setText(Q(model.EdAltura));
    EdAnchura->setText(Q(model.EdAnchura));
    EdEstilar->setText(Q(model.EdEstilar));
    EdSubestilar->setText(Q(model.EdSubestilar));
    EdGnomon->setText(Q(model.EdGnomon));

    Inviernoprimavera2->setChecked(model.Inviernoprimavera2);
    Veranootono2->setChecked(model.Veranootono2);
    CheckHiperbolas->setChecked(model.CheckHiperbolas);
    EdMes->setValue(model.EdMes);
    CheckLineasCompletas->setChecked(model.CheckLineasCompletas);
    EdHoraInicio->setValue(model.EdHoraInicio);
    EdHoraFinal->setValue(model.EdHoraFinal);
    EdPrecision2->setValue(model.EdPrecision2);
    EdSeparaciones2->setValue(model.EdSeparaciones2);

    EdLugar->setText(Q(model.EdLugar));
    EdFecha->setText(Q(model.EdFecha));
    EdAutor->setText(Q(model.EdAutor));
    EdComentario->setText(Q(model.EdComentario));

    UnaHoraMas->setChecked(model.UnaHoraMas);
    DosHorasMas->setChecked(model.DosHorasMas);

    EdHusoHorario->setText(Q(model.EdHusoHorario));
    CheckHorarioVerano->setChecked(model.CheckHorarioVerano);
    CbModeloSolar->setCurrentIndex(model.CbModeloSolar == 1 ? 1 : 0);
    EdAnoSolar->setText(Q(model.EdAnoSolar));
    EdAnoSolar->setEnabled(model.CbModeloSolar == 1);
    planeBox_->ShowModel(model);
    S->setEnabled(model.UsePlane);
    S->setChecked(!model.N);
    UpdatePlaneView();
    // The families and looks are the document's, beside the record.
    looks_->Show(DialFamilies);
}

void TCaracteristicas::StoreControls(TPropertiesModel& model) const {
    model.EdLatitudUni = S8(EdLatitudUni->text());
    model.EdLatitudDec = S8(EdLatitudDec->text());
    model.N = N->isChecked();
    model.EdLongitudUni = S8(EdLongitudUni->text());
    model.EdLongitudDec = S8(EdLongitudDec->text());
    model.E = E->isChecked();
    model.W = W->isChecked();
    model.EdDeclinacionUni = S8(EdDeclinacionUni->text());
    model.EdDeclinacionDec = S8(EdDeclinacionDec->text());
    model.ED = ED->isChecked();
    model.WD = WD->isChecked();
    model.EdAltura = S8(EdAltura->text());
    model.EdAnchura = S8(EdAnchura->text());
    model.EdEstilar = S8(EdEstilar->text());
    model.EdSubestilar = S8(EdSubestilar->text());
    model.EdGnomon = S8(EdGnomon->text());

    model.Inviernoprimavera2 = Inviernoprimavera2->isChecked();
    model.Veranootono2 = Veranootono2->isChecked();
    model.CheckHiperbolas = CheckHiperbolas->isChecked();
    model.EdMes = EdMes->value();
    model.CheckLineasCompletas = CheckLineasCompletas->isChecked();
    model.EdHoraInicio = EdHoraInicio->value();
    model.EdHoraFinal = EdHoraFinal->value();
    model.EdPrecision2 = EdPrecision2->value();
    model.EdSeparaciones2 = EdSeparaciones2->value();

    model.EdLugar = S8(EdLugar->text());
    model.EdFecha = S8(EdFecha->text());
    model.EdAutor = S8(EdAutor->text());
    model.EdComentario = S8(EdComentario->text());

    model.UnaHoraMas = UnaHoraMas->isChecked();
    model.DosHorasMas = DosHorasMas->isChecked();

    model.EdHusoHorario = S8(EdHusoHorario->text());
    model.CheckHorarioVerano = CheckHorarioVerano->isChecked();
    model.CbModeloSolar = CbModeloSolar->currentIndex();
    model.EdAnoSolar = S8(EdAnoSolar->text());
    planeBox_->StoreControls(model);
}

void TCaracteristicas::FillFromRecord() {
    // A document's texts are its own, in whatever language it was written.
    initialTexts_.clear();
    StoreControls(Properties);
    FillPropertiesFromRecord(Properties, DialData);
    ShowModel(Properties);
    // The last city looked for belongs to the design before.
    EdBuscarLugar->clear();
}

void TCaracteristicas::ShowModal() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // What a Cancel left on the page is not the document's.
    looks_->Show(DialFamilies);
    exec();
}

void TCaracteristicas::ShowModeless() {
    if (!isVisible()) looks_->Show(DialFamilies);
    show();
    raise();
    activateWindow();
}

bool TCaracteristicas::ComputeDial() {
    StoreControls(Properties);
    // A longitude refused for its zone is told together with the zone and its meridian.
    struct ZoneNamingSink : MessageSink {
        const TPropertiesModel& model;
        PlatformMessageSink& shown;
        ZoneNamingSink(const TPropertiesModel& m, PlatformMessageSink& s) : model(m), shown(s) {}
        void ShowMessage(const std::string& text) override {
            shown.ShowMessage(text + ZoneOfRefusedLongitude(model, text));
        }
    };
    PlatformMessageSink platformMessages(platform_, this);
    ZoneNamingSink messages(Properties, platformMessages);
    const bool computed = ComputeDialFromProperties(messages, Properties, DialData);
    // Sizes typed in another unit show in centimetres.
    EdAltura->setText(Q(Properties.EdAltura));
    EdAnchura->setText(Q(Properties.EdAnchura));
    // A refused value leaves the record as loaded; a zone it holds that its longitude does not
    // fit is left out of the drawing, and the user is told so.
    if (!computed && ZoneDroppedFromDrawing(DialData)) {
        platform_.showMessage(
            this, tr("El huso UTC%1 no corresponde a la longitud del documento: el reloj se "
                     "dibuja sin huso, con las curvas de la hora de Greenwich + 1")
                      .arg(Q(FormatUtcOffset(DialExtensionOf(DialData).utcOffsetMinutes))));
    }
    // On a plane laid out by the fitting rule, the nodus height the drawing takes, in cm: the
    // layout works it out, so the dialog asks the full-size dial for it.
    if (computed && Properties.UsePlane &&
        Properties.EdAlturaNodo.find_first_not_of(" \t") == std::string::npos) {
        try {
            const fullsize::FullSizeDial dial = fullsize::ComputeFullSizeDial(
                DialDesignOf(DialData, DialFamilies, HourNumberingOf(HourNumberOffset(Properties))),
                WorkingValuesOf(DialData));
            Properties.EdGnomon = FormatResultField(dial.mounting.rodLengthMm / 10);
        } catch (const std::exception&) {
            // No dial to make at 1:1: the field keeps what the computation gave.
        }
    }
    EdEstilar->setText(Q(Properties.EdEstilar));
    EdSubestilar->setText(Q(Properties.EdSubestilar));
    EdGnomon->setText(Q(Properties.EdGnomon));
    return computed;
}

void TCaracteristicas::BitBtn4Click() {
    ComputeDial();
}

void TCaracteristicas::BitBtn1Click() {
    // The families and looks first: a value the dial cannot take keeps the dialog open.
    const std::string problem = looks_->Store(DialFamilies);
    if (!problem.empty()) {
        pages_->setCurrentWidget(looks_);
        platform_.showMessage(this, Q(problem));
        return;
    }
    const bool computed = ComputeDial();
    if (FillStatusBar) FillStatusBar();
    // The drawing hides the dialog; a modal showing then ends with OK.
    setResult(QDialog::Accepted);
    // Before any dial has been computed the record holds nothing to draw.
    const bool haveDial = computed || static_cast<double>(DialData.Latitude) != 0.0;
    if (haveDial && Draw) Draw();
    if (isVisible()) accept();
    if (DesignChanged) DesignChanged();
}

void TCaracteristicas::BitBtn2Click() {
    reject();
}

void TCaracteristicas::SpeedButton1Click() {
    if (OpenMap) OpenMap();
}

}  // namespace meridia
