// The line families on the Qt outputs: a family's text in its colour on the canvas, and the
// SVG's groups, one per family the dial has, after the original six.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "fullsize/full_size_drawing.h"
#include "output/canvas_sink.h"
#include "output/drawing_sink.h"
#include "qt_output/full_size_output.h"
#include "qt_output/qt_canvas.h"

namespace meridia {
namespace {

TEST(QtCanvas, TextTakesTheColourSetForItAndBlackByDefault) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtCanvas canvas(image);
        canvas.TextOut(10, 10, "18");
        canvas.SetTextColour(kPurpleRgb);
        canvas.TextOut(110, 10, "18");
    }
    // The darkest pixel of each text: black on the left, purple on the right.
    auto darkest = [&](int from, int to) {
        QRgb best = 0xFFFFFF;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < to; ++x)
                if (qGray(image.pixel(x, y)) < qGray(best)) best = image.pixel(x, y) & 0xFFFFFF;
        return best;
    };
    EXPECT_EQ(darkest(0, 100), 0x000000u);
    EXPECT_EQ(darkest(100, 200), 0x800080u);
}

TEST(FullSizeSvg, GroupsEachFamilyItHasAfterTheOriginalLayers) {
    fullsize::FullSizeDrawing d;
    d.widthMm = 100;
    d.heightMm = 50;
    d.lines.push_back(
        {fullsize::Layer::HourLines, 0.5, fullsize::LineDash::Solid, {{50, 0}, {40, 50}}});
    std::string plain = FullSizeSvg(d);
    d.lines.push_back(
        {fullsize::Layer::ItalianHours, 0.3, fullsize::LineDash::Solid, {{10, 10}, {90, 40}}});
    d.labels.push_back({"21", {80, 40}, 3, fullsize::Layer::DateLines});
    std::string dressed = FullSizeSvg(d);
    EXPECT_EQ(plain.find("italian-hours"), std::string::npos);
    EXPECT_EQ(plain.find("date-lines"), std::string::npos);
    std::size_t gnomon = dressed.find("<g id=\"gnomon\">");
    std::size_t italian = dressed.find("<g id=\"italian-hours\">");
    std::size_t dates = dressed.find("<g id=\"date-lines\">");
    ASSERT_NE(italian, std::string::npos);
    ASSERT_NE(dates, std::string::npos);
    EXPECT_LT(gnomon, italian);
    EXPECT_LT(italian, dates);
    EXPECT_EQ(dressed.find("babylonian-hours"), std::string::npos);
    // The Italian line in its purple, inside its group.
    std::size_t purple = dressed.find("#800080", italian);
    EXPECT_LT(purple, dates);
}

TEST(FullSizeSvg, TheBlackColoursDrawEveryLayerBlack) {
    fullsize::FullSizeDrawing d;
    d.widthMm = 100;
    d.heightMm = 50;
    d.colours = ColourScheme::Black;
    d.lines.push_back(
        {fullsize::Layer::HourLines, 0.5, fullsize::LineDash::Solid, {{50, 0}, {40, 50}}});
    d.lines.push_back(
        {fullsize::Layer::ItalianHours, 0.3, fullsize::LineDash::Solid, {{10, 10}, {90, 40}}});
    std::string svg = FullSizeSvg(d);
    EXPECT_EQ(svg.find("#aa0000"), std::string::npos);
    EXPECT_EQ(svg.find("#800080"), std::string::npos);
    EXPECT_EQ(svg.find("#6e6e6e"), std::string::npos);  // the frame's grey
    EXPECT_NE(svg.find("stroke=\"#000000\""), std::string::npos);
}

TEST(FullSizeSvg, EachGroupHasOneStyleRuleOfItsColour) {
    fullsize::FullSizeDrawing d;
    d.widthMm = 100;
    d.heightMm = 50;
    d.lines.push_back(
        {fullsize::Layer::HourLines, 0.5, fullsize::LineDash::Solid, {{50, 0}, {40, 50}}});
    d.lines.push_back(
        {fullsize::Layer::DateLines, 0.3, fullsize::LineDash::Solid, {{10, 10}, {90, 40}}});
    std::string svg = FullSizeSvg(d);
    std::size_t style = svg.find("<style type=\"text/css\">");
    ASSERT_NE(style, std::string::npos);
    EXPECT_LT(style, svg.find("<g id=\"frame\">"));
    EXPECT_NE(svg.find("#hour-lines polyline, #hour-lines path { stroke: #aa0000 }"),
              std::string::npos);
    EXPECT_NE(svg.find("#date-lines polyline, #date-lines path { stroke: #008080 }"),
              std::string::npos);
    EXPECT_NE(svg.find("#hour-labels text { fill: #000000 }"), std::string::npos);
    EXPECT_EQ(svg.find("#italian-hours"), std::string::npos);
    d.colours = ColourScheme::Painted;
    EXPECT_NE(FullSizeSvg(d).find("#hour-lines polyline, #hour-lines path { stroke: #b22222 }"),
              std::string::npos);
}

