// Zoom and pan of the drawn dial in the main window: the View menu and its keys, the wheel, a
// drag and the scroll bars, the pointer's read-out; a view never touches the document.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app_fixture.h"
#include "app/dial_image.h"

namespace meridia::testing {
namespace {

class DialViewWindowTest : public AppTest {
  protected:
    // The dialog's initial dial, drawn in a main window of 900 x 700.
    void DrawFirstDial() {
        Create();
        StartUp();
        Main().resize(900, 700);
        Main().show();
        QApplication::processEvents();
        Find<QPushButton>(Dialog(), "BitBtn1")->click();
        QApplication::processEvents();
        ASSERT_TRUE(Main().Image1()->HasDial());
    }
    DialImage& Image() { return *Main().Image1(); }
    QImage Shown() {
        QApplication::processEvents();  // the scroll bars come and go with the zoom
        return Image().grab().toImage();
    }
    void Trigger(const char* action) { Find<QAction>(Main(), action)->trigger(); }
};

TEST_F(DialViewWindowTest, TheViewMenuZoomsFitsAndShowsTheRealSize) {
    DrawFirstDial();
    const TDialData before = DialData;
    const QImage fitted = Shown();
    EXPECT_EQ(Image().Zoom(), 1);
    Trigger("ZoomInItem");
    EXPECT_DOUBLE_EQ(Image().Zoom(), DialImage::kZoomStep);
    Trigger("ZoomInItem");
    const QImage zoomed = Shown();
    EXPECT_NE(zoomed, fitted);
    Trigger("ZoomOutItem");
    EXPECT_DOUBLE_EQ(Image().Zoom(), DialImage::kZoomStep);
    Trigger("FitItem");
    EXPECT_EQ(Image().Zoom(), 1);
    EXPECT_EQ(Shown(), fitted) << "fitted again, the screen drawing's own picture";
    Trigger("RealSizeItem");
    EXPECT_GT(Image().Zoom(), 1) << "a 140 cm dial is larger than the window";
    EXPECT_EQ(std::memcmp(&DialData, &before, sizeof before), 0) << "viewing keeps the document";
    // The keys: Ctrl+0 fits, Ctrl+1 real size, Ctrl+plus and Ctrl+minus zoom.
    EXPECT_EQ(Find<QAction>(Main(), "FitItem")->shortcut(), QKeySequence("Ctrl+0"));
    EXPECT_EQ(Find<QAction>(Main(), "RealSizeItem")->shortcut(), QKeySequence("Ctrl+1"));
    EXPECT_EQ(Find<QAction>(Main(), "ZoomInItem")->shortcut().toString(), "Ctrl++");
}

TEST_F(DialViewWindowTest, AZoomedDialStaysCrisp) {
    DrawFirstDial();
    Image().SetZoom(4);
    const QImage shown = Shown();
    // The noon line, red and 3 pixels wide on the screen, is still at most 3 pixels wide: the
    // view is drawn anew, not the picture stretched four times.
    int widest = 0;
    for (int y = shown.height() / 4; y < shown.height() * 3 / 4; y += 7) {
        int run = 0;
        for (int x = 0; x < shown.width(); ++x) {
            run = QColor(shown.pixel(x, y)) == QColor(255, 0, 0) ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    EXPECT_GT(widest, 0) << "red lines in view";
    EXPECT_LE(widest, 6) << "a red line crossed obliquely may span a few pixels, never twelve";
}

TEST_F(DialViewWindowTest, TheWheelZoomsAboutThePointerAndADragPans) {
    DrawFirstDial();
    // Near the middle: at the edges the pan stops at the picture's edge.
    const QPointF at(Image().width() / 2.0 + 30, Image().height() / 2.0 - 20);
    QWheelEvent wheel(at, Image().mapToGlobal(at), QPoint(), QPoint(0, 3 * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    const auto under = DialPointAt(*Image().Design(), Image().View(), at.x(), at.y());
    QApplication::sendEvent(&Image(), &wheel);
    EXPECT_NEAR(Image().Zoom(), std::pow(DialImage::kZoomStep, 3), 1e-12) << "three notches";
    const auto still = DialPointAt(*Image().Design(), Image().View(), at.x(), at.y());
    ASSERT_TRUE(under && still);
    EXPECT_NEAR(still->x, under->x, 0.2) << "the point under the pointer stays there";
    EXPECT_NEAR(still->y, under->y, 0.2);
    const DialView before = Image().View();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 300),
                      Image().mapToGlobal(QPointF(300, 300)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(260, 280), Image().mapToGlobal(QPointF(260, 280)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(260, 280),
                        Image().mapToGlobal(QPointF(260, 280)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&Image(), &press);
    QApplication::sendEvent(&Image(), &move);
    QApplication::sendEvent(&Image(), &release);
    const DialView after = Image().View();
    EXPECT_NEAR(after.panX - before.panX, 40, 1e-9) << "dragged 40 pixels to the left";
    EXPECT_NEAR(after.panY - before.panY, 20, 1e-9);
}

TEST_F(DialViewWindowTest, ScrollBarsShowAndMoveTheZoomedDial) {
    DrawFirstDial();
    auto* horizontal = Find<QScrollBar>(Main(), "HorizontalScrollBar");
    ASSERT_NE(horizontal, nullptr);
    EXPECT_FALSE(horizontal->isVisible()) << "no bars while the dial fits";
    Image().SetZoom(3);
    QApplication::processEvents();
    EXPECT_TRUE(horizontal->isVisible());
    horizontal->setValue(horizontal->minimum());
    EXPECT_NEAR(Image().View().panX, horizontal->minimum(), 1);
    horizontal->setValue(horizontal->maximum());
    EXPECT_NEAR(Image().View().panX, horizontal->maximum(), 1);
    Image().FitToWindow();
    QApplication::processEvents();
    EXPECT_FALSE(horizontal->isVisible());
}

TEST_F(DialViewWindowTest, TheStatusBarSaysWhereThePointerIsOnTheRealDial) {
    DrawFirstDial();
    const DialView view = Image().View();
    const DeviceRect rect = ViewRect(*Image().Design(), view);
    // The middle of the dial: half its width and height.
    const QPointF middle(rect.left + rect.width / 2.0, rect.top + rect.height / 2.0);
    QMouseEvent move(QEvent::MouseMove, middle, Image().mapToGlobal(middle), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Image(), &move);
    auto* pointer = Find<QLabel>(Main(), "StatusPanelPointer");
    ASSERT_NE(pointer, nullptr);
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(pointer->text().toUtf8().constData(),
                          "%lf cm from the left, %lf cm from the top", &x, &y),
              2)
        << pointer->text().toStdString();
    // 140 x 100 cm: the middle, to the tenth of a pixel's worth.
    EXPECT_NEAR(x, 70, 0.15);
    EXPECT_NEAR(y, 50, 0.15);
    // The dialog's initial wall faces south: the middle of the dial lies on the noon line, where
    // the shadow falls at 12:00 solar time on two days of the year, one in each half.
    const QString text = pointer->text();
    EXPECT_TRUE(text.contains("; 12:00 solar time on ")) << text.toStdString();
    EXPECT_TRUE(text.contains(" or ")) << text.toStdString();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&Image(), &leave);
    EXPECT_TRUE(pointer->text().isEmpty());
}

TEST_F(DialViewWindowTest, ThePointerReadsAThickPlatesDialThroughTheEdgeThatCastsIt) {
    DrawFirstDial();
    const TDialFamilies families = DialFamilies;
    DialFamilies.styleThicknessMm = 100;
    Main().Redraw();
    const DeviceRect rect = ViewRect(*Image().Design(), Image().View());
    auto* pointer = Find<QLabel>(Main(), "StatusPanelPointer");
    ASSERT_NE(pointer, nullptr);
    // The plate's halves are drawn 5 cm either side of the middle: the noon line of each half
    // reads noon.
    for (const double xCm : {65.0, 75.0}) {
        SCOPED_TRACE(xCm);
        const QPointF at(rect.left + rect.width * xCm / 140, rect.top + rect.height / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, Image().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&Image(), &move);
        const QString text = pointer->text();
        const int solar = text.indexOf(" solar time");
        ASSERT_GT(solar, 5) << text.toStdString();
        int hour = -1, minute = -1;
        ASSERT_EQ(std::sscanf(text.mid(solar - 5, 5).trimmed().toUtf8().constData(), "%d:%d", &hour,
                              &minute),
                  2)
            << text.toStdString();
        EXPECT_LE(std::abs(hour * 60 + minute - 720), 1) << text.toStdString();
    }
    DialFamilies = families;
}

}  // namespace
}  // namespace meridia::testing
