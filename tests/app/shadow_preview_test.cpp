// The shadow preview and the checks' window, offscreen: the overlay over the dial, the moment's
// controls and keys, Now and play, the sun below the horizon in words, and a document that is
// never changed.
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include "app/app_fixture.h"
#include "app/dial_image.h"
#include "app/language.h"
#include "app/rod_marks_page.h"
#include "app/tfrm_pared.h"
#include "app/tshadowpreview.h"
#include "app/tverifydial.h"
#include "app/verify_menu.h"
#include "astro/sun.h"
#include "document/dial_extension.h"
#include "document/dial_families.h"
#include "tools/wall_declination.h"
#include "verify/screen_shadow.h"
#include "verify/shadow_model.h"

namespace meridia::testing {
namespace {

QByteArray Bytes(const TDialData& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

class ShadowPreviewTest : public AppTest {
  protected:
    // The program started and its first dial drawn.
    void DrawDial() {
        Create();
        StartUp();
        Dialog().findChild<QPushButton*>("BitBtn1")->click();
        ASSERT_FALSE(Main().Image1()->Picture().isNull());
    }
    TShadowPreview& OpenPreview() {
        Find<QAction>(Main(), "ShadowPreviewItem")->trigger();
        TShadowPreview& preview = Main().Checks().ShadowPreview();
        EXPECT_TRUE(preview.isVisible());
        return preview;
    }
};

TEST_F(ShadowPreviewTest, DrawsTheShadowOverTheDialAndChangesNoDocument) {
    DrawDial();
    const QByteArray document = Bytes(DialData);
    const QImage picture = Main().Image1()->Picture();
    TShadowPreview& preview = OpenPreview();
    preview.SetMoment({2027, 6, 21, 15, 30});

    const auto& overlay = Main().Image1()->Overlay();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->hasShadow);
    const verify::ScreenShadow expected = verify::ScreenShadowOf(
        DialData, HourNumbering::PlusTwo, picture.width(), picture.height(), {2027, 6, 21, 15, 30});
    ASSERT_TRUE(expected.point);
    EXPECT_DOUBLE_EQ(overlay->pointX, expected.point->x);
    EXPECT_DOUBLE_EQ(overlay->pointY, expected.point->y);
    EXPECT_DOUBLE_EQ(overlay->footX, expected.foot.x);
    EXPECT_TRUE(preview.Reading().startsWith("Sun ")) << preview.Reading().toStdString();
    EXPECT_TRUE(preview.Reading().contains("the dial reads")) << preview.Reading().toStdString();

    // The moment moves the shadow, not the dial; the document stays as it was.
    preview.SetMoment({2027, 6, 21, 16, 30});
    EXPECT_NE(Main().Image1()->Overlay()->pointX, expected.point->x);
    EXPECT_EQ(Main().Image1()->Picture(), picture);
    EXPECT_EQ(Bytes(DialData), document);

    // Closing the preview takes the shadow away.
    preview.close();
    EXPECT_FALSE(Main().Image1()->Overlay());
}

TEST_F(ShadowPreviewTest, AThickPlatesShadowComesFromItsEdge) {
    DrawDial();
    const TDialFamilies families = DialFamilies;
    DialFamilies.styleThicknessMm = 40;
    Main().Redraw();
    const QImage picture = Main().Image1()->Picture();
    TShadowPreview& preview = OpenPreview();
    preview.SetMoment({2027, 6, 21, 15, 30});
    const auto& overlay = Main().Image1()->Overlay();
    ASSERT_TRUE(overlay && overlay->hasShadow);
    const verify::ScreenShadow thick =
        verify::ScreenShadowOf(DialData, DialFamilies, HourNumbering::PlusTwo, picture.width(),
                               picture.height(), {2027, 6, 21, 15, 30});
    const verify::ScreenShadow thin = verify::ScreenShadowOf(
        DialData, HourNumbering::PlusTwo, picture.width(), picture.height(), {2027, 6, 21, 15, 30});
    ASSERT_TRUE(thick.point && thin.point);
    EXPECT_GT(std::fabs(thick.point->x - thin.point->x), 1.0);
    EXPECT_DOUBLE_EQ(overlay->pointX, thick.point->x);
    EXPECT_DOUBLE_EQ(overlay->pointY, thick.point->y);
    DialFamilies = families;
}

TEST_F(ShadowPreviewTest, KeysStepMinutesHoursAndDays) {
    DrawDial();
    TShadowPreview& preview = OpenPreview();
    preview.SetMoment({2027, 3, 1, 12, 0});
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, "2027-03-01T12:01"},
        {Qt::Key_Right, Qt::ShiftModifier, "2027-03-01T12:11"},
        {Qt::Key_Left, Qt::NoModifier, "2027-03-01T12:10"},
        {Qt::Key_Up, Qt::NoModifier, "2027-03-01T13:10"},
        {Qt::Key_Down, Qt::NoModifier, "2027-03-01T12:10"},
        {Qt::Key_PageDown, Qt::NoModifier, "2027-02-28T12:10"},
        {Qt::Key_PageUp, Qt::NoModifier, "2027-03-01T12:10"},
    };
    for (const Step& s : steps) {
        QKeyEvent press(QEvent::KeyPress, s.key, s.modifiers);
        QApplication::sendEvent(&preview, &press);
        EXPECT_EQ(verify::FormatClockMoment(preview.Moment()), s.after);
    }
}