// A drawing of an hour line and a half hour, the half hours in the user's blue 0.8 mm wide, the
// hour numbers in the user's maroon and serif font.
fullsize::FullSizeDrawing OwnLooksDrawing() {
    fullsize::FullSizeDrawing d;
    d.widthMm = 100;
    d.heightMm = 50;
    LookOf(d.looks, LookFamily::HalfHours) = {true, 0x1E90FF, 800};
    LookOf(d.looks, LookFamily::Numbers) = {true, 0x800000, 0};
    d.textFont = "DejaVu Serif";
    d.lines.push_back({fullsize::Layer::HourLines,
                       0.5,
                       fullsize::LineDash::Solid,
                       {{50, 0}, {40, 50}},
                       fullsize::LineRole::HourLine,
                       1});
    d.lines.back().family = LookFamily::HourLines;
    d.lines.push_back({fullsize::Layer::HourLines,
                       0.8,
                       fullsize::LineDash::Solid,
                       {{55, 0}, {50, 50}},
                       fullsize::LineRole::HourLine,
                       1.5});
    d.lines.back().family = LookFamily::HalfHours;
    d.labels.push_back({"2", {40, 45}, 3, fullsize::Layer::HourLabels});
    return d;
}

TEST(FullSizeSvg, EachFamilyOfTheUsersLooksIsAGroupWithARuleOfItsColourAndWidth) {
    const std::string svg = FullSizeSvg(OwnLooksDrawing());
    // The rules name the family inside its layer, outweighing the layer's own rule.
    EXPECT_NE(svg.find("#hour-lines .half-hours polyline, #hour-lines .half-hours path { stroke: "
                       "#1e90ff; stroke-width: 0.8 }"),
              std::string::npos);
    EXPECT_NE(svg.find("#hour-lines .hour-lines polyline, #hour-lines .hour-lines path { stroke: "
                       "#aa0000; stroke-width: 0.5 }"),
              std::string::npos);
    EXPECT_NE(svg.find("#hour-labels .numbers text { fill: #800000; font-family: 'DejaVu Serif' }"),
              std::string::npos);
    // Each family's lines inside its group, inside the layer's.
    const std::size_t layer = svg.find("<g id=\"hour-lines\">");
    const std::size_t half = svg.find("<g class=\"half-hours\">");
    const std::size_t labels = svg.find("<g id=\"hour-labels\">");
    ASSERT_NE(half, std::string::npos);
    EXPECT_LT(layer, half);
    EXPECT_LT(half, labels);
    EXPECT_LT(svg.find("points=\"55,0 50,50", half), labels);
    EXPECT_NE(svg.find("font-family=\"DejaVu Serif\"", labels), std::string::npos);
    // Without looks of the user's the drawing keeps its groups as they were.
    fullsize::FullSizeDrawing plain = OwnLooksDrawing();
    plain.looks = {};
    plain.textFont.clear();
    EXPECT_EQ(FullSizeSvg(plain).find("class="), std::string::npos);
}

TEST(ScreenSinkOnQt, AFamilysWidthInMillimetresIsItsWidthInPixels) {
    // 0.25 mm a pixel: the hour lines of 2 mm are 8 pixels wide, in the user's green.
    Drawing d;
    d.BeginPart(DrawingPart::HourLines);
    d.BeginStroke(StrokeKind::HourLine, 1);
    d.AddSegment({100, 10}, {100, 190}, true);
    d.style.mmPerUnit = 0.25;
    LookOf(d.style.looks, LookFamily::HourLines) = {true, 0x00A000, 2000};
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtCanvas canvas(image);
        ScreenSink sink(canvas, {0, 0, 200, 200}, 100);
        ReplayDrawing(d, sink);
    }
    int green = 0;
    for (int x = 0; x < image.width(); ++x) green += image.pixel(x, 100) == qRgb(0, 0xA0, 0);
    EXPECT_EQ(green, 8);
}

}  // namespace
}  // namespace meridia
