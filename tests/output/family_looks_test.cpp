// The line families on the device outputs: each in its colour (the screen's lines and texts;
// the printer stays black) and, in the DXF file, on a layer of its own in its colour, while
// the original dial's lines keep layer 0 and the records they always had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/aci_colour.h"
#include "output/canvas_sink.h"
#include "output/drawing_sink.h"
#include "output/dxf_file.h"
#include "output/dxf_sink.h"
#include "output/hour_label.h"
#include "recording_canvas.h"
#include "render_fixture.h"

namespace meridia {
namespace {

// A canvas that also writes down the colour each text is written in.
class TextColourCanvas : public RecordingCanvas {
  public:
    using RecordingCanvas::RecordingCanvas;
    void SetTextColour(Rgb colour) override { textColour_ = colour; }
    void TextOut(int x, int y, std::string_view utf8) override {
        RecordingCanvas::TextOut(x, y, utf8);
        textColours.push_back(textColour_);
        textFonts.push_back(fontFamily_);
    }
    std::vector<std::string> textFonts;
    std::vector<Rgb> textColours;
    std::string GetFontFamily() const override { return fontFamily_; }
    void SetFontFamily(const std::string& family) override { fontFamily_ = family; }

  private:
    Rgb textColour_ = kBlackRgb;
    std::string fontFamily_;
};

// One stroke of each family and an hour line, each with a text of its own.
Drawing FamiliesDrawing() {
    Drawing d;
    d.BeginPart(DrawingPart::HourLines);
    d.BeginStroke(StrokeKind::HourLine, 1);
    d.AddSegment({100, 10}, {150, 200}, true);
    d.AddNumber(1 + 1, {150, 200});
    d.BeginPart(DrawingPart::ItalianHours);
    d.BeginStroke(StrokeKind::ItalianHour, 18);
    d.AddSegment({20, 50}, {300, 250}, true);
    d.AddLabel(StrokeKind::ItalianHour, "18", {300, 250});
    d.BeginPart(DrawingPart::BabylonianHours);
    d.BeginStroke(StrokeKind::BabylonianHour, 6);
    d.AddSegment({380, 40}, {30, 260}, true);
    d.AddLabel(StrokeKind::BabylonianHour, "6", {380, 40});
    d.BeginPart(DrawingPart::DateLines);
    d.BeginStroke(StrokeKind::DateLine, 0, 172);
    d.AddSegment({200, 150}, {260, 140}, false);
    d.AddSegment({260, 140}, {399, 120}, true);
    d.AddLabel(StrokeKind::DateLine, "Midsummer", {399, 120});
    return d;
}

struct Drawn {
    std::string what;
    Rgb colour;
    int width;
};

TEST(FamilyLooksTest, ScreenDrawsEachFamilyAndItsTextInItsColour) {
    TextColourCanvas canvas(1000, 1000);
    ScreenSink sink(canvas, {0, 0, 400, 300}, 200);
    ReplayDrawing(FamiliesDrawing(), sink);
    std::vector<std::string> lines;
    for (const std::string& call : canvas.calls)
        if (call.rfind("line ", 0) == 0) lines.push_back(call.substr(call.find(" pen ") + 5));
    EXPECT_EQ(lines, (std::vector<std::string>{"2 255,0,0", "1 128,0,128", "1 215,105,0",
                                               "2 0,128,128", "2 0,128,128"}));
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"2", "18", "6", "Midsummer"}));
    EXPECT_EQ(canvas.textColours, (std::vector<Rgb>{kBlackRgb, kPurpleRgb, kOrangeRgb, kTealRgb}));
}

TEST(FamilyLooksTest, PrinterDrawsTheFamiliesBlackWithTheirOwnWidths) {
    TextColourCanvas canvas(1000, 1000);
    PrinterSink sink(canvas, {0, 0, 400, 300}, 200);
    ReplayDrawing(FamiliesDrawing(), sink);
    std::vector<std::string> lines;
    for (const std::string& call : canvas.calls)
        if (call.rfind("line ", 0) == 0) lines.push_back(call.substr(call.find(" pen ") + 5));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"5 0,0,0", "3 0,0,0", "3 0,0,0", "4 0,0,0", "4 0,0,0"}));
    EXPECT_EQ(canvas.textColours, (std::vector<Rgb>(4, kBlackRgb)));
}