TEST_F(ShadowPreviewTest, NowIsTheSystemClockInTheDesignsZone) {
    DrawDial();
    TShadowPreview& preview = OpenPreview();
    // The original dial's clock: UTC+1, and UTC+2 on the summer days.
    preview.Now = [] { return QDateTime(QDate(2027, 1, 10), QTime(9, 15), Qt::UTC); };
    Find<QPushButton>(preview, "NowButton")->click();
    EXPECT_EQ(verify::FormatClockMoment(preview.Moment()), "2027-01-10T10:15");
    preview.Now = [] { return QDateTime(QDate(2027, 7, 31), QTime(23, 30), Qt::UTC); };
    preview.ShowNow();
    EXPECT_EQ(verify::FormatClockMoment(preview.Moment()), "2027-08-01T01:30");
}

TEST_F(ShadowPreviewTest, NowKeepsASouthernDocumentsSummerTimeInTheSouthernSummer) {
    Create();
    StartUp();
    Find<QCheckBox>(Dialog(), "CheckUsarPlano")->setChecked(true);
    Find<QRadioButton>(Dialog(), "S")->setChecked(true);
    Find<QLineEdit>(Dialog(), "EdLatitudUni")->setText("34");
    Find<QLineEdit>(Dialog(), "EdDeclinacionUni")->setText("0");
    Find<QLineEdit>(Dialog(), "EdDeclinacionDec")->setText("0");
    Dialog().findChild<QPushButton*>("BitBtn1")->click();
    ASSERT_TRUE(DialExtensionOf(DialData).south);
    TShadowPreview& preview = OpenPreview();
    // UTC+1 and one hour more in the southern summer: January, not July.
    preview.Now = [] { return QDateTime(QDate(2027, 1, 10), QTime(9, 15), Qt::UTC); };
    preview.ShowNow();
    EXPECT_EQ(verify::FormatClockMoment(preview.Moment()), "2027-01-10T11:15");
    preview.Now = [] { return QDateTime(QDate(2027, 7, 31), QTime(23, 30), Qt::UTC); };
    preview.ShowNow();
    EXPECT_EQ(verify::FormatClockMoment(preview.Moment()), "2027-08-01T00:30");
}

