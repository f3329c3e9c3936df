// The line families and looks in the windows: the page's controls to and from the families, a
// refused date, the page as the properties dialog's sixth, and a document's families and looks
// opened, drawn and saved again, undone, and gone with New.
#include "app/line_families_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "app/app_fixture.h"
#include "app/dial_image.h"
#include "document/dial_trailer.h"

namespace meridia::testing {
namespace {

using LineFamiliesPageTest = AppTest;

QByteArray FileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TDialFamilies AllOfThem() {
    TDialFamilies f;
    f.italianHours = f.babylonianHours = f.zodiac = true;
    f.dates = {{2, 29, "Leap day"}, {11, 5, "Cumpleaños de Ana"}};
    f.numerals = Numerals::RomanIIII;
    f.colours = ColourScheme::Black;
    f.motto = "Carpe diem";
    f.mottoPlace = MottoPlace::Arc;
    f.styleThicknessMm = 6.35;
    f.numberSizePercent = 140;
    LookOf(f.looks, LookFamily::HalfHours) = {true, 0x1E90FF, 800};
    LookOf(f.looks, LookFamily::HourLines).widthUm = 1300;
    LookOf(f.looks, LookFamily::Numbers) = {true, 0x800000, 0};
    f.textFont = "DejaVu Serif";
    return f;
}

TEST_F(LineFamiliesPageTest, ThePageShowsTheFamiliesAndStoresThemBack) {
    LineFamiliesPage page;
    const TDialFamilies all = AllOfThem();
    page.Show(all);
    EXPECT_TRUE(Find<QCheckBox>(page, "CheckItalianas")->isChecked());
    EXPECT_EQ(Find<QTableWidget>(page, "TablaFechas")->item(1, 1)->text(),
              QString::fromUtf8("Cumpleaños de Ana"));
    EXPECT_EQ(Find<QComboBox>(page, "CbNumeros")->currentText(),
              "I II III IIII (Roman, four as IIII)");
    TDialFamilies back;
    EXPECT_EQ(page.Store(back), "");
    EXPECT_EQ(back, all);
    page.Show(TDialFamilies{});
    EXPECT_EQ(page.Store(back), "");
    EXPECT_TRUE(IsDefaultFamilies(back));
}

TEST_F(LineFamiliesPageTest, TheSolsticesButtonAddsTheFourDates) {
    LineFamiliesPage page;
    page.Show(TDialFamilies{});
    Find<QPushButton>(page, "BtnSolsticios")->click();
    TDialFamilies f;
    ASSERT_EQ(page.Store(f), "");
    EXPECT_EQ(f.dates, SolsticeAndEquinoxDates());
}

TEST_F(LineFamiliesPageTest, ARefusedValueIsNamedAndLosesNothing) {
    struct Case {
        QString date;
        const char* says;
    };
    const Case cases[] = {{"6/21", "write the date as MM-DD"},
                          {"02-30", "there is no day 30 in month 2"},
                          {"13-01", "there is no month 13"}};
    for (const Case& c : cases) {
        LineFamiliesPage page;
        page.Show(TDialFamilies{});
        page.AddDateRow(c.date, "x");
        TDialFamilies kept = AllOfThem();
        std::string problem = page.Store(kept);
        EXPECT_NE(problem.find("Date line 1"), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_EQ(kept, AllOfThem());
    }
}

TEST_F(LineFamiliesPageTest, APresetFillsTheTableAndAChangeOverridesOneFamilyOnly) {
    LineFamiliesPage page;
    page.Show(TDialFamilies{});
    auto button = [&](const char* family) {
        return Find<QPushButton>(page, (std::string("BtnColor_") + family).c_str());
    };
    auto width = [&](const char* family) {
        return Find<QDoubleSpinBox>(page, (std::string("EdGrosor_") + family).c_str());
    };
    // The original colours and the widths on paper.
    EXPECT_EQ(button("hour-lines")->text(), "#ff0000");
    EXPECT_EQ(button("half-hours")->text(), "#0000ff");
    EXPECT_DOUBLE_EQ(width("hour-lines")->value(), 0.5);
    EXPECT_DOUBLE_EQ(width("half-hours")->value(), 0.25);
    EXPECT_EQ(page.findChild<QDoubleSpinBox*>("EdGrosor_numbers"), nullptr);  // texts only

    // The colour button asks for a colour; the width box sets a width: those families only.
    page.pickColour = [](const QColor&) { return std::optional<QColor>(QColor(0, 0xA0, 0)); };
    button("numbers")->click();
    width("half-hours")->setValue(0.8);
    EXPECT_EQ(button("numbers")->text(), "#00a000");
    TDialFamilies f;
    ASSERT_EQ(page.Store(f), "");
    FamilyLooks expected{};
    LookOf(expected, LookFamily::Numbers) = {true, 0x00A000, 0};
    LookOf(expected, LookFamily::HalfHours).widthUm = 800;
    EXPECT_EQ(f.looks, expected);
    // A colour dialog cancelled changes nothing.
    page.pickColour = [](const QColor&) { return std::optional<QColor>(); };
    button("hour-lines")->click();
    ASSERT_EQ(page.Store(f), "");
    EXPECT_EQ(f.looks, expected);

    // Choosing the painted preset fills the table with its colours and the program's widths.
    auto* colours = Find<QComboBox>(page, "CbColores");
    colours->setCurrentIndex(2);
    emit colours->activated(2);
    EXPECT_EQ(button("hour-lines")->text(), "#b22222");
    EXPECT_EQ(button("numbers")->text(), "#191970");
    ASSERT_EQ(page.Store(f), "");
    EXPECT_EQ(f.colours, ColourScheme::Painted);
    EXPECT_EQ(f.looks, FamilyLooks{});
    EXPECT_DOUBLE_EQ(width("half-hours")->value(), 0.25);
}

TEST_F(LineFamiliesPageTest, TheFontIsKeptByItsNameAndABadNameIsRefused) {
    LineFamiliesPage page;
    TDialFamilies f;
    f.textFont = "No Such Font On This Machine";
    page.Show(f);
    EXPECT_TRUE(Find<QCheckBox>(page, "CheckFuente")->isChecked());
    TDialFamilies back;
    ASSERT_EQ(page.Store(back), "");
    EXPECT_EQ(back.textFont, f.textFont);
    // Without the check box, the program's own font.
    Find<QCheckBox>(page, "CheckFuente")->setChecked(false);
    ASSERT_EQ(page.Store(back), "");
    EXPECT_EQ(back.textFont, "");
    Find<QCheckBox>(page, "CheckFuente")->setChecked(true);
    Find<QFontComboBox>(page, "CbFuente")->setCurrentText(QString(70, 'F'));
    TDialFamilies kept = AllOfThem();
    const std::string problem = page.Store(kept);
    EXPECT_NE(problem.find("longer than 64 bytes"), std::string::npos) << problem;
    EXPECT_EQ(kept, AllOfThem());
    Find<QFontComboBox>(page, "CbFuente")->setCurrentText(" ");
    EXPECT_NE(page.Store(kept).find("Choose the font"), std::string::npos);
    EXPECT_EQ(kept, AllOfThem());
}

TEST_F(LineFamiliesPageTest, ThePropertiesDialogKeepsThePageInTheDocumentOnOkOnly) {
    Create();
    auto* pages = Find<QTabWidget>(Dialog(), "PageControl1");
    auto* page = Dialog().findChild<LineFamiliesPage*>("TabSheet6");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(pages->indexOf(page), 5);
    QTimer::singleShot(0, &Dialog(), [&] {
        Find<QCheckBox>(Dialog(), "CheckBabilonicas")->setChecked(true);
        page->AddDateRow("31-12", "no such month");
        Find<QPushButton>(Dialog(), "BitBtn1")->click();  // refused: stays open on the page
        EXPECT_TRUE(Dialog().isVisible());
        EXPECT_EQ(pages->currentWidget(), page);
        EXPECT_FALSE(DialFamilies.babylonianHours);
        Find<QTableWidget>(Dialog(), "TablaFechas")->removeRow(0);
        Find<QPushButton>(Dialog(), "BitBtn1")->click();
    });
    Dialog().ShowModal();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].contains("there is no month 31"));
    EXPECT_TRUE(DialFamilies.babylonianHours);
    EXPECT_TRUE(DialFamilies.dates.empty());

