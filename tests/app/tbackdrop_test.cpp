// The gradient backdrop painted on an image: its rows at the dial area's and the tool bar's
// heights, inside a framed panel, after a property change, and where the main window has one.
#include <QFrame>
#include <QImage>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/dial_image.h"
#include "app/tbackdrop.h"

namespace meridia::testing {
namespace {

// The parent with its backdrop (and whatever else lies on it) as the screen shows it.
QImage Painted(QWidget& parent) {
    return parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel of row y from x0 to x1 (excluded) has one colour; returns it.
QRgb RowColour(const QImage& image, int y, int x0, int x1) {
    const QRgb first = image.pixel(x0, y);
    for (int x = x0 + 1; x < x1; ++x)
        if (image.pixel(x, y) != first) {
            ADD_FAILURE() << "row " << y << " changes at x = " << x;
            break;
        }
    return first;
}

TEST(BackDrop, WhiteDownwardsOverTheDialAreaAtItsDesignedHeight) {
    QWidget area;
    area.resize(120, 373);
    TBackDrop backDrop(&area, TDirection::bdDown, TBackClrs::clWhite);
    const QImage image = Painted(area);
    ASSERT_EQ(image.height(), 373);
    EXPECT_EQ(RowColour(image, 0, 0, 120), qRgb(0, 0, 0));
    EXPECT_EQ(RowColour(image, 372, 0, 120), qRgb(255, 255, 255));
    // 256 bands of one or two rows: every level appears, none on more than two rows.
    int rowsOfLevel[256] = {};
    for (int y = 0; y < 373; ++y) {
        const QRgb colour = RowColour(image, y, 0, 120);
        ASSERT_EQ(qRed(colour), qGreen(colour));
        ASSERT_EQ(qRed(colour), qBlue(colour));
        ++rowsOfLevel[qRed(colour)];
    }
    for (int level = 0; level < 256; ++level) {
        EXPECT_GE(rowsOfLevel[level], 1) << "level " << level;
        EXPECT_LE(rowsOfLevel[level], 2) << "level " << level;
    }
}

TEST(BackDrop, WhiteDownwardsInsideTheToolBarFrame) {
    // A 33-pixel panel with a one-pixel lowered frame leaves 31 rows inside.
    QFrame panel;
    panel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel.resize(200, 33);
    TBackDrop backDrop(&panel, TDirection::bdDown, TBackClrs::clWhite);
    panel.show();
    ASSERT_EQ(backDrop.geometry(), QRect(1, 1, 198, 31));
    const QImage image = Painted(panel);
    int previous = -1;
    for (int y = 1; y <= 31; ++y) {
        const int level = qRed(RowColour(image, y, 1, 199));
        EXPECT_GT(level, previous) << "row " << y << ": 31 different greys";
        previous = level;
    }
    EXPECT_EQ(qRed(image.pixel(100, 1)), 4);
    EXPECT_EQ(qRed(image.pixel(100, 31)), 251);
}

TEST(BackDrop, FollowsItsParentsSizeAndRepaintsWithANewColour) {
    QWidget area;
    area.resize(50, 40);
    TBackDrop backDrop(&area);
    area.show();
    area.resize(256, 256);
    EXPECT_EQ(backDrop.geometry(), QRect(0, 0, 256, 256));
    // The default: blue at the top to black at the bottom.
    EXPECT_EQ(Painted(area).pixel(128, 0), qRgb(0, 0, 255));
    backDrop.SetColor(TBackClrs::clLime);
    backDrop.SetDirection(TDirection::bdLeft);
    const QImage image = Painted(area);
    EXPECT_EQ(image.pixel(0, 128), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(255, 128), qRgb(0, 0, 0));
}

TEST(BackDrop, LiesBehindTheWidgetsOfItsParent) {
    QWidget area;
    area.resize(100, 100);
    auto* button = new QToolButton(&area);
    button->setGeometry(10, 10, 30, 20);
    TBackDrop backDrop(&area, TDirection::bdDown, TBackClrs::clWhite);
    area.show();
    EXPECT_EQ(area.childAt(20, 20), button);
    EXPECT_EQ(area.childAt(80, 80), nullptr);  // clicks there reach the parent
}

using MainWindowBackDropTest = AppTest;

TEST_F(MainWindowBackDropTest, ToolBarAndDialAreaHaveWhiteDownwardGradients) {
    Create();
    Main().show();
    auto* toolBar = Find<TBackDrop>(Main(), "BackDrop2");
    auto* dialArea = Find<TBackDrop>(Main(), "BackDrop1");
    ASSERT_TRUE(toolBar && dialArea);
    for (TBackDrop* backDrop : {toolBar, dialArea}) {
        EXPECT_EQ(backDrop->Direction(), TDirection::bdDown);
        EXPECT_EQ(backDrop->Color(), TBackClrs::clWhite);
    }
    EXPECT_EQ(toolBar->parentWidget()->objectName(), "SpeedPanel");
    EXPECT_EQ(toolBar->height(), 31);
    // The dial image lies over the dial area's backdrop and covers it.
    DialImage* image = Main().Image1();
    EXPECT_EQ(dialArea->parentWidget(), image->parentWidget());
    EXPECT_EQ(dialArea->geometry(), image->geometry());
    // Before the first drawing the backdrop shows through: black at its top, white at its foot.
    const QImage shown = Painted(*image->parentWidget());
    EXPECT_EQ(shown.pixel(shown.width() / 2, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() - 1), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace meridia::testing