TEST_F(ShadowPreviewTest, PlaysThroughTheDayOrTheYear) {
    DrawDial();
    TShadowPreview& preview = OpenPreview();
    preview.SetMoment({2027, 6, 21, 10, 0});
    preview.StartPlaying(TShadowPreview::Play::Day);
    EXPECT_TRUE(preview.Playing());
    EXPECT_TRUE(Find<QPushButton>(preview, "PlayButton")->isChecked());
    preview.PlayFrame();
    preview.PlayFrame();
    EXPECT_EQ(verify::FormatClockMoment(preview.Moment()), "2027-06-21T10:10");
    preview.StartPlaying(TShadowPreview::Play::Year);
    preview.PlayFrame();
    EXPECT_EQ(verify::FormatClockMoment(preview.Moment()), "2027-06-22T10:10");
    // The controls do the same: the mode chosen in the list, then the Play button.
    Find<QPushButton>(preview, "PlayButton")->click();
    EXPECT_FALSE(preview.Playing());
    Find<QComboBox>(preview, "PlayMode")->setCurrentIndex(0);
    Find<QPushButton>(preview, "PlayButton")->click();
    EXPECT_TRUE(preview.Playing());
    preview.PlayFrame();
    EXPECT_EQ(verify::FormatClockMoment(preview.Moment()), "2027-06-22T10:15");
    Find<QPushButton>(preview, "PlayButton")->click();
    Find<QComboBox>(preview, "PlayMode")->setCurrentIndex(1);
    Find<QPushButton>(preview, "PlayButton")->click();
    // The timer runs the frames by itself.
    QTest::qWait(120);
    EXPECT_GT(verify::DayOfYear(preview.Moment()), 173);
    Find<QPushButton>(preview, "PlayButton")->click();
    EXPECT_FALSE(preview.Playing());
}

TEST_F(ShadowPreviewTest, SaysWhenTheSunIsBelowTheHorizon) {
    DrawDial();
    TShadowPreview& preview = OpenPreview();
    preview.SetMoment({2027, 12, 21, 3, 0});
    ASSERT_TRUE(Main().Image1()->Overlay());
    EXPECT_FALSE(Main().Image1()->Overlay()->hasShadow);
    EXPECT_TRUE(preview.Reading().contains("the sun is below the horizon"))
        << preview.Reading().toStdString();
}

// The report is the program's language, and follows it when it changes; the numbers stay.
TEST_F(ShadowPreviewTest, TheChecksReportSpeaksTheProgramsLanguage) {
    DrawDial();
    Find<QAction>(Main(), "VerifyDialItem")->trigger();
    TVerifyDial& window = Main().Checks().VerifyDial();
    window.CheckDial();
    const QString english = window.CheckText();
    UseLanguage(Language::Spanish);
    QApplication::processEvents();  // the windows retranslate on the next turn of the loop
    const QString spanish = window.CheckText();
    UseLanguage(Language::Original);
    QApplication::processEvents();
    EXPECT_EQ(window.CheckText(), english);
    EXPECT_TRUE(spanish.startsWith("Comprobado: líneas horarias")) << spanish.toStdString();
    for (const char* words : {"  líneas horarias: ", "trazos\n", "Presupuesto de error",
                              "min por grado de declinación de la pared", "Tolerancias:"})
        EXPECT_TRUE(spanish.contains(QString::fromUtf8(words))) << words;
    EXPECT_TRUE(spanish.contains("\nCorrecto\n") || spanish.contains("\nFALLA"));
    for (const char* words : {"hour lines:", "strokes", "Error budget", "Tolerances"})
        EXPECT_FALSE(spanish.contains(words)) << words;
    // The same values in both: every number of the English report is in the Spanish one.
    QRegularExpression number("[0-9]+\\.[0-9]+");
    for (auto m = number.globalMatch(english); m.hasNext();) {
        QString value = m.next().captured();
        EXPECT_TRUE(spanish.contains(value)) << value.toStdString();
    }
}

TEST_F(ShadowPreviewTest, TheChecksWindowSaysWhenTheLinesFitManyWallsAlike) {
    DrawDial();
    Find<QAction>(Main(), "VerifyDialItem")->trigger();
    TVerifyDial& window = Main().Checks().VerifyDial();
    window.SetLine(0, 6, 90);
    window.SetLine(1, 18, -90);
    window.ReadDial();
    EXPECT_TRUE(window.ReadingText().contains("fit many walls alike"))
        << window.ReadingText().toStdString();
    window.SetLine(2, 9, 37.5);
    window.ReadDial();
    EXPECT_FALSE(window.ReadingText().contains("fit many walls alike"))
        << window.ReadingText().toStdString();
}

