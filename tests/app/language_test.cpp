// The languages: every visible text of every window in English and in Spanish, the original
// texts back exactly, the choice remembered, the engine's texts following the choice.
#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QXmlStreamReader>

#include "app/app_fixture.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/map_cities.h"
#include "app/progress_panel_widget.h"
#include "app/remembered_settings.h"
#include "app/taboutbox.h"
#include "app/tfrm_pared.h"
#include "app/tfrm_tiempo.h"
#include "app/tmap.h"
#include "document/status_bar_texts.h"
#include "render/dial_layout.h"
#include "text/translate.h"

namespace meridia::testing {
namespace {

// Texts that are the same in every language: names, units, letters and numbers.
const QSet<QString> kSameInEveryLanguage = {
    "Meridia",
    "v1.01",
    "Meridia v1.01",
    "A0",
    "A1",
    "A2",
    "A3",
    "A4",
    ",",
    "h :",
    "m",
    "N",
    "S",
    "E",
    "F",
    "M",
    "A",
    "J",
    "D",
    "1996",
    "1997",
    "1998",
    "1999",
    "OK",
    "Original",
    "English",
    QString::fromUtf8("Español"),
    // The language names with the access keys the Language menu gives them.
    "&Original",
    "&English",
    QString::fromUtf8("E&spañol"),
};
bool IsCityName(const QString& text) {
    for (const MapCity& city : kMapCities)
        if (text == QString::fromUtf8(city.name.data(), qsizetype(city.name.size()))) return true;
    return false;
}

// Numbers, signs and degree marks alone (the chart's axis labels, the track bars' ticks).
const QRegularExpression kNumber(QString::fromUtf8("^[-+0-9.,:% º°]*$"));
// A colour as its code, "#rrggbb", is the same in every language.
const QRegularExpression kColourCode("^#[0-9a-f]{6}$");

// The translations of one language, as read from its translation file: each translated text
// as a pattern in which "%1" and "%2" stand for any value.
QList<QRegularExpression> TranslatedTexts(const QString& code) {
    QFile file(QString(MERIDIA_TRANSLATIONS_DIR) + "/meridia_" + code + ".ts");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QList<QRegularExpression> texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation") {
            QString pattern = QRegularExpression::escape(xml.readElementText());
            pattern.replace(QRegularExpression("\\\\%[1-9]"), ".*");
            texts << QRegularExpression("^" + pattern + "$",
                                        QRegularExpression::DotMatchesEverythingOption);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// One visible text: where it is and what it says.
using Texts = QMap<QString, QString>;

void Add(Texts& texts, const QString& where, const QString& text) {
    if (!text.isEmpty()) texts.insert(where, text);
}

void AddAction(Texts& texts, const QString& where, QAction* action) {
    // The recent documents are named by their file names and paths.
    if (action->isSeparator() || action->objectName().startsWith("RecentFile")) return;
    Add(texts, where + ".text", action->text());
    Add(texts, where + ".statusTip", action->statusTip());
    if (QMenu* menu = action->menu()) {
        Add(texts, where + ".title", menu->title());
        int i = 0;
        for (QAction* item : menu->actions())
            AddAction(texts, where + "/" + QString::number(i++), item);
    }
}

// Every text a person can see in `window` and its widgets: captions, titles, tool tips, status
// tips, menus and their items, tab titles, list items and group titles. Document data (edit
// boxes, spin boxes, the status panels that show the document's texts) is not the program's
// language, and the calendar grid takes its names from the locale.
Texts VisibleTexts(QWidget& window) {
    Texts texts;
    const QString root = window.objectName();
    Add(texts, root + ".windowTitle", window.windowTitle());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    int index = 0;
    for (QWidget* widget : widgets) {
        const QString where = root + "/" + widget->metaObject()->className() + "#" +
                              widget->objectName() + "#" + QString::number(index++);
        bool inCalendar = false;
        for (QWidget* up = widget->parentWidget(); up && !inCalendar; up = up->parentWidget())
            inCalendar = qobject_cast<QCalendarWidget*>(up) != nullptr;
        if (inCalendar) continue;
        // The progress caption of the last drawing shows again only when the next drawing has
        // written its own.
        if (widget->objectName() == "Label2" &&
            qobject_cast<ProgressPanelWidget*>(widget->parentWidget()) &&
            !widget->parentWidget()->isVisible())
            continue;
        static const QSet<QString> documentPanels = {"StatusPanel0", "StatusPanel1", "StatusPanel2",
                                                     "StatusPanel6"};
        if (documentPanels.contains(widget->objectName())) continue;
        Add(texts, where + ".toolTip", widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) Add(texts, where + ".text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, where + ".text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            Add(texts, where + ".title", group->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                Add(texts, where + ".tab" + QString::number(i), tabs->tabText(i));
        // The font list holds the machine's fonts by their names: data, as a document's texts.
        if (auto* combo = qobject_cast<QComboBox*>(widget);
            combo && !qobject_cast<QFontComboBox*>(combo)) {
            for (int i = 0; i < combo->count(); ++i)
                Add(texts, where + ".item" + QString::number(i), combo->itemText(i));
            if (combo->isEditable() && combo->currentIndex() < 0)
                Add(texts, where + ".editText", combo->currentText());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            Add(texts, where + ".placeholder", edit->placeholderText());
        int i = 0;
        for (QAction* action : widget->actions())
            AddAction(texts, where + "/action" + QString::number(i++), action);
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            int m = 0;
            for (QAction* menu : bar->actions())
                AddAction(texts, where + "/menu" + QString::number(m++), menu);
        }
    }
    return texts;
}

// A window text of the main window in `language`.
QString tr_in(Language language, const char* source) {
    UseLanguage(language);
    return QCoreApplication::translate("meridia::TMainForm", source);
}

class LanguageTest : public AppTest {
  protected:
    void TearDown() override {
        UseLanguage(Language::Original);
        AppTest::TearDown();
    }

    // The application with every text that depends on a state shown: a document drawn (the
    // status bar, the progress caption), a point picked on the map, the calculator's notes.
    void CreateWithEverythingShown() {
        Create({WriteDocument("dial.sol")});
        StartUp();
        app->map().Image1MouseDown(200, 143);
        // The full-size template dialog, which a drawing enables, belongs to the main window.
        Find<QAction>(Main(), "Plantilla1")->trigger();
        for (const char* note : {"lab_signomenos", "t_signomenos"})
            app->frm_pared().findChild<QLabel*>(note)->show();
        help = std::make_unique<HelpWindow>();
        help->ShowContents();
    }

    QList<QWidget*> Windows() {
        return {&app->carga(),     &Dialog(),          &Main(),   &app->AboutBox(), &app->map(),
                &app->frm_pared(), &app->frm_Tiempo(), help.get()};
    }

    Texts AllTexts() {
        QApplication::processEvents();
        Texts texts;
        for (QWidget* window : Windows()) texts.insert(VisibleTexts(*window));
        return texts;
    }

    void ChooseFromMenu(const char* item) {
        Find<QAction>(Main(), item)->trigger();
        QApplication::processEvents();
    }

    // Every text is a translation of the language, or the same in every language.
    static void ExpectAllIn(const Texts& texts, const QString& code) {
        const QList<QRegularExpression> translated = TranslatedTexts(code);
        ASSERT_GT(translated.size(), 150);
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const QString& text = it.value();
            if (kSameInEveryLanguage.contains(text) || kNumber.match(text).hasMatch() ||
                kColourCode.match(text).hasMatch() || IsCityName(text))
                continue;
            const bool known = std::any_of(translated.begin(), translated.end(),
                                           [&](const auto& t) { return t.match(text).hasMatch(); });
            EXPECT_TRUE(known) << code.toStdString() << ": " << it.key().toStdString()
                               << " shows \"" << text.toStdString() << "\"";
        }
    }

    std::unique_ptr<HelpWindow> help;
};

TEST_F(LanguageTest, TheOriginalIsCheckedAndShownWhenChosen) {
    EXPECT_EQ(platform.settings().Language(), "");
    EXPECT_EQ(LanguageOfSetting(platform.settings().Language()), std::nullopt);
    Create();
    EXPECT_TRUE(Find<QAction>(Main(), "Language_original")->isChecked());
    EXPECT_EQ(Find<QMenu>(Main(), "FileMenu")->title(), "&File");
}

TEST(StartingLanguage, TheCommandLineThenTheRememberedChoiceThenTheLocale) {
    const struct {
        std::optional<Language> given;
        const char* remembered;
        const char* locale;
        Language expected;
    } cases[] = {
        {std::nullopt, "", "en_US", Language::English},
        {std::nullopt, "", "de_DE", Language::English},
        {std::nullopt, "", "C", Language::English},
        {std::nullopt, "", "fr_CA", Language::English},
        {std::nullopt, "", "es_ES", Language::Spanish},
        {std::nullopt, "", "es_MX", Language::Spanish},
        {std::nullopt, "", "ca_ES", Language::English},
        // A settings value this version does not know is no choice.
        {std::nullopt, "fr", "es_ES", Language::Spanish},
        {std::nullopt, "original", "es_ES", Language::Original},
        {std::nullopt, "en", "es_ES", Language::English},
        {std::nullopt, "es", "C", Language::Spanish},
        {Language::Original, "es", "es_ES", Language::Original},
        {Language::Spanish, "original", "en_US", Language::Spanish},
        {Language::English, "", "es_ES", Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.remembered) + " " + c.locale);
        EXPECT_EQ(StartingLanguage(c.given, c.remembered, QLocale(c.locale)), c.expected);
    }
}

// The environment of a start in a locale, for a second run of these tests: the --lang option,
// the remembered choice and the language the first windows must show.
const char kStartLanguageOption[] = "MERIDIA_TEST_START_OPTION";
const char kStartRemembered[] = "MERIDIA_TEST_START_REMEMBERED";
const char kStartExpected[] = "MERIDIA_TEST_START_EXPECTED";

// The text of a PDF file, as pdftotext reads it.
QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished()) << "pdftotext";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A PDF's bytes without the moment it was written.
QByteArray PdfWithoutDate(const QString& pdf) {
    QFile file(pdf);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    QString bytes = QString::fromLatin1(file.readAll());
    bytes.replace(QRegularExpression("/CreationDate \\(D:[^)]*\\)"), "");
    return bytes.toLatin1();
}

// Run by FirstStartInALocale.FollowsTheLocaleUntilAChoice in a process of its own, under the
// locale it sets: the start of the program (as the windowed program makes it, on fresh
// settings) shows the same windows, the same texts and the same printed page as windows built
// in the expected language.
TEST_F(LanguageTest, StartsInTheLanguageOfItsEnvironment) {
    if (qEnvironmentVariableIsEmpty(kStartExpected))
        GTEST_SKIP() << "run by FirstStartInALocale in a locale of its own";
    const auto expected = LanguageFromCode(qEnvironmentVariable(kStartExpected));
    ASSERT_TRUE(expected);

    QStringList parameters = QProcessEnvironment::systemEnvironment()
                                 .value(kStartLanguageOption)
                                 .split(' ', Qt::SkipEmptyParts);
    QString error;
    const auto given = TakeLanguageOption(parameters, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    if (!qEnvironmentVariableIsEmpty(kStartRemembered))
        platform.settings().SetLanguage(qEnvironmentVariable(kStartRemembered));
    UseLanguage(StartingLanguage(given, platform.settings().Language()));
    EXPECT_EQ(CurrentLanguage(), *expected);

    const QString document = WriteDocument("dial.sol");
    struct Start {
        Texts texts;
        QString checked;
        QString pdf;
    };
    auto start = [&](const QString& pdf) {
        Create({document});
        StartUp();
        Start shown;
        QApplication::processEvents();
        for (QWidget* window : {static_cast<QWidget*>(&app->carga()),
                                static_cast<QWidget*>(&Dialog()), static_cast<QWidget*>(&Main())})
            shown.texts.insert(VisibleTexts(*window));
        for (QAction* item : Find<QMenu>(Main(), "LanguageMenu")->actions())
            if (item->isChecked()) shown.checked = item->objectName();
        platform.printToPdf = pdf;
        Main().FilePrint();
        shown.pdf = pdf;
        app.reset();
        return shown;
    };
    const Start started = start(Path("started.pdf"));
    UseLanguage(*expected);
    const Start built = start(Path("built.pdf"));

    ASSERT_GT(started.texts.size(), 50);
    EXPECT_EQ(started.texts, built.texts);
    EXPECT_EQ(started.checked, "Language_" + LanguageCode(*expected));
    if (*expected != Language::Original) ExpectAllIn(started.texts, LanguageCode(*expected));
    const QString legend = PdfText(started.pdf);
    EXPECT_TRUE(
        legend.contains(Translate("PrinterLegend", "Long. Gnomon: %1 cm.").substr(0, 8).c_str()))
        << legend.toStdString();
    EXPECT_EQ(legend, PdfText(built.pdf));
    EXPECT_EQ(PdfWithoutDate(started.pdf), PdfWithoutDate(built.pdf));
    EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

TEST(FirstStartInALocale, FollowsTheLocaleUntilAChoice) {
    const struct {
        const char* lang;
        const char* option;
        const char* remembered;
        const char* expected;
    } cases[] = {
        {"en_US.UTF-8", "", "", "en"},
        {"de_DE.UTF-8", "", "", "en"},
        {"C", "", "", "en"},
        {"es_ES.UTF-8", "", "", "es"},
        {"es_ES.UTF-8", "--lang original", "", "original"},
        {"es_ES.UTF-8", "", "original", "original"},
        {"en_US.UTF-8", "--lang=es", "original", "es"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LANG=") + c.lang + " " + c.option + " remembered " +
                     c.remembered);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(name);
        environment.insert("LANG", c.lang);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert(kStartLanguageOption, c.option);
        environment.insert(kStartRemembered, c.remembered);
        environment.insert(kStartExpected, c.expected);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=LanguageTest.StartsInTheLanguageOfItsEnvironment"});
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString output = QString::fromUtf8(run.readAll());
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
    }
}

TEST_F(LanguageTest, EveryWindowSwitchesLiveToEachLanguageAndBackToTheExactOriginal) {
    CreateWithEverythingShown();
    const Texts original = AllTexts();
    ASSERT_GT(original.size(), 150);
    EXPECT_EQ(Find<QLabel>(Main(), "StatusPanel3")->text(), QString::fromUtf8("Lat: 45º"));

    for (const char* code : {"en", "es"}) {
        SCOPED_TRACE(code);
        ChooseFromMenu(code == std::string("en") ? "Language_en" : "Language_es");
        const Texts translated = AllTexts();
        EXPECT_EQ(Find<QLabel>(Main(), "StatusPanel3")->text(),
                  QString::fromUtf8(code == std::string("en") ? "Lat: 45°" : "Lat: 45º"));
        // Alt with the help menu's letter opens the menu, not the button of the same letter.
        EXPECT_TRUE(Find<QToolButton>(Main(), "btnHelp")->shortcut().isEmpty());
        EXPECT_FALSE(Find<QToolButton>(Main(), "OpenBtn")->shortcut().isEmpty());
        // The same widgets show texts, no more and no fewer.
        EXPECT_EQ(translated.keys(), original.keys());
        ExpectAllIn(translated, code);

        ChooseFromMenu("Language_original");
        const Texts back = AllTexts();
        for (auto it = original.begin(); it != original.end(); ++it)
            EXPECT_EQ(back.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(back.size(), original.size());
    }
}

TEST_F(LanguageTest, WindowsBuiltInALanguageShowOnlyThatLanguage) {
    for (Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        UseLanguage(language);
        CreateWithEverythingShown();
        ExpectAllIn(AllTexts(), LanguageCode(language));
        app.reset();
        help.reset();
    }
}

TEST_F(LanguageTest, TheChoiceIsRememberedAndChecked) {
    Create();
    ChooseFromMenu("Language_es");
    EXPECT_EQ(platform.settings().Language(), "es");
    EXPECT_EQ(RememberedSettings(platform.settingsFile()).Language(), "es");
    EXPECT_EQ(CurrentLanguage(), Language::Spanish);
    EXPECT_TRUE(Find<QAction>(Main(), "Language_es")->isChecked());
    EXPECT_FALSE(Find<QAction>(Main(), "Language_original")->isChecked());
    EXPECT_EQ(Find<QMenu>(Main(), "FileMenu")->title(), "&Fichero");
    ChooseFromMenu("Language_original");
    EXPECT_EQ(platform.settings().Language(), "original");
    EXPECT_EQ(LanguageOfSetting(platform.settings().Language()), Language::Original);
}

// A control sized by its texts takes the size of the new texts after a switch: the sun
// choice, first shown in Spanish, showed "Accurate sun (ERFA" in English.
TEST_F(LanguageTest, AfterASwitchTheSunChoiceShowsItsWholeTexts) {
    Create({WriteDocument("dial.sol")});
    StartUp();
    ChooseFromMenu("Language_es");
    Dialog().ShowModeless();
    Find<QTabWidget>(Dialog(), "PageControl1")->setCurrentIndex(4);
    QApplication::processEvents();
    for (const char* language : {"Language_en", "Language_original", "Language_es"}) {
        ChooseFromMenu(language);
        QApplication::processEvents();  // the layout's posted request
        auto* sun = Find<QComboBox>(Dialog(), "CbModeloSolar");
        QComboBox fresh;
        fresh.setFont(sun->font());
        fresh.addItems({sun->itemText(0), sun->itemText(1)});
        EXPECT_GE(sun->width(), fresh.sizeHint().width()) << language;
    }
    Dialog().hide();
}

TEST_F(LanguageTest, MessagesKeepTheirMeaningInTheChosenLanguage) {
    struct Case {
        Language language;
        const char* corrupted;
        const char* latitude;
    } cases[] = {
        {Language::Original, "Fichero Corrompido !!!",
         "LATITUD no valida. (Latitud debe ser menor que 80º)"},
        {Language::English, "Corrupted file!",
         "Invalid LATITUDE. (The latitude must be less than 80°)"},
        {Language::Spanish, "¡Fichero corrupto!",
         "LATITUD no válida. (La latitud debe ser menor que 80º)"},
    };
    QFile shortFile(Path("short.sol"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, 'x'));
    shortFile.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language).toStdString());
        UseLanguage(c.language);
        Create();
        platform.messages.clear();
        platform.openAnswers = {Path("short.sol")};
        Main().FileOpen();
        Dialog().findChild<QLineEdit*>("EdLatitudUni")->setText("81");
        Dialog().BitBtn4Click();
        EXPECT_EQ(platform.messages,
                  QStringList({QString::fromUtf8(c.corrupted), QString::fromUtf8(c.latitude)}));
        app.reset();
    }
}

TEST_F(LanguageTest, TheEngineTextsFollowTheLanguage) {
    TPropertiesModel model;
    const struct {
        Language language;
        const char* latitudePanel;
        const char* gnomon;
        const char* season;
    } cases[] = {
        {Language::Original, "Lat: 45º", "Long. Gnomon: %1 cm.", "Verano - Otoño"},
        {Language::English, "Lat: 45°", "Gnomon length: %1 cm", "Summer - Autumn"},
        {Language::Spanish, "Lat: 45º", "Longitud del gnomon: %1 cm", "Verano - Otoño"},
    };
    for (const auto& c : cases) {
        UseLanguage(c.language);
        EXPECT_EQ(StatusBarTexts(model, DialData)[3], c.latitudePanel);
        EXPECT_EQ(Translate("PrinterLegend", "Long. Gnomon: %1 cm."), c.gnomon);
        EXPECT_EQ(Translate("PrinterLegend", "Verano - Otoño"), c.season);
    }
}

// The manual's text in one language, from the resources.
QString ManualText(const QString& url) {
    QFile manual(":" + url.mid(4));
    EXPECT_TRUE(manual.open(QIODevice::ReadOnly)) << url.toStdString();
    return QString::fromUtf8(manual.readAll());
}

QStringList Anchors(const QString& html) {
    QStringList anchors;
    QRegularExpression anchor("<a name=\"([a-z]+)\">");
    for (auto it = anchor.globalMatch(html); it.hasNext();) anchors << it.next().captured(1);
    return anchors;
}

TEST_F(LanguageTest, TheManualFollowsTheLanguage) {
    HelpWindow window;
    const QString original = ManualText(kManualUrl);
    for (Language language : {Language::Original, Language::English, Language::Spanish}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        UseLanguage(language);
        window.ShowContents();
        EXPECT_EQ(window.Browser()->source().toString(), ManualUrl());
        const QString manual = ManualText(ManualUrl());
        // Every section of the original is there, and its links still lead somewhere.
        for (const QString& anchor : Anchors(original))
            EXPECT_TRUE(Anchors(manual).contains(anchor)) << anchor.toStdString();
        if (language == Language::Original) continue;
        // The messages and names it quotes are those the windows show in that language.
        for (const char* original : {"Fichero Corrompido", "LATITUD no valida", "Utilities Extra!",
                                     "Estilar angle", "Long of the gnomon", "Where and Size"})
            EXPECT_FALSE(manual.contains(QString::fromUtf8(original))) << original;
        EXPECT_TRUE(manual.simplified().contains(tr_in(language, "Fichero Corrompido !!!")));
    }
    EXPECT_EQ(ManualUrl(), "qrc:/help/manual_es.html");
    EXPECT_EQ(ManualText("qrc:/help/manual.html"), original);
}

TEST_F(LanguageTest, TheInitialDescriptionFollowsTheLanguageUntilADocumentIsOpened) {
    Create();
    auto* place = Dialog().findChild<QLineEdit*>("EdComentario");
    EXPECT_EQ(place->text(), "Thank's for try");
    ChooseFromMenu("Language_es");
    EXPECT_EQ(place->text(), "Gracias por probar");
    ChooseFromMenu("Language_en");
    EXPECT_EQ(place->text(), "Thanks for trying");
    ChooseFromMenu("Language_original");
    EXPECT_EQ(place->text(), "Thank's for try");
    // Typed text is the user's.
    place->setText("Mine");
    ChooseFromMenu("Language_es");
    EXPECT_EQ(place->text(), "Mine");
    // A document's texts stay as the document has them, whatever the language.
    platform.openAnswers = {WriteDocument("dial.sol")};
    AnswerDialogWith("BitBtn2");
    Main().FileOpen();
    auto* author = Dialog().findChild<QLineEdit*>("EdAutor");
    EXPECT_EQ(author->text(), "Meridia user");
    ChooseFromMenu("Language_en");
    ChooseFromMenu("Language_es");
    EXPECT_EQ(author->text(), "Meridia user");
}

TEST(LanguageOption, IsTakenFromTheParameters) {
    const struct {
        QStringList parameters;
        QStringList left;
        std::optional<Language> language;
        bool error;
    } cases[] = {
        {{"dial.sol"}, {"dial.sol"}, std::nullopt, false},
        {{"--lang", "es", "dial.sol"}, {"dial.sol"}, Language::Spanish, false},
        {{"dial.sol", "--lang=en"}, {"dial.sol"}, Language::English, false},
        {{"--lang=original"}, {}, Language::Original, false},
        {{"--lang", "fr"}, {}, std::nullopt, true},
        {{"--lang"}, {}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters.join(' ').toStdString());
        QStringList parameters = c.parameters;
        QString error;
        EXPECT_EQ(TakeLanguageOption(parameters, error), c.language);
        EXPECT_EQ(!error.isEmpty(), c.error);
        if (!c.error) {
            EXPECT_EQ(parameters, c.left);
        }
    }
}

}  // namespace
}  // namespace meridia::testing