    // Cancel leaves the document's families, and the page shows them again.
    QTimer::singleShot(0, &Dialog(), [&] {
        Find<QCheckBox>(Dialog(), "CheckItalianas")->setChecked(true);
        page->SetFamilyColour(LookFamily::HourLines, 0x123456);
        Find<QPushButton>(Dialog(), "BitBtn2")->click();
    });
    Dialog().ShowModal();
    EXPECT_FALSE(DialFamilies.italianHours);
    EXPECT_FALSE(LookOf(DialFamilies.looks, LookFamily::HourLines).ownColour);
    QTimer::singleShot(0, &Dialog(), [&] {
        EXPECT_FALSE(Find<QCheckBox>(Dialog(), "CheckItalianas")->isChecked());
        EXPECT_EQ(Find<QPushButton>(Dialog(), "BtnColor_hour-lines")->text(), "#ff0000");
        Find<QPushButton>(Dialog(), "BitBtn2")->click();
    });
    Dialog().ShowModal();
}

TEST_F(LineFamiliesPageTest, ADocumentsFamiliesAreOpenedDrawnAndSavedAgain) {
    const QString plain = WriteDocument("plain.sol");
    QFile::copy(plain, Path("dressed.sol"));
    {
        QFile file(Path("dressed.sol"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray::fromStdString(EncodeDialTrailer(AllOfThem())));
    }
    Create();
    StartUp();
    // The dialog shows without modality at start-up: the document loads into it.
    platform.openAnswers.push_back(plain);
    Main().FileOpen();
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    const QImage original = Main().Image1()->Picture();
    ASSERT_FALSE(original.isNull());
    EXPECT_TRUE(IsDefaultFamilies(DialFamilies));

    platform.openAnswers.push_back(Path("dressed.sol"));
    AnswerDialogWith("BitBtn1");
    Main().FileOpen();
    EXPECT_EQ(DialFamilies, AllOfThem());
    EXPECT_NE(Main().Image1()->Picture(), original);
    EXPECT_TRUE(platform.messages.isEmpty()) << platform.messages.join("\n").toStdString();

    platform.saveAnswers.push_back(Path("again.sol"));
    Main().FileSaveAs();
    EXPECT_EQ(FileContents(Path("again.sol")).mid(464),
              QByteArray::fromStdString(EncodeDialTrailer(AllOfThem())));
}

TEST_F(LineFamiliesPageTest, AChangeOfALookMarksTheDesignIsUndoneAndNewForgetsIt) {
    Create();
    StartUp();
    Find<QPushButton>(Dialog(), "BitBtn1")->click();  // the first dial, drawn
    const QImage before = Main().Image1()->Picture();
    const bool modifiedBefore = Main().DesignModified();
    auto* page = Dialog().findChild<LineFamiliesPage*>("TabSheet6");
    ASSERT_NE(page, nullptr);
    page->SetFamilyColour(LookFamily::HourLines, 0x00A000);
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    EXPECT_EQ(LookOf(DialFamilies.looks, LookFamily::HourLines).rgb, 0x00A000u);
    EXPECT_TRUE(Main().DesignModified());
    EXPECT_NE(Main().Image1()->Picture(), before);
    Main().Undo();
    EXPECT_FALSE(LookOf(DialFamilies.looks, LookFamily::HourLines).ownColour);
    EXPECT_EQ(Main().DesignModified(), modifiedBefore);
    EXPECT_EQ(Find<QPushButton>(Dialog(), "BtnColor_hour-lines")->text(), "#ff0000");
    Main().Redo();
    EXPECT_TRUE(LookOf(DialFamilies.looks, LookFamily::HourLines).ownColour);
    EXPECT_EQ(Find<QPushButton>(Dialog(), "BtnColor_hour-lines")->text(), "#00a000");

    // New: a design of its own, without the looks of the one before.
    bool shown = false;
    QTimer::singleShot(0, &Dialog(), [&] {
        shown = Find<QPushButton>(Dialog(), "BtnColor_hour-lines")->text() == "#ff0000";
        Find<QPushButton>(Dialog(), "BitBtn2")->click();
    });
    Main().FileNew();
    EXPECT_TRUE(IsDefaultFamilies(DialFamilies));
    EXPECT_TRUE(shown);
}

TEST_F(LineFamiliesPageTest, AChangeOfTheFamiliesMarksTheDesignAndIsUndone) {
    Create();
    StartUp();
    Find<QPushButton>(Dialog(), "BitBtn1")->click();  // the first dial, drawn
    const bool modifiedBefore = Main().DesignModified();
    Find<QCheckBox>(Dialog(), "CheckItalianas")->setChecked(true);
    Find<QPushButton>(Dialog(), "BitBtn1")->click();
    EXPECT_TRUE(DialFamilies.italianHours);
    EXPECT_TRUE(Main().DesignModified());
    Main().Undo();
    EXPECT_FALSE(DialFamilies.italianHours);
    EXPECT_EQ(Main().DesignModified(), modifiedBefore);
}

}  // namespace
}  // namespace meridia::testing