TEST_F(ShadowPreviewTest, TheChecksWindowChecksReadsAndMeasures) {
    DrawDial();
    const QByteArray document = Bytes(DialData);
    Find<QAction>(Main(), "VerifyDialItem")->trigger();
    TVerifyDial& window = Main().Checks().VerifyDial();
    EXPECT_TRUE(window.isVisible());
    window.CheckDial();
    Find<QPushButton>(window, "CheckButton")->click();
    EXPECT_TRUE(window.CheckText().startsWith("Checked: hour lines"))
        << window.CheckText().toStdString();
    EXPECT_TRUE(window.CheckText().contains("Pass"));
    EXPECT_GT(window.BudgetCell(0), 0.5);
    EXPECT_GT(window.BudgetCell(1), 0.5);
    EXPECT_GT(window.BudgetCell(2), 0.0);

    // Fer J. de Vries's worked example of an east decliner (see tests/tools/dial_reader_test).
    window.SetLine(0, 9, 29);
    window.SetLine(1, 6, 68.78);
    Find<QPushButton>(window, "ReadButton")->click();
    EXPECT_TRUE(window.ReadingText().startsWith("Latitude 48.46° N, declination 20.12° east"))
        << window.ReadingText().toStdString();
    // The same lines in the south: the wall 180 degrees round, declining the other way.
    auto* hemisphere = Find<QComboBox>(window, "Hemisphere");
    hemisphere->setCurrentIndex(1);
    window.ReadDial();
    EXPECT_TRUE(window.ReadingText().startsWith("Latitude 48.46° S, declination 159.88° west"))
        << window.ReadingText().toStdString();
    hemisphere->setCurrentIndex(0);
    window.SetLine(2, 12, 10);
    window.ReadDial();
    EXPECT_TRUE(window.ReadingText().contains("cannot come from a vertical dial"));
    // A north wall's lines at 50 N measured from the vertical above the centre.
    window.SetLine(0, 5, -67.371);
    window.SetLine(1, 6, -90);
    window.SetLine(2, 18, 90);
    window.SetLine(3, 19, 67.371);
    window.ReadDial();
    EXPECT_TRUE(window.ReadingText().contains("give 180 minus each angle"))
        << window.ReadingText().toStdString();

    // Two marks of a rod's tip 250 mm from a wall declining 30 degrees west, at the document's
    // place and on its clock.
    const double latitude = DialData.Latitude * 180 / 3.141592653589793;
    verify::ShadowModel wall({latitude, 180 + 30, 0}, {{0, 0}, 250});
    auto mark = [&](int hour, int minute, double& x, double& y) {
        ShadowObservation time{80, hour, minute};
        auto p =
            wall.Shadow({SunHourAngle(time, DialData.Longitude), FitsSolarModel().Declination(80)});
        ASSERT_TRUE(p);
        x = p->x;
        y = p->y;
    };
    double x1, y1, x2, y2;
    mark(13, 0, x1, y1);
    mark(16, 0, x2, y2);
    window.SetRodMarks(21, 3, 13, 0, x1, y1, 16, 0, x2, y2);
    Find<QPushButton>(window, "ReadRodButton")->click();
    EXPECT_TRUE(window.RodText().startsWith("The wall declines 30.0"))
        << window.RodText().toStdString();
    EXPECT_TRUE(window.RodText().contains("west"));

    // The same page stands beside the plumb-line method in the wall declination calculator.
    Find<QAction>(Main(), "Declina")->trigger();
    auto* calculator = app->frm_pared().findChild<QTabWidget*>("paginas");
    ASSERT_NE(calculator, nullptr);
    ASSERT_EQ(calculator->count(), 3);
    EXPECT_EQ(calculator->tabText(2), "Two rod marks");
    auto* page = qobject_cast<RodMarksPage*>(calculator->widget(2));
    ASSERT_NE(page, nullptr);
    page->SetMarks(21, 3, 13, 0, x1, y1, 16, 0, x2, y2);
    Find<QPushButton>(*page, "ReadRodButton")->click();
    EXPECT_EQ(page->Result(), window.RodText());
    EXPECT_EQ(Bytes(DialData), document);
}

}  // namespace
}  // namespace meridia::testing