TEST_F(RenderTest, DxfPutsEachFamilyOnItsLayerInItsColour) {
    SetDrawingRect(0, 0, 400, 300);
    std::string dxf = DrawToDxf([](DxfFile& file) {
        DxfSink sink(file, 300);
        ReplayDrawing(FamiliesDrawing(), sink);
    });
    // The hour line as it always was, then each family's polyline, vertices and end on its
    // layer.
    std::string expected =
        CrLfLines({" 0", "POLYLINE", "  8", "0", " 66", "     1", "40", " 2.0", "41", " 2.0"});
    ASSERT_EQ(dxf.substr(0, expected.size()), expected);
    for (const char* layer : {"ITALIAN-HOURS", "BABYLONIAN-HOURS", "DATE-LINES"}) {
        SCOPED_TRACE(layer);
        std::string polyline = CrLfLines({" 0", "POLYLINE", "  8", layer});
        std::size_t at = dxf.find(polyline);
        ASSERT_NE(at, std::string::npos);
        std::size_t end = dxf.find(CrLfLines({" 0", "SEQEND", "  8", layer}), at);
        ASSERT_NE(end, std::string::npos);
        std::string body = dxf.substr(at, end - at);
        EXPECT_EQ(body.find(CrLfLines({"   8", "0"})), std::string::npos);
        EXPECT_NE(body.find(CrLfLines({"   0", "VERTEX", "   8", layer})), std::string::npos);
    }
    EXPECT_NE(dxf.find(CrLfLines({"ITALIAN-HOURS", " 62", "6"})), std::string::npos);
    EXPECT_NE(dxf.find(CrLfLines({"BABYLONIAN-HOURS", " 62", "30"})), std::string::npos);
    EXPECT_NE(dxf.find(CrLfLines({"DATE-LINES", " 62", "4"})), std::string::npos);
    // The device's file has no texts: the families' labels are left out as the hour numbers.
    EXPECT_EQ(dxf.find("Midsummer"), std::string::npos);
}

}  // namespace
}  // namespace meridia

namespace meridia {
namespace {

TEST(HourNumberText, ArabicOrRomanWithFourAsTheUserPicks) {
    struct Case {
        double hour;
        Numerals numerals;
        const char* text;
    };
    const Case cases[] = {
        {7, Numerals::Arabic, "7"},
        {7.5, Numerals::Arabic, "7.5"},
        {1, Numerals::Roman, "I"},
        {4, Numerals::Roman, "IV"},
        {4, Numerals::RomanIIII, "IIII"},
        {9, Numerals::RomanIIII, "IX"},
        {12, Numerals::Roman, "XII"},
        {14, Numerals::Roman, "XIV"},
        {23, Numerals::RomanIIII, "XXIII"},
        // Only whole hours have Roman numerals.
        {7.5, Numerals::Roman, "7.5"},
        {40, Numerals::Roman, "40"},
    };
    for (const Case& c : cases) EXPECT_EQ(HourNumberText(c.hour, c.numerals), c.text) << c.hour;
}

// The families' drawing in a style, on the screen.
TextColourCanvas OnScreen(DrawingStyle style) {
    Drawing d = FamiliesDrawing();
    d.style = style;
    TextColourCanvas canvas(1000, 1000);
    ScreenSink sink(canvas, {0, 0, 400, 300}, 200);
    ReplayDrawing(d, sink);
    return canvas;
}

std::vector<std::string> LineColours(const TextColourCanvas& canvas) {
    std::vector<std::string> colours;
    for (const std::string& call : canvas.calls)
        if (call.rfind("line ", 0) == 0) colours.push_back(call.substr(call.rfind(' ') + 1));
    return colours;
}

TEST(FamilyLooksTest, TheColourSchemesRepaintEveryFamilyAndTheNumbers) {
    TextColourCanvas black = OnScreen({Numerals::Roman, ColourScheme::Black});
    EXPECT_EQ(LineColours(black), std::vector<std::string>(5, "0,0,0"));
    EXPECT_EQ(black.textColours, std::vector<Rgb>(4, kBlackRgb));
    // The hour number 1 + 1 in Roman numerals.
    EXPECT_EQ(black.Texts().front(), "II");

    TextColourCanvas painted = OnScreen({Numerals::Arabic, ColourScheme::Painted});
    EXPECT_EQ(LineColours(painted),
              (std::vector<std::string>{"178,34,34", "128,0,128", "210,105,30", "0,128,128",
                                        "0,128,128"}));
    EXPECT_EQ(painted.textColours.front(), (Rgb{25, 25, 112}));
    // The widths stay those of the original colours.
    TextColourCanvas original = OnScreen({});
    for (std::size_t i = 0; i < original.calls.size(); ++i) {
        if (original.calls[i].rfind("line ", 0) != 0) continue;
        std::string a = original.calls[i], b = painted.calls[i];
        EXPECT_EQ(a.substr(0, a.rfind(' ')), b.substr(0, b.rfind(' ')));
    }
}

TEST_F(RenderTest, DxfGivesTheFamiliesLayersBlackInTheBlackColours) {
    SetDrawingRect(0, 0, 400, 300);
    std::string dxf = DrawToDxf([](DxfFile& file) {
        Drawing d = FamiliesDrawing();
        d.style.colours = ColourScheme::Black;
        DxfSink sink(file, 300);
        ReplayDrawing(d, sink);
    });
    for (const char* layer : {"ITALIAN-HOURS", "BABYLONIAN-HOURS", "DATE-LINES"})
        EXPECT_NE(dxf.find(CrLfLines({layer, " 62", "7"})), std::string::npos) << layer;
}

TEST(FamilyLooksTest, TheMottoIsCentredAndWrittenOverWhateverStandsThere) {
    Drawing d = FamiliesDrawing();
    d.style.colours = ColourScheme::Painted;
    // Where the hour number stands, and at the right edge.
    d.AddLabel(StrokeKind::Motto, "Carpe diem", {150, 200}, true);
    d.AddLabel(StrokeKind::Motto, "Z", {400, 10}, true);
    TextColourCanvas canvas(1000, 1000);
    ScreenSink sink(canvas, {0, 0, 400, 300}, 200);
    ReplayDrawing(d, sink);
    std::vector<std::string> texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[4], "Carpe diem");
    EXPECT_EQ(canvas.textColours[4], (Rgb{25, 25, 112}));
    const int width = canvas.TextWidth("Carpe diem");
    EXPECT_EQ(
        canvas.calls[canvas.calls.size() - 2].rfind("text " + std::to_string(150 - width / 2), 0),
        0u)
        << canvas.calls[canvas.calls.size() - 2];
    // Kept on the drawing: its box ends at the right edge.
    EXPECT_EQ(canvas.calls.back().rfind("text " + std::to_string(400 - canvas.TextWidth("Z")), 0),
              0u)
        << canvas.calls.back();
}

TEST(FamilyLooksTest, TheHourNumbersTakeTheirSizeAndLeaveTheFontAsItWas) {
    Drawing d = FamiliesDrawing();
    d.style.numberSizePercent = 150;
    TextColourCanvas canvas(1000, 1000);
    canvas.SetFontSize(8);
    ScreenSink sink(canvas, {0, 0, 400, 300}, 200);
    ReplayDrawing(d, sink);
    std::vector<std::string> texts;
    for (const std::string& call : canvas.calls)
        if (call.rfind("text ", 0) == 0) texts.push_back(call.substr(call.find(' ', 5) + 1));
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "12pt 2");  // the hour number, half as large again
    EXPECT_EQ(texts[1], "8pt 18");  // the families' texts in the canvas's own size
    EXPECT_EQ(canvas.GetFontSize(), 8);
}

