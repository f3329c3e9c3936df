// What the program remembers between runs: the recent documents in the File menu, opened like
// File > Open; the last folder used by the file dialogs; the main window's place, kept on a
// screen that is there. Each test has settings of its own in a scratch folder.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <cstring>

#include "app/app_fixture.h"
#include "app/recent_files_menu.h"
#include "app/remembered_settings.h"

namespace meridia::testing {
namespace {

class RememberedSettingsTest : public AppTest {
  protected:
    RememberedSettings& Settings() { return platform.settings(); }
    QList<QAction*> Entries() { return Main().RecentFiles().Entries(); }
    // What a person sees when opening the File menu.
    void OpenFileMenu() { emit Find<QMenu>(Main(), "FileMenu")->aboutToShow(); }
    // Ends this run as the user does and starts the next with the same settings.
    void NextRun() {
        Main().Exit();
        app.reset();
        Create();
        StartUp();
    }
    static QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }
};

TEST_F(RememberedSettingsTest, RecentFilesMostRecentFirstOnceEachAtMostEight) {
    QStringList written;
    for (int i = 0; i < 10; ++i) written << WriteDocument(QString("dial%1.sol").arg(i));
    for (const QString& file : written) Settings().AddRecentFile(file);
    // Again under another spelling of the same file: it moves to the front, once.
    Settings().AddRecentFile(folder.path() + "/./dial5.sol");

    QStringList expected{Canonical(written[5])};
    for (int i = 9; expected.size() < 8; --i)
        if (i != 5) expected << Canonical(written[i]);
    EXPECT_EQ(Settings().RecentFiles(), expected);

    Settings().Sync();
    EXPECT_EQ(RememberedSettings(platform.settingsFile()).RecentFiles(), expected)
        << "the list is kept in the settings file";
}

TEST_F(RememberedSettingsTest, OpeningOrSavingPutsTheDocumentAtTheTopOfTheFileMenu) {
    Create();
    StartUp();
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    OpenFileMenu();
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_FALSE(Find<QAction>(Main(), "N3")->isVisible()) << "no separator for an empty list";

    platform.saveAnswers.push_back(Path("first"));
    Find<QAction>(Main(), "SaveItem")->trigger();
    const QString opened = WriteDocument("opened.sol");
    platform.openAnswers.push_back(opened);
    AnswerDialogWith("BitBtn2");
    Find<QAction>(Main(), "OpenItem")->trigger();
    // An export is not a document.
    platform.saveAnswers.push_back(Path("wall.dxf"));
    Find<QAction>(Main(), "ExportarDXF1")->trigger();
    ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();

    OpenFileMenu();
    ASSERT_EQ(Entries().size(), 2);
    EXPECT_EQ(Entries()[0]->text(), "&1 opened.sol");
    EXPECT_EQ(Entries()[1]->text(), "&2 first.sol");
    EXPECT_EQ(Entries()[0]->toolTip(), Canonical(opened));
    EXPECT_TRUE(Find<QAction>(Main(), "N3")->isVisible());
    // The menu's own items keep their places before the list.
    const QList<QAction*> items = Find<QMenu>(Main(), "FileMenu")->actions();
    EXPECT_EQ(items.indexOf(Find<QAction>(Main(), "Imprimir1")), 8);
    EXPECT_EQ(items.indexOf(Find<QAction>(Main(), "ExportarReal1")), 10);
    EXPECT_EQ(items.indexOf(Find<QMenu>(Main(), "PrintOptionsMenu")->menuAction()), 11);
    EXPECT_EQ(items.indexOf(Entries()[0]), 13);

    // The next run offers them too.
    NextRun();
    OpenFileMenu();
    ASSERT_EQ(Entries().size(), 2);
    EXPECT_EQ(Entries()[0]->text(), "&1 opened.sol");
}

TEST_F(RememberedSettingsTest, ARecentFileOpensLikeFileOpen) {
    const QString sevilla =
        WriteDocument("sevilla.sol", [](TPropertiesModel& model) { model.EdLugar = "Sevilla"; });
    QFile damaged(Path("damaged.sol"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(100, 'x'));
    damaged.close();
    Settings().AddRecentFile(damaged.fileName());
    Settings().AddRecentFile(sevilla);
    Create();
    StartUp();
    Find<QPushButton>(Dialog(), "BitBtn2")->click();
    OpenFileMenu();
    ASSERT_EQ(Entries().size(), 2);

    // The document is read and shown in the properties dialog, modally; Cancel keeps it loaded.
    QString placeShown;
    bool modal = false;
    QTimer::singleShot(0, &Dialog(), [&] {
        modal = QApplication::activeModalWidget() == &Dialog();
        placeShown = Find<QLineEdit>(Dialog(), "EdLugar")->text();
        Find<QPushButton>(Dialog(), "BitBtn2")->click();
    });
    Entries()[0]->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(placeShown, "Sevilla");
    const TDialData loaded = DialData;

    // A damaged one gives the message of Open and changes nothing.
    OpenFileMenu();
    ASSERT_EQ(Entries()[1]->text(), "&2 damaged.sol");
    Entries()[1]->trigger();
    EXPECT_EQ(platform.messages, QStringList{"Fichero Corrompido !!!"});
    EXPECT_EQ(std::memcmp(&DialData, &loaded, sizeof loaded), 0);
    EXPECT_TRUE(platform.openRequests.empty()) << "no file dialog for a recent file";
}

TEST_F(RememberedSettingsTest, AMissingFileIsShownGreyedWithANote) {
    const QString gone = WriteDocument("gone.sol");
    const QString kept = WriteDocument("kept.sol");
    Settings().AddRecentFile(gone);
    Settings().AddRecentFile(kept);
    Create();
    StartUp();
    ASSERT_TRUE(QFile::remove(gone));
    OpenFileMenu();
    ASSERT_EQ(Entries().size(), 2);
    EXPECT_TRUE(Entries()[0]->isEnabled());
    EXPECT_FALSE(Entries()[1]->isEnabled());
    EXPECT_EQ(Entries()[1]->text(), "&2 gone.sol (not found)");
    EXPECT_TRUE(Entries()[1]->toolTip().endsWith(": this file no longer exists"));
}

TEST(RecentFileCaption, NumbersGetAccessKeysAndAmpersandsStayThemselves) {
    EXPECT_EQ(RecentFileCaption(1, "/a/b/x.sol", true), "&1 x.sol");
    EXPECT_EQ(RecentFileCaption(2, "/a/R&D.sol", true), "&2 R&&D.sol");
    EXPECT_EQ(RecentFileCaption(3, "/a/x.sol", false), "&3 x.sol (not found)");
}

TEST_F(RememberedSettingsTest, TheFileDialogsStartInTheFolderUsedLast) {
    QDir(folder.path()).mkdir("walls");
    const QString document = WriteDocument("walls/south.sol");
    Create();
    StartUp();
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    // At first the program's own folder, as always.
    Main().FileOpen();
    ASSERT_EQ(platform.openRequests.size(), 1u);
    EXPECT_EQ(platform.openRequests[0].initialPath, QCoreApplication::applicationFilePath());

    platform.openAnswers.push_back(document);
    AnswerDialogWith("BitBtn2");
    Main().FileOpen();
    Main().FileOpen();
    ASSERT_EQ(platform.openRequests.size(), 3u);
    EXPECT_EQ(platform.openRequests[2].initialPath, Path("walls"));

    // In the next run, Open and the first Save as start there as well.
    NextRun();
    Main().FileOpen();
    EXPECT_EQ(platform.openRequests.back().initialPath, Path("walls"));
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    Main().FileSaveAs();
    ASSERT_FALSE(platform.saveRequests.empty());
    EXPECT_EQ(platform.saveRequests.back().initialPath, Path("walls"));
}

TEST_F(RememberedSettingsTest, TheMainWindowOpensWhereItWasLeft) {
    Create();
    StartUp();
    EXPECT_TRUE(Main().isMaximized()) << "the first run opens maximized";
    const QRect screen = Main().screen()->availableGeometry();
    const QRect left(screen.topLeft() + QPoint(30, 40), QSize(700, 500));
    Main().showNormal();
    Main().setGeometry(left);

    NextRun();
    EXPECT_FALSE(Main().isMaximized());
    EXPECT_EQ(Main().geometry(), left);

    Main().showMaximized();
    NextRun();
    EXPECT_TRUE(Main().isMaximized());
    EXPECT_EQ(Main().normalGeometry(), left) << "un-maximizing goes back to the place left";
}

TEST_F(RememberedSettingsTest, APlaceOnAScreenThatIsGoneComesBackOnAScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Settings().SetMainWindowPlace({QRect(screen.right() + 1000, 50, 700, 500), false});
    Create();
    StartUp();
    EXPECT_TRUE(screen.contains(Main().geometry()));
    EXPECT_EQ(Main().size(), QSize(700, 500));
}

struct Placement {
    const char* what;
    QRect saved;
    QRect expected;
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.what;
}

class KeptOnScreen : public ::testing::TestWithParam<Placement> {};

// A 1920 x 1040 screen with a 1280 x 1024 one to its right.
TEST_P(KeptOnScreen, OnTheScreenItOverlapsMostMovedAndShrunkAsLittleAsNeeded) {
    const Placement& p = GetParam();
    const QList<QRect> screens{QRect(0, 40, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    EXPECT_EQ(KeepOnScreen(p.saved, screens), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, KeptOnScreen,
    ::testing::Values(Placement{"inside the first", {100, 100, 800, 600}, {100, 100, 800, 600}},
                      Placement{"inside the second", {2000, 100, 800, 600}, {2000, 100, 800, 600}},
                      Placement{
                          "mostly on the second", {1800, 100, 800, 600}, {1920, 100, 800, 600}},
                      Placement{"below the first", {100, 1000, 800, 600}, {100, 480, 800, 600}},
                      Placement{"on no screen", {5000, -3000, 800, 600}, {1120, 40, 800, 600}},
                      Placement{"larger than any", {-50, -50, 4000, 3000}, {0, 40, 1920, 1040}}));

}  // namespace
}  // namespace meridia::testing
