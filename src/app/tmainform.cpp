#include "app/tmainform.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <exception>
#include <initializer_list>

#include "app/access_keys.h"
#include "app/app_icons.h"
#include "app/dial_image.h"
#include "app/main_form_drawing_host.h"
#include "app/platform.h"
#include "app/progress_panel_widget.h"
#include "app/recent_files_menu.h"
#include "app/remembered_settings.h"
#include "app/taboutbox.h"
#include "app/tbackdrop.h"
#include "app/tcaracteristicas.h"
#include "app/tfrm_pared.h"
#include "app/tfrm_tiempo.h"
#include "app/tfulltemplate.h"
#include "app/verify_menu.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/properties_model.h"
#include "document/sol_file.h"
#include "document/status_bar_texts.h"
#include "fileio/file_error.h"
#include "fullsize/dxf_mm_writer.h"
#include "fullsize/full_size_dial.h"
#include "fullsize/template_plan.h"
#include "fullsize/transfer_grid.h"
#include "layout/dial_design.h"
#include "layout/working_values.h"
#include "output/dxf_file.h"
#include "qt_output/full_size_output.h"
#include "qt_output/page_grid.h"
#include "qt_output/qt_canvas.h"
#include "qt_output/qt_file_output.h"
#include "verify/dial_check.h"
#include "verify/report_text.h"
#include "verify/shadow_reading.h"