// An hour line, a half hour, a clock-hour curve of June to December and a month curve, with an
// hour number and an Italian hour's number, in a style of 2 units a millimetre where the user
// gave the hour lines 2 mm, the half hours and the clock-hour curves their own colours (these
// 0.13 mm too) and the numbers a colour and a font.
Drawing OwnLooksDrawing() {
    Drawing d;
    d.BeginPart(DrawingPart::HourLines);
    d.BeginStroke(StrokeKind::HourLine, 1);
    d.AddSegment({100, 10}, {150, 200}, true);
    d.AddNumber(1 + 1, {150, 200});
    d.BeginStroke(StrokeKind::HourLine, 1.5);
    d.AddSegment({120, 10}, {170, 200}, true);
    d.BeginPart(DrawingPart::HourCurves);
    d.BeginStroke(StrokeKind::ClockHourCurve, 2);
    d.strokes.back().halfYear = HalfYear::JuneToDecember;
    d.AddSegment({200, 10}, {210, 200}, true);
    d.BeginPart(DrawingPart::DateCurves);
    d.BeginStroke(StrokeKind::MonthCurve, 0, 4);
    d.AddSegment({10, 100}, {390, 120}, true);
    d.BeginPart(DrawingPart::ItalianHours);
    d.BeginStroke(StrokeKind::ItalianHour, 18);
    d.AddSegment({20, 50}, {300, 250}, true);
    d.AddLabel(StrokeKind::ItalianHour, "18", {300, 250});
    d.style.mmPerUnit = 0.5;
    LookOf(d.style.looks, LookFamily::HourLines).widthUm = 2000;
    LookOf(d.style.looks, LookFamily::HalfHours) = {true, 0x123456, 0};
    LookOf(d.style.looks, LookFamily::ClockHoursJuneToDecember) = {true, 0xFF8000, 130};
    LookOf(d.style.looks, LookFamily::Numbers) = {true, 0x008000, 0};
    d.style.textFont = "DejaVu Serif";
    return d;
}

