// The transfer grid on the printed page, worked out by hand for an A4 page at 300 dpi.
#include "qt_output/page_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/canvas.h"

namespace meridia {
namespace {

// A canvas that keeps what is drawn on it.
class RecordingCanvas : public Canvas {
  public:
    struct Line {
        int x1, y1, x2, y2, width;
    };
    struct Text {
        int x, y;
        std::string text;
        int fontSize;
    };
    RecordingCanvas(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int GetPenWidth() const override { return penWidth_; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    Rgb GetPenColour() const override { return colour_; }
    void SetPenColour(Rgb colour) override { colour_ = colour; }
    PenStyle GetPenStyle() const override { return PenStyle::Solid; }
    void SetPenStyle(PenStyle) override {}
    BrushStyle GetBrushStyle() const override { return BrushStyle::Solid; }
    void SetBrushStyle(BrushStyle) override {}
    int GetFontSize() const override { return fontSize_; }
    void SetFontSize(int points) override { fontSize_ = points; }
    void MoveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void LineTo(int x, int y) override {
        lines.push_back({x_, y_, x, y, penWidth_});
        MoveTo(x, y);
    }
    void Rectangle(int, int, int, int) override {}
    void TextOut(int x, int y, std::string_view utf8) override {
        texts.push_back({x, y, std::string(utf8), fontSize_});
    }

    std::vector<Line> lines;
    std::vector<Text> texts;

  private:
    int width_, height_;
    int penWidth_ = 8;
    Rgb colour_ = kRedRgb;
    int fontSize_ = 10;
    int x_ = 0, y_ = 0;
};

DialDesign DesignOfSize(double widthCm, double heightCm) {
    DialDesign design;
    design.wall.latitude = Radians{0.7};
    design.dialWidthCm = widthCm;
    design.dialHeightCm = heightCm;
    return design;
}

// A 140 x 100 cm dial on an A4 page (2480 x 3508 dots): the page's area below the 230 dots of
// the top margin is 2380 x 3198 dots, the dial fills its width, 1700 dots high from y = 979,
// so a 10 cm square is 170 dots: 14 columns (a to n) and 10 rows.
TEST(PageGrid, TenCentimetreSquaresOfAWideDialOnAnA4Page) {
    RecordingCanvas page(2480, 3508);
    ASSERT_TRUE(PaintGridOnPage(page, DesignOfSize(140, 100), 100));
    ASSERT_EQ(page.lines.size(), 13u + 9u);
    EXPECT_EQ(page.lines[0].x1, 50 + 170);
    EXPECT_EQ(page.lines[0].y1, 979);
    EXPECT_EQ(page.lines[0].y2, 979 + 1700);
    EXPECT_EQ(page.lines[12].x1, 50 + 13 * 170);
    EXPECT_EQ(page.lines[13].y1, 979 + 170);
    EXPECT_EQ(page.lines[13].x1, 50);
    EXPECT_EQ(page.lines[13].x2, 50 + 2380);
    EXPECT_EQ(page.lines[21].y1, 979 + 9 * 170);
    for (const auto& line : page.lines) EXPECT_EQ(line.width, 1);
    ASSERT_EQ(page.texts.size(), 14u * 10u);
    EXPECT_EQ(page.texts.front().text, "a1");
    EXPECT_EQ(page.texts.front().x, 56);
    EXPECT_EQ(page.texts.front().y, 985);
    EXPECT_EQ(page.texts[1].text, "a2");
    EXPECT_EQ(page.texts.back().text, "n10");
    EXPECT_EQ(page.texts.back().x, 50 + 13 * 170 + 6);
    EXPECT_EQ(page.texts.back().y, 979 + 9 * 170 + 6);
    EXPECT_EQ(page.texts.front().fontSize, 6);
    // The page's pen and font as they were, for whatever is drawn after the grid.
    EXPECT_EQ(page.GetPenWidth(), 8);
    EXPECT_EQ(page.GetPenColour(), kRedRgb);
    EXPECT_EQ(page.GetFontSize(), 10);
}

// Squares of 25 cm: the same dial in 6 columns and 4 rows, the last ones cut by its edges.
TEST(PageGrid, SquaresScaleWithTheDialsRealSize) {
    RecordingCanvas page(2480, 3508);
    ASSERT_TRUE(PaintGridOnPage(page, DesignOfSize(140, 100), 250));
    EXPECT_EQ(page.lines.size(), 5u + 3u);
    EXPECT_EQ(page.lines[0].x1, 50 + 425);
    ASSERT_EQ(page.texts.size(), 6u * 4u);
    EXPECT_EQ(page.texts.back().text, "f4");
}

TEST(PageGrid, ADialWithoutARealHeightGetsNoGrid) {
    for (double height : {0.0, -20.0}) {
        RecordingCanvas page(2480, 3508);
        EXPECT_FALSE(PaintGridOnPage(page, DesignOfSize(140, height), 100)) << height;
        EXPECT_TRUE(page.lines.empty());
        EXPECT_TRUE(page.texts.empty());
    }
}

}  // namespace
}  // namespace meridia