namespace meridia {

namespace {

// Room each side of a status panel's text, so that it does not touch the frame.
constexpr int kPanelTextSpace = 2;
constexpr int kStatusPanelWidths[7] = {100, 80, 150, 50, 50, 50, 50};
// How long the status bar says what the print options left off the page.
constexpr int kPrintNoteMilliseconds = 20000;
// The widest texts of the angle panels, which must show whole.
const char* const kWidestAngleTexts[7] = {nullptr,    nullptr,    nullptr, "Lat: 80º",
                                          "Lon: 15º", "Dec: 88º", nullptr};

// A file name as the C library expects it.
std::string LocalPath(const QString& path, const char* action = "Cannot write") {
    return FileSystemName(path, action);
}

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The record as its file holds it.
QByteArray RecordBytes(const TDialData& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

bool HasDial(const TDialData& record) {
    return static_cast<double>(record.Latitude) != 0.0;
}

}  // namespace

TMainForm::TMainForm(Platform& platform, TCaracteristicas& properties, QWidget* parent)
    : QMainWindow(parent), platform_(platform), properties_(properties) {
    setObjectName("MainForm");
    setWindowTitle("Meridia v1.01");
    setWindowIcon(ApplicationIcon());
    createActions();
    createMenus();
    recentFiles_ = new RecentFilesMenu(*FileMenu, platform_.settings(),
                                       [this](const QString& path) { OpenDocument(path); });
    createDialArea();
    yieldAccessKeysToMenus();
    createStatusBar();
    host_ = std::make_unique<MainFormDrawingHost>(*this, properties_);
    CompleteAccessKeys(*menuBar());
    // The recent files change the File menu each time it opens.
    connect(FileMenu, &QMenu::aboutToShow, this, [this] { CompleteAccessKeys(*FileMenu); });
    // An undo or redo in the dialog waits for it to close before it is drawn.
    connect(&properties_, &QDialog::finished, this, [this] {
        if (!redrawWhenDialogCloses_) return;
        redrawWhenDialogCloses_ = false;
        if (HasDial(DialData)) RunDrawing();
    });
    savedRecord_ = RecordBytes(DialData);
    savedFamilies_ = DialFamilies;
    history_.Reset(currentDesignState());
    updateTitle();
    resize(800, 600);
}

TMainForm::~TMainForm() = default;

void TMainForm::AttachUtilities(TAboutBox* about, Tfrm_pared* wallDeclination,
                                Tfrm_Tiempo* timeChart) {
    aboutBox_ = about;
    wallDeclination_ = wallDeclination;
    timeChart_ = timeChart;
}

void TMainForm::createActions() {
    auto action = [this](const char* name, const char* caption,
                         const QList<QKeySequence>& shortcuts, bool enabled,
                         void (TMainForm::*command)()) {
        auto* item = new QAction(this);
        texts_.Set([this, item, caption] { item->setText(tr(caption)); });
        item->setObjectName(name);
        item->setShortcuts(shortcuts);
        item->setEnabled(enabled);
        connect(item, &QAction::triggered, this, command);
        return item;
    };
    // The original keys stay; the usual desktop keys are added beside them.
    auto keys = [](std::initializer_list<const char*> sequences) {
        QList<QKeySequence> list;
        for (const char* sequence : sequences) list << QKeySequence(sequence);
        return list;
    };
    Nuevo1 = action("Nuevo1", QT_TR_NOOP("&New"), keys({"Ctrl+N"}), true, &TMainForm::FileNew);
    OpenItem = action("OpenItem", QT_TR_NOOP("&Open"), keys({"Ctrl+A", "Ctrl+O"}), true,
                      &TMainForm::FileOpen);
    SaveCurrentItem = action("SaveCurrentItem", QT_TR_NOOP("Sa&ve"), keys({"Ctrl+S"}), false,
                             &TMainForm::FileSave);
    SaveItem = action("SaveItem", QT_TR_NOOP("&Save as..."), keys({"Ctrl+G", "Ctrl+Shift+S"}),
                      false, &TMainForm::FileSaveAs);
    ExitItem =
        action("ExitItem", QT_TR_NOOP("E&xit"), keys({"Alt+X", "Ctrl+Q"}), true, &TMainForm::Exit);
    ExportarDXF1 =
        action("ExportarDXF1", QT_TR_NOOP("&Export to .DXF"), {}, false, &TMainForm::ExportDxf);
    Imprimir1 = action("Imprimir1", QT_TR_NOOP("&Print..."), keys({"Ctrl+P"}), false,
                       &TMainForm::FilePrint);
    Plantilla1 = action("Plantilla1", QT_TR_NOOP("Full-size &template..."), {}, false,
                        &TMainForm::FullSizeTemplate);
    ExportarReal1 = action("ExportarReal1", QT_TR_NOOP("Export f&ull size (SVG / DXF in mm)..."),
                           {}, false, &TMainForm::ExportFullSize);
    // Choices of the outputs rather than commands: checkable, shown as the settings keep them.
    auto option = [this](const char* name, const char* caption, bool on,
                         void (TMainForm::*choose)(bool)) {
        auto* item = new QAction(this);
        texts_.Set([this, item, caption] { item->setText(tr(caption)); });
        item->setObjectName(name);
        item->setCheckable(true);
        item->setChecked(on);
        connect(item, &QAction::toggled, this, choose);
        return item;
    };
    PrintCheckedItem =
        option("PrintCheckedItem", QT_TR_NOOP("C&hecked against the sky"),
               platform_.settings().PrintCheckedLine(), &TMainForm::SetPrintCheckedLine);
    TransferGridItem = option("TransferGridItem", QT_TR_NOOP("Transfer &grid of 10 cm squares"),
                              platform_.settings().TransferGrid(), &TMainForm::SetTransferGrid);
    UndoItem = action("UndoItem", QT_TR_NOOP("&Undo"), keys({"Ctrl+Z"}), false, &TMainForm::Undo);
    RedoItem = action("RedoItem", QT_TR_NOOP("&Redo"), keys({"Ctrl+Y", "Ctrl+Shift+Z"}), false,
                      &TMainForm::Redo);
    Declina = action("Declina", QT_TR_NOOP("&Declination NOT at mid-day"), {}, true,
                     &TMainForm::ShowWallDeclination);
    tiempo = action("tiempo", QT_TR_NOOP("&Time equation"), {}, true, &TMainForm::ShowTimeEquation);
    Contenido1 = action("Contenido1", QT_TR_NOOP("Help &Topics"), keys({"F1"}), true,
                        &TMainForm::HelpTopics);
    About1 = action("About1", QT_TR_NOOP("&About..."), {}, true, &TMainForm::ShowAbout);
    ZoomInItem = action("ZoomInItem", QT_TR_NOOP("Zoom &in"), keys({"Ctrl++", "Ctrl+="}), true,
                        &TMainForm::ZoomIn);
    ZoomOutItem =
        action("ZoomOutItem", QT_TR_NOOP("Zoom &out"), keys({"Ctrl+-"}), true, &TMainForm::ZoomOut);
    FitItem = action("FitItem", QT_TR_NOOP("&Fit to window"), keys({"Ctrl+0"}), true,
                     &TMainForm::FitToWindow);
    RealSizeItem = action("RealSizeItem", QT_TR_NOOP("&Real size on screen"), keys({"Ctrl+1"}),
                          true, &TMainForm::ShowRealSize);
    // The hints show in the status bar while the menu item is highlighted.
    texts_.Set([this] {
        OpenItem->setStatusTip(tr("Open a file"));
        SaveItem->setStatusTip(tr("Save current file"));
        SaveCurrentItem->setStatusTip(tr("Save the design in its file"));
        ExitItem->setStatusTip(tr("Exit application"));
        PrintCheckedItem->setStatusTip(tr(
            "The printed legend carries the line \"Checked: ...\" of the check against the sky"));
        TransferGridItem->setStatusTip(
            tr("Squares of 10 cm of the real dial, labelled like a map, on the printed page and "
               "on the full-size SVG and DXF"));
    });
}

void TMainForm::createMenus() {
    menuBar()->setObjectName("MainMenu");
    FileMenu = menuBar()->addMenu(QString());
    FileMenu->setObjectName("FileMenu");
    FileMenu->addAction(Nuevo1);
    FileMenu->addAction(OpenItem);
    FileMenu->addAction(SaveCurrentItem);
    FileMenu->addAction(SaveItem);
    FileMenu->addSeparator()->setObjectName("N1");
    FileMenu->addAction(ExitItem);
    FileMenu->addSeparator()->setObjectName("N2");
    FileMenu->addAction(ExportarDXF1);
    FileMenu->addAction(Imprimir1);
    FileMenu->addAction(Plantilla1);
    FileMenu->addAction(ExportarReal1);
    // Beside the commands they change, so that they are found where printing is; a print
    // dialog's own tabs would not reach the full-size export, and native dialogs show none.
    PrintOptionsMenu = FileMenu->addMenu(QString());
    PrintOptionsMenu->setObjectName("PrintOptionsMenu");
    PrintOptionsMenu->addAction(PrintCheckedItem);
    PrintOptionsMenu->addAction(TransferGridItem);
    EditMenu = menuBar()->addMenu(QString());
    EditMenu->setObjectName("EditMenu");
    EditMenu->addAction(UndoItem);
    EditMenu->addAction(RedoItem);
    ViewMenu = menuBar()->addMenu(QString());
    ViewMenu->setObjectName("ViewMenu");
    for (QAction* item : {ZoomInItem, ZoomOutItem, FitItem, RealSizeItem})
        ViewMenu->addAction(item);
    Extra1 = menuBar()->addMenu(QString());
    Extra1->setObjectName("Extra1");
    Extra1->addAction(Declina);
    Extra1->addAction(tiempo);
    verifyMenu_ = new VerifyMenu(*this, *Extra1);
    createLanguageMenu();
    Help1 = menuBar()->addMenu(QString());
    Help1->setObjectName("Help1");
    Help1->addAction(Contenido1);
    Help1->addAction(About1);
    texts_.Set([this] {
        FileMenu->setTitle(tr("&File"));
        PrintOptionsMenu->setTitle(tr("Pr&int and export options"));
        EditMenu->setTitle(tr("&Edit"));
        ViewMenu->setTitle(tr("&View"));
        Extra1->setTitle(tr("&Utilities Extra!"));
        LanguageMenu->setTitle(tr("&Language"));
        Help1->setTitle(tr("&Help"));
    });
}

void TMainForm::createLanguageMenu() {
    LanguageMenu = menuBar()->addMenu(QString());
    LanguageMenu->setObjectName("LanguageMenu");
    languages_ = new QActionGroup(this);
    languages_->setExclusive(true);
    // Each language is named in itself, whatever the language shown.
    for (Language language : {Language::Original, Language::English, Language::Spanish}) {
        QAction* item = LanguageMenu->addAction(LanguageName(language));
        item->setObjectName("Language_" + LanguageCode(language));
        item->setCheckable(true);
        item->setChecked(language == CurrentLanguage());
        languages_->addAction(item);
        connect(item, &QAction::triggered, this, [this, language] { ChooseLanguage(language); });
    }
}

void TMainForm::ChooseLanguage(Language language) {
    platform_.settings().SetLanguage(LanguageCode(language));
    platform_.settings().Sync();
    if (language == CurrentLanguage()) return;
    UseLanguage(language);
    for (QAction* item : languages_->actions())
        item->setChecked(item->objectName() == "Language_" + LanguageCode(language));
}

QToolButton* TMainForm::createToolButton(const char* name, const char* caption, const char* tip,
                                         int width, int picture, void (TMainForm::*command)()) {
    auto* button = new QToolButton(SpeedPanel);
    button->setObjectName(name);
    button->setIcon(ToolIcon(static_cast<ToolPicture>(picture)));
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    texts_.Set([this, button, caption, tip, width] {
        button->setText(tr(caption));
        button->setToolTip(tip ? tr(tip) : QString());
        // The original captions keep their designed width; a translation may need more.
        const int needed =
            CurrentLanguage() == Language::Original ? width : button->sizeHint().width();
        button->setFixedSize(std::max(width, needed), 25);
    });
    button->setAutoRaise(false);
    connect(button, &QToolButton::clicked, this, command);
    return button;
}

void TMainForm::createDialArea() {
    auto* central = new QWidget(this);
    central->setObjectName("ClientArea");
    setCentralWidget(central);

    SpeedPanel = new QFrame(central);
    SpeedPanel->setObjectName("SpeedPanel");
    SpeedPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SpeedPanel->setFixedHeight(33);
    SpeedPanel->setAutoFillBackground(true);
    SpeedButton1 = createToolButton("SpeedButton1", QT_TR_NOOP("&New"), QT_TR_NOOP("Nuevo"), 70,
                                    int(ToolPicture::New), &TMainForm::FileNew);
    OpenBtn = createToolButton("OpenBtn", QT_TR_NOOP("&Open"), QT_TR_NOOP("Abrir"), 70,
                               int(ToolPicture::Open), &TMainForm::FileOpen);
    SaveBtn = createToolButton("SaveBtn", QT_TR_NOOP("&Save"), QT_TR_NOOP("Guardar"), 70,
                               int(ToolPicture::Save), &TMainForm::FileSave);
    PrintBtn = createToolButton("PrintBtn", QT_TR_NOOP("&Print"), QT_TR_NOOP("Imprimir"), 70,
                                int(ToolPicture::Print), &TMainForm::FilePrint);
    Optionbtn = createToolButton("Optionbtn", QT_TR_NOOP("Prop."), QT_TR_NOOP("Modificar opciones"),
                                 70, int(ToolPicture::Properties), &TMainForm::ShowProperties);
    ReDrawBtn =
        createToolButton("ReDrawBtn", QT_TR_NOOP("Redraw"), QT_TR_NOOP("Redibujar el reloj"), 73,
                         int(ToolPicture::Redraw), &TMainForm::Redraw);
    btnHelp = createToolButton("btnHelp", QT_TR_NOOP("&Help"), nullptr, 70, int(ToolPicture::Help),
                               &TMainForm::HelpTopics);
    ExitBtn = createToolButton("ExitBtn", QT_TR_NOOP("&Exit"), QT_TR_NOOP("Salir"), 70,
                               int(ToolPicture::Exit), &TMainForm::Exit);
    for (QToolButton* disabled : {SaveBtn, PrintBtn, Optionbtn, ReDrawBtn})
        disabled->setEnabled(false);
    auto* buttons = new QHBoxLayout(SpeedPanel);
    buttons->setContentsMargins(3, 3, 3, 3);
    buttons->setSpacing(2);
    for (QToolButton* button :
         {SpeedButton1, OpenBtn, SaveBtn, PrintBtn, Optionbtn, ReDrawBtn, btnHelp, ExitBtn})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* BackDrop2 = new TBackDrop(SpeedPanel, TDirection::bdDown, TBackClrs::clWhite);
    BackDrop2->setObjectName("BackDrop2");

    auto* dialArea = new QWidget(central);
    dialArea->setObjectName("DialArea");
    auto* BackDrop1 = new TBackDrop(dialArea, TDirection::bdDown, TBackClrs::clWhite);
    BackDrop1->setObjectName("BackDrop1");
    image1_ = new DialImage(dialArea);
    auto* dialLayout = new QVBoxLayout(dialArea);
    dialLayout->setContentsMargins(0, 0, 0, 0);
    dialLayout->addWidget(image1_);
    connect(image1_, &DialImage::PointerMoved, this, &TMainForm::ShowPointer);

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(SpeedPanel);
    layout->addWidget(dialArea, 1);

    // Over the dial area, not in any layout: it is placed when a drawing shows it.
    panel1_ = new ProgressPanelWidget(central);
}

void TMainForm::yieldAccessKeysToMenus() {
    // A tool button whose caption shares an access key with a menu (the "&Help" button and
    // menu) would make the first Alt+key only focus the button; the menu opens at once instead.
    for (QToolButton* button : SpeedPanel->findChildren<QToolButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        for (QAction* menu : menuBar()->actions()) {
            if (!key.isEmpty() && QKeySequence::mnemonic(menu->text()) == key)
                button->setShortcut(QKeySequence());
        }
    }
}

void TMainForm::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    // A small font, so that the narrow angle panels hold their texts.
    QFont small = bar->font();
    small.setPointSize(8);
    bar->setFont(small);
    for (int i = 0; i < 7; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        // Document texts are shown as they stand, never as markup.
        panel->setTextFormat(Qt::PlainText);
        panel->setTextInteractionFlags(Qt::NoTextInteraction);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(kPanelTextSpace, 0, kPanelTextSpace, 0);
        // At least the designed width, more where the font needs it for the widest text; the
        // bar gives each panel what its text needs while it has the room.
        int width = kStatusPanelWidths[i];
        if (const char* widest = kWidestAngleTexts[i]) {
            // The label's own measure counts its frame, margin and indent too.
            panel->setText(Utf8(widest));
            width = std::max(width, panel->sizeHint().width());
            panel->clear();
        }
        panel->setMinimumWidth(width);
        bar->addWidget(panel);
        statusPanels_[i] = panel;
    }
    // The zone and the solar model, when the document chooses them.
    timeAndSunPanel_ = new QLabel(bar);
    timeAndSunPanel_->setObjectName("StatusPanelTimeAndSun");
    timeAndSunPanel_->setTextFormat(Qt::PlainText);
    timeAndSunPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    timeAndSunPanel_->setContentsMargins(kPanelTextSpace, 0, kPanelTextSpace, 0);
    timeAndSunPanel_->setVisible(false);
    bar->addWidget(timeAndSunPanel_);
    // Where the pointer is on the real dial, at the bar's right end.
    pointerPanel_ = new QLabel(bar);
    pointerPanel_->setObjectName("StatusPanelPointer");
    pointerPanel_->setTextFormat(Qt::PlainText);
    bar->addPermanentWidget(pointerPanel_);
}

void TMainForm::FillStatusBar() {
    statusFilled_ = true;
    statusModel_ = meridia::Properties;
    statusRecord_ = DialData;
    showStatusTexts();
}

void TMainForm::clearStatusTexts() {
    statusFilled_ = false;
    for (QLabel* panel : statusPanels_) panel->clear();
    timeAndSunPanel_->clear();
    timeAndSunPanel_->setVisible(false);
}

void TMainForm::showStatusTexts() {
    if (!statusFilled_) return;
    const auto texts = StatusBarTexts(statusModel_, statusRecord_);
    for (std::size_t i = 0; i < texts.size(); ++i)
        statusPanels_[i]->setText(QString::fromStdString(texts[i]));
    const QString timeAndSun = QString::fromStdString(TimeAndSunText(statusRecord_));
    timeAndSunPanel_->setText(timeAndSun);
    timeAndSunPanel_->setVisible(!timeAndSun.isEmpty());
}

void TMainForm::EnableOutputCommands() {
    for (QAction* item :
         {ExportarDXF1, Imprimir1, SaveItem, SaveCurrentItem, Plantilla1, ExportarReal1})
        item->setEnabled(true);
    for (QToolButton* button : {PrintBtn, SaveBtn, Optionbtn, ReDrawBtn}) button->setEnabled(true);
}

void TMainForm::disableOutputCommands() {
    for (QAction* item :
         {ExportarDXF1, Imprimir1, SaveItem, SaveCurrentItem, Plantilla1, ExportarReal1})
        item->setEnabled(false);
    for (QToolButton* button : {PrintBtn, SaveBtn, Optionbtn, ReDrawBtn}) button->setEnabled(false);
}

void TMainForm::SetPrintItemEnabled(bool enabled) {
    Imprimir1->setEnabled(enabled);
}

bool TMainForm::PrintItemEnabled() const {
    return Imprimir1->isEnabled();
}

void TMainForm::RunDrawing() {
    try {
        const HourNumbering numbering = HourNumberingOf(HourNumberOffset());
        // A zoomed view draws the same dial again from where this drawing starts.
        const WorkingValues start = WorkingValuesOf(DialData);
        DrawDialOnScreen(DialData, numbering, *host_, DialFamilies);
        const DialDesign design = DialDesignOf(DialData, DialFamilies, numbering);
        image1_->SetDialForView(design, start);
        // The pointer's reading is worked out when the pointer first moves over this drawing.
        pointerModel_.reset();
        pointerModelMade_ = false;
    } catch (const std::exception& error) {
        platform_.showError(this, Utf8(error.what()));
    }
}

void TMainForm::ZoomIn() {
    image1_->ZoomIn();
}

void TMainForm::ZoomOut() {
    image1_->ZoomOut();
}

void TMainForm::FitToWindow() {
    image1_->FitToWindow();
}

void TMainForm::ShowRealSize() {
    image1_->ShowRealSize();
}

void TMainForm::ShowPointer(std::optional<DialPointCm> point) {
    if (!point) {
        pointerPanel_->clear();
        return;
    }
    // The numbers as the language writes them (a decimal comma in Spanish).
    const QLocale numbers(CurrentLanguage() == Language::Spanish ? QLocale::Spanish
                                                                 : QLocale::English);
    QString text = tr("%1 cm from the left, %2 cm from the top")
                       .arg(numbers.toString(point->x, 'f', 1), numbers.toString(point->y, 'f', 1));
    // What the dial reads there: the solar hour and the dates whose shadow falls on the point,
    // from the sky of the dial at its real size (once per drawing).
    if (!pointerModelMade_ && image1_->Design()) {
        pointerModelMade_ = true;
        try {
            verify::DesignOnFace d =
                verify::DrawDesignOnFace(*image1_->Design(), image1_->ViewStart());
            pointerModel_ = d.model;
            pointerPlacement_ = d.placement;
        } catch (const std::exception&) {
            // No real size or no gnomon: the read-out gives the place alone.
        }
    }
    if (pointerModel_ && image1_->Design()) {
        const verify::ShadowReading reading = verify::ReadShadowAt(
            *pointerModel_, *image1_->Design()->sun,
            verify::ThroughThePlatesEdge(pointerPlacement_, {point->x * 10, point->y * 10}));
        if (!reading.sunlit) {
            text += tr("; no shadow falls here");
        } else {
            const int minutes = static_cast<int>(std::lround(reading.solarHour * 60)) % 1440;
            const QString hour =
                QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'));
            QStringList dates;
            for (int day : reading.days)
                dates << numbers.toString(QDate(2027, 1, 1).addDays(day - 1), "d MMM");
            text += dates.isEmpty() ? tr("; %1 solar time, beyond the solstices").arg(hour)
                                    : tr("; %1 solar time on %2").arg(hour, dates.join(tr(" or ")));
        }
    }
    pointerPanel_->setText(text);
}

void TMainForm::FileNew() {
    // Before any dial there is no design to leave: the dialog goes on with what it holds.
    if (HasDial(DialData)) {
        if (!maySetDesignAside()) return;
        DialData = TDialData{};
        DialFamilies = TDialFamilies{};
        properties_.StartFreshDesign();
        Image1()->SetPicture(QImage());
        clearStatusTexts();
        disableOutputCommands();
        currentFile_.clear();
        savedRecord_ = RecordBytes(DialData);
        savedFamilies_ = DialFamilies;
        history_.Reset(currentDesignState());
        updateTitle();
        updateUndoCommands();
    }
    properties_.ShowModal();
}

void TMainForm::ShowProperties() {
    properties_.ShowModal();
}

void TMainForm::FileOpen() {
    if (!maySetDesignAside()) return;
    // The folder used last, or at first the program's own.
    QString folder = platform_.settings().LastFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QCoreApplication::applicationFilePath();
    const QString path = platform_.getOpenFileName(
        this, {tr("Open"), tr("Relojes de sol (*.sol);;All Files (*.*)"), "sol", folder});
    if (path.isEmpty()) return;
    openDocumentFile(path);
}

void TMainForm::OpenDocument(const QString& path) {
    if (!maySetDesignAside()) return;
    openDocumentFile(path);
}

void TMainForm::openDocumentFile(const QString& path) {
    std::string note;
    try {
        ReadSolFile(LocalPath(path, "Cannot open"), DialData, DialFamilies, &note);
    } catch (const fileio::FileError& error) {
        platform_.showError(this, Utf8(error.what()));
        return;
    } catch (const SolFileError&) {
        platform_.showMessage(this, tr("Fichero Corrompido !!!"));
        return;
    }
    if (!note.empty()) platform_.showMessage(this, QString::fromStdString(note));
    platform_.settings().RememberDocument(path);
    recentFiles_->Refresh();
    properties_.FillFromRecord();
    SetCurrentFile(path);
    properties_.ShowModal();
}

void TMainForm::SetCurrentFile(const QString& path) {
    currentFile_ = path;
    savedRecord_ = RecordBytes(DialData);
    savedFamilies_ = DialFamilies;
    // Another document is another design: its history starts here.
    history_.Reset(currentDesignState());
    updateTitle();
    updateUndoCommands();
}

bool TMainForm::DesignModified() const {
    return RecordBytes(DialData) != savedRecord_ || DialFamilies != savedFamilies_;
}

void TMainForm::updateTitle() {
    if (!HasDial(DialData) && currentFile_.isEmpty()) {
        setWindowTitle("Meridia v1.01");
        setWindowModified(false);
        return;
    }
    const QString name =
        currentFile_.isEmpty() ? tr("Untitled") : QFileInfo(currentFile_).fileName();
    // "[*]" is where the window shows its modified mark.
    setWindowTitle(tr("%1[*] - Meridia v1.01").arg(name));
    setWindowModified(DesignModified());
}

bool TMainForm::maySetDesignAside() {
    if (!DesignModified()) return true;
    const QString name =
        currentFile_.isEmpty() ? tr("Untitled") : QFileInfo(currentFile_).fileName();
    switch (platform_.askToSaveChanges(this, name)) {
        case UnsavedChangesAnswer::Save:
            return saveDesign();
        case UnsavedChangesAnswer::Discard:
            return true;
        case UnsavedChangesAnswer::Cancel:
            break;
    }
    return false;
}

QString TMainForm::askSaveFileName(const QString& title, const QString& filter,
                                   const QString& defaultSuffix, const QString& proposed,
                                   const QStringList& namesByFilter) {
    // Unless the command proposes a name, the name chosen last in this run, or at first the
    // folder used last.
    QString initial = proposed;
    if (initial.isEmpty())
        initial =
            lastSaveFileName_.isEmpty() ? platform_.settings().LastFolder() : lastSaveFileName_;
    const QString chosen =
        platform_.getSaveFileName(this, {title, filter, defaultSuffix, initial, namesByFilter});
    if (chosen.isEmpty()) return {};
    lastSaveFileName_ = AddDefaultSuffix(chosen, defaultSuffix);
    return lastSaveFileName_;
}

QString TMainForm::proposedExportName(const QString& ending) const {
    if (!currentFile_.isEmpty()) {
        const QFileInfo document(currentFile_);
        return document.dir().filePath(document.completeBaseName() + ending);
    }
    // A design not saved yet: "dial" in the folder of the last file chosen or used.
    QString folder = lastSaveFileName_.isEmpty() ? platform_.settings().LastFolder()
                                                 : QFileInfo(lastSaveFileName_).absolutePath();
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath("dial" + ending);
}

bool TMainForm::saveTo(const QString& path) {
    try {
        WriteSolFile(LocalPath(path), DialData, DialFamilies);
    } catch (const std::exception& error) {
        platform_.showError(this, Utf8(error.what()));
        return false;
    }
    platform_.settings().RememberDocument(path);
    recentFiles_->Refresh();
    currentFile_ = path;
    savedRecord_ = RecordBytes(DialData);
    savedFamilies_ = DialFamilies;
    updateTitle();
    return true;
}

bool TMainForm::saveDesign() {
    if (currentFile_.isEmpty()) return saveDesignAs();
    return saveTo(currentFile_);
}

bool TMainForm::saveDesignAs() {
    const QString path = askSaveFileName(tr("Guardar el Reloj..."),
                                         tr("Meridia files (*.sol *.SOL)"), "sol", currentFile_);
    if (path.isEmpty()) return false;
    return saveTo(path);
}

void TMainForm::FileSave() {
    saveDesign();
}

void TMainForm::FileSaveAs() {
    saveDesignAs();
}

void TMainForm::ExportDxf() {
    const QString path = askSaveFileName(tr("Guardar el Reloj..."), tr("DXF files (*.DXF *.dxf)"),
                                         "dxf", proposedExportName(".dxf"));
    if (path.isEmpty()) return;
    try {
        // The drawing goes to a temporary file that replaces the chosen one when complete.
        DxfFile file(LocalPath(path));
        ExportDialToDxf(DialData, HourNumberingOf(HourNumberOffset()), file, *host_, DialFamilies);
        file.Commit();
    } catch (const std::exception& error) {
        platform_.showError(this, Utf8(error.what()));
        return;
    }
    platform_.settings().SetLastFolderOf(path);
}

void TMainForm::FullSizeTemplate() {
    fullsize::FullSizeDial dial;
    try {
        dial = fullsize::ComputeFullSizeDial(DialData, HourNumberOffset(), DialFamilies);
    } catch (const std::exception& error) {
        platform_.showError(this, Utf8(error.what()));
        return;
    }
    std::vector<std::string> summary = fullsize::DialSummary(DialData, dial.mounting);
    auto* dialog = new TFullSizeTemplate(
        platform_, std::move(dial), std::move(summary),
        [this] {
            return askSaveFileName(tr("Save the full-size template as PDF"),
                                   tr("PDF files (*.pdf *.PDF)"), "pdf",
                                   proposedExportName("-template.pdf"));
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TMainForm::ExportFullSize() {
    const QString path = askSaveFileName(
        tr("Save the dial at full size as SVG or DXF"),
        tr("SVG drawing at 1:1 (*.svg *.SVG);;DXF drawing in millimetres (*.dxf *.DXF)"), "svg",
        proposedExportName(".svg"), {proposedExportName(".svg"), proposedExportName("-mm.dxf")});
    if (path.isEmpty()) return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "svg" && suffix != "dxf") {
        // Whatever the name says, the content would be a drawing: the file is left alone.
        platform_.showError(
            this, tr("%1: a full-size drawing is written as .svg or .dxf; nothing was written.")
                      .arg(path));
        return;
    }
    try {
        fullsize::FullSizeDial dial =
            fullsize::ComputeFullSizeDial(DialData, HourNumberOffset(), DialFamilies);
        if (TransferGridItem->isChecked()) fullsize::AddTransferGrid(dial.drawing);
        if (suffix == "dxf")
            fullsize::WriteMillimetreDxf(dial.drawing, LocalPath(path));
        else
            WriteFullSizeSvg(dial.drawing, LocalPath(path));
    } catch (const std::exception& error) {
        platform_.showError(this, Utf8(error.what()));
        return;
    }
    platform_.settings().SetLastFolderOf(path);
}

void TMainForm::SetPrintCheckedLine(bool on) {
    PrintCheckedItem->setChecked(on);
    platform_.settings().SetPrintCheckedLine(on);
    platform_.settings().Sync();
}

void TMainForm::SetTransferGrid(bool on) {
    TransferGridItem->setChecked(on);
    platform_.settings().SetTransferGrid(on);
    platform_.settings().Sync();
}

void TMainForm::FilePrint() {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    if (!platform_.runPrintDialog(this, printer)) return;
    // The dialog may have changed the device; the page layout is designed for 300 dpi.
    PreparePrinter(printer);
    const HourNumbering numbering = HourNumberingOf(HourNumberOffset());
    // What the print options could not put on the page, said once the page is out.
    QStringList left;
    std::string checkedLine;
    if (PrintCheckedItem->isChecked()) {
        std::string whyNot;
        try {
            if (auto check = verify::CheckRecord(DialData, DialFamilies, numbering, &whyNot))
                checkedLine = check->checkedLine;
        } catch (const std::exception& error) {
            whyNot = error.what();
        }
        if (checkedLine.empty())
            left << tr("Printed without the \"Checked\" line, as the dial cannot be checked "
                       "against the sky: %1.")
                        .arg(Utf8(whyNot.c_str()));
    }
    bool gridLeft = false;
    if (TransferGridItem->isChecked()) {
        host_->SetPageOverlay([numbering, &gridLeft](Canvas& page) {
            gridLeft = !PaintGridOnPage(page, DialDesignOf(DialData, DialFamilies, numbering),
                                        fullsize::kDefaultGridSquareMm);
        });
    }
    struct Detach {
        MainFormDrawingHost& host;
        ~Detach() {
            host.SetPrinter(nullptr);
            host.SetPdfPage(nullptr);
            host.SetPageOverlay({});
        }
    } detach{*host_};
    const QString file = printer.outputFileName();
    try {
        if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
            // The same page, painted into the file facility: every write is checked and the
            // file is put in place only when the page is complete.
            PdfFile pdf(LocalPath(file), printer.pageLayout(), printer.resolution());
            host_->SetPdfPage(&pdf.Writer());
            PrintDial(DialData, numbering, *host_, DialFamilies, checkedLine);
            pdf.Commit();
        } else {
            host_->SetPrinter(&printer);
            PrintDial(DialData, numbering, *host_, DialFamilies, checkedLine);
        }
    } catch (const fileio::FileError& error) {
        platform_.showError(this, Utf8(error.what()));
        return;
    } catch (const std::exception& error) {
        const QString reason = Utf8(error.what());
        platform_.showError(this, file.isEmpty() ? reason : file + ": " + reason);
        return;
    }
    if (gridLeft) left << tr("Printed without the transfer grid, as the dial has no real size.");
    if (!left.isEmpty()) statusBar()->showMessage(left.join(' '), kPrintNoteMilliseconds);
}

void TMainForm::Redraw() {
    RunDrawing();
}

void TMainForm::HelpTopics() {
    platform_.openHelp(this, kHelpFileName);
}

void TMainForm::ShowAbout() {
    if (aboutBox_) aboutBox_->ShowFromMainWindow();
}

void TMainForm::ShowWallDeclination() {
    if (wallDeclination_) wallDeclination_->ShowFromMainWindow();
}

void TMainForm::ShowTimeEquation() {
    if (!timeChart_) return;
    // The chart follows the document's sun.
    timeChart_->SetSolarModel(SolarModelOf(DialData));
    timeChart_->ShowFromMainWindow();
}

void TMainForm::Exit() {
    close();
}

DesignState TMainForm::currentDesignState() const {
    DesignState state;
    properties_.StoreControls(state.properties);
    state.record = DialData;
    state.families = DialFamilies;
    return state;
}

void TMainForm::DesignChanged() {
    history_.Record(currentDesignState());
    updateTitle();
    updateUndoCommands();
}

void TMainForm::updateUndoCommands() {
    UndoItem->setEnabled(history_.CanUndo());
    RedoItem->setEnabled(history_.CanRedo());
    properties_.SetUndoRedoEnabled(history_.CanUndo(), history_.CanRedo());
}

void TMainForm::Undo() {
    if (!history_.CanUndo()) return;
    applyDesignState(history_.Undo());
}

void TMainForm::Redo() {
    if (!history_.CanRedo()) return;
    applyDesignState(history_.Redo());
}

void TMainForm::applyDesignState(const DesignState& state) {
    meridia::Properties = state.properties;
    DialData = state.record;
    DialFamilies = state.families;
    properties_.ShowModel(meridia::Properties);
    if (HasDial(DialData)) {
        FillStatusBar();
        // A drawing hides the dialog: while it shows, the drawing waits for it to close.
        if (properties_.isVisible())
            redrawWhenDialogCloses_ = true;
        else
            RunDrawing();
    } else {
        // Back before the first dial: nothing to show or to put out.
        redrawWhenDialogCloses_ = false;
        Image1()->SetPicture(QImage());
        clearStatusTexts();
        disableOutputCommands();
    }
    updateTitle();
    updateUndoCommands();
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.Retranslate();
        // The new captions bring their access keys back; the menus keep theirs.
        yieldAccessKeysToMenus();
        if (recentFiles_) recentFiles_->Refresh();
        CompleteAccessKeys(*menuBar());
        showStatusTexts();
        updateTitle();
    }
    QMainWindow::changeEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!maySetDesignAside()) {
        event->ignore();
        return;
    }
    event->accept();
    if (OnClosed) OnClosed();
}

}  // namespace meridia