std::vector<std::string> LinePens(const TextColourCanvas& canvas) {
    std::vector<std::string> pens;
    for (const std::string& call : canvas.calls)
        if (call.rfind("line ", 0) == 0) pens.push_back(call.substr(call.find(" pen ") + 5));
    return pens;
}

TEST(FamilyLooksTest, TheScreenTakesEachFamilysOwnColourAndWidthOverThePresets) {
    TextColourCanvas canvas(1000, 1000);
    ScreenSink sink(canvas, {0, 0, 400, 300}, 200);
    ReplayDrawing(OwnLooksDrawing(), sink);
    // 2 mm at 2 units a mm is 4 pixels in the preset's red; the half hour keeps its width of 1
    // in its own colour; 0.13 mm is less than a pixel and takes 1; the month curve is as ever.
    EXPECT_EQ(LinePens(canvas), (std::vector<std::string>{"4 255,0,0", "1 18,52,86", "1 255,128,0",
                                                          "2 0,0,0", "1 128,0,128"}));
    EXPECT_EQ(canvas.textColours, (std::vector<Rgb>{{0, 128, 0}, kPurpleRgb}));
    // Every text of the dial in the user's font, and the canvas's own font after them.
    EXPECT_EQ(canvas.textFonts, (std::vector<std::string>(2, "DejaVu Serif")));
    EXPECT_EQ(canvas.GetFontFamily(), "");
}

TEST(FamilyLooksTest, ThePrinterIsBlackButForTheColoursTheUserChose) {
    TextColourCanvas canvas(1000, 1000);
    PrinterSink sink(canvas, {0, 0, 400, 300}, 200);
    ReplayDrawing(OwnLooksDrawing(), sink);
    // The user's colours print; the month curve and the Italian hour after them black again.
    EXPECT_EQ(LinePens(canvas), (std::vector<std::string>{"4 0,0,0", "1 18,52,86", "1 255,128,0",
                                                          "5 0,0,0", "3 0,0,0"}));
    EXPECT_EQ(canvas.textColours, (std::vector<Rgb>{{0, 128, 0}, kBlackRgb}));
    EXPECT_EQ(canvas.textFonts, (std::vector<std::string>(2, "DejaVu Serif")));
}

TEST_F(RenderTest, DxfPutsAFamilyOfTheUsersColourOnItsLayerWithItsWidth) {
    SetDrawingRect(0, 0, 400, 300);
    std::string dxf = DrawToDxf([](DxfFile& file) {
        DxfSink sink(file, 300);
        ReplayDrawing(OwnLooksDrawing(), sink);
    });
    // The hour line on layer 0 as ever, 4 units wide; the half hour on its own layer in the
    // nearest indexed colour and its true one; the month curve back on layer 0.
    std::string hour = CrLfLines(
        {" 0", "POLYLINE", "  8", "0", " 66", "     1", "40", " 4.0000", "41", " 4.0000"});
    ASSERT_EQ(dxf.substr(0, hour.size()), hour);
    std::size_t half = dxf.find(CrLfLines({" 0", "POLYLINE", "  8", "HALF-HOURS", " 62",
                                           std::to_string(NearestAciColour(0x123456)), "420",
                                           std::to_string(0x123456), " 66"}));
    ASSERT_NE(half, std::string::npos);
    std::size_t clock = dxf.find(CrLfLines({" 0", "POLYLINE", "  8", "CLOCK-HOURS-JUN-DEC"}), half);
    ASSERT_NE(clock, std::string::npos);
    EXPECT_NE(dxf.find(CrLfLines({"40", " 0.2600"}), clock), std::string::npos);
    std::size_t month =
        dxf.find(CrLfLines({" 0", "POLYLINE", "  8", "0", " 66", "     1", "40", " 2.0"}), clock);
    EXPECT_NE(month, std::string::npos);
}

TEST(AciColour, TheNearestIndexedColour) {
    struct Case {
        std::uint32_t rgb;
        int aci;
    };
    const Case cases[] = {
        {0xFF0000, 1}, {0xFFFF00, 2}, {0x00FF00, 3}, {0x00FFFF, 4}, {0x0000FF, 5}, {0xFF00FF, 6},
        {0x000000, 7}, {0xFFFFFF, 7}, {0x808080, 8}, {0xFE0101, 1}, {0xC0C0C0, 9}, {0xFF7F00, 30},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestAciColour(c.rgb), c.aci) << std::hex << c.rgb;
    // Every other colour of the palette is its own nearest (black and white are 7).
    for (int i = 1; i < 256; ++i)
        if (AciRgb(i) != 0 && AciRgb(i) != 0xFFFFFF &&
            AciRgb(i) != AciRgb(NearestAciColour(AciRgb(i))))
            ADD_FAILURE() << "index " << i << " is not its own nearest";
}

}  // namespace
}  // namespace meridia
