// The about box: its texts and gradient, and the three ways it goes away: its button, Enter,
// and another window becoming active.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/app_fixture.h"
#include "app/taboutbox.h"
#include "app/tbackdrop.h"

namespace meridia::testing {
namespace {

class AboutBoxTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        Create();
        StartUp();
    }
    TAboutBox& Box() { return app->AboutBox(); }
    QPushButton* Button() { return Find<QPushButton>(Box(), "OKButton"); }

    // The About command, with the box active as a person would find it.
    void OpenFromMainWindow() {
        Main().show();
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        Main().ShowAbout();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Box()));
    }
};

TEST_F(AboutBoxTest, ABorderlessBoxAboveTheOthersWithTheTitleAndItsShadows) {
    EXPECT_FALSE(Box().isVisible());
    EXPECT_EQ(Box().size(), QSize(399, 215));
    EXPECT_TRUE(Box().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Box().windowFlags() & Qt::WindowStaysOnTopHint);
    const struct {
        const char* name;
        const char* text;
        QPoint at;
        QColor colour;
    } labels[] = {
        {"Label1", "Meridia", {96, 40}, Qt::black}, {"Label2", "Meridia", {92, 37}, Qt::red},
        {"Label3", "v1.01", {288, 48}, Qt::black},  {"Label4", "v1.01", {286, 46}, Qt::blue},
        {"Label5", nullptr, {112, 88}, Qt::blue},   {"Label6", nullptr, {144, 184}, Qt::yellow},
    };
    for (const auto& l : labels) {
        auto* label = Find<QLabel>(Box(), l.name);
        ASSERT_NE(label, nullptr);
        if (l.text) {
            EXPECT_EQ(label->text(), l.text);
        }
        EXPECT_FALSE(label->text().isEmpty()) << l.name;
        EXPECT_EQ(label->pos(), l.at) << l.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour) << l.name;
        EXPECT_FALSE(label->autoFillBackground()) << l.name;
        EXPECT_LE(label->mapTo(&Box(), QPoint(label->width(), 0)).x(), 399)
            << l.name << " runs past the box's right edge";
    }
    // Each shadow lies under its title.
    QWidget* panel = Find<QLabel>(Box(), "Label1")->parentWidget();
    EXPECT_LT(panel->children().indexOf(Find<QLabel>(Box(), "Label1")),
              panel->children().indexOf(Find<QLabel>(Box(), "Label2")));
    EXPECT_EQ(Button()->text(), "BACK TO THE PROGRAM");
    EXPECT_EQ(Button()->geometry(), QRect(40, 133, 329, 23));
    EXPECT_TRUE(Button()->isDefault());
}

TEST_F(AboutBoxTest, YellowAtTheTopFadingToBlackAtTheBottom) {
    auto* backDrop = Find<TBackDrop>(Box(), "BackDrop1");
    ASSERT_NE(backDrop, nullptr);
    EXPECT_EQ(backDrop->Direction(), TDirection::bdUp);
    EXPECT_EQ(backDrop->Color(), TBackClrs::clYellow);
    EXPECT_EQ(backDrop->size(), QSize(381, 197));
    const QImage image = Box().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint topLeft = backDrop->mapTo(&Box(), QPoint(0, 0));
    EXPECT_EQ(image.pixel(topLeft + QPoint(5, 0)), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(topLeft + QPoint(5, 196)), qRgb(0, 0, 0));
}

TEST_F(AboutBoxTest, OpensWithoutModalityWithTheFocusOnItsButton) {
    OpenFromMainWindow();
    EXPECT_TRUE(Box().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Button()->hasFocus());
}

TEST_F(AboutBoxTest, ItsButtonHidesIt) {
    OpenFromMainWindow();
    Button()->click();
    EXPECT_FALSE(Box().isVisible());
}

TEST_F(AboutBoxTest, EnterHidesItButEscapeDoesNot) {
    OpenFromMainWindow();
    QTest::keyClick(&Box(), Qt::Key_Escape);
    EXPECT_TRUE(Box().isVisible());
    QTest::keyClick(&Box(), Qt::Key_Return);
    EXPECT_FALSE(Box().isVisible());
}

TEST_F(AboutBoxTest, ActivatingTheMainWindowHidesItAndAboutShowsItAgain) {
    OpenFromMainWindow();
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    EXPECT_FALSE(Box().isVisible());
    OpenFromMainWindow();
    EXPECT_TRUE(Box().isVisible());
    EXPECT_EQ(Box().size(), QSize(399, 215));
}

}  // namespace
}  // namespace meridia::testing
