#include "fullsize/full_size_dial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "document/dial_data.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "fullsize/dxf_mm_writer.h"
#include "fullsize/template_plan.h"
#include "layout/dial_drawing.h"
#include "output/aci_colour.h"
#include "tiling_check.h"

namespace meridia::fullsize {
namespace {

// A south wall at 45 N, 140 x 100 cm.
MountingValues SouthWall() {
    double phi = DegToRad(45);
    return ComputeMountingValues(140, 100, phi, CalcStyleAngle(phi, 1e-8),
                                 CalcSubstyleAngle(phi, 1e-8));
}

void AddStroke(DialDrawing& d, StrokeKind kind, double hour,
               std::vector<std::pair<DrawingPoint, DrawingPoint>> segments, bool clipped = false) {
    Stroke s;
    s.kind = kind;
    s.hour = hour;
    s.firstSegment = d.segments.size();
    for (auto [from, to] : segments) d.segments.push_back({from, to, clipped});
    s.segmentCount = segments.size();
    d.strokes.push_back(s);
}

const PolylineMm* FirstOf(const FullSizeDrawing& d, Layer layer) {
    for (const auto& line : d.lines)
        if (line.layer == layer) return &line;
    return nullptr;
}

int CountOf(const FullSizeDrawing& d, Layer layer) {
    int n = 0;
    for (const auto& line : d.lines) n += line.layer == layer;
    return n;
}

TEST(FullSizeDrawing, StrokesBecomeMillimetreLinesOnTheirLayers) {
    DialDrawing g;
    // Frame units of 2 mm: a whole-hour line, a subdivision, a month curve of two joined
    // segments, a clock-hour curve, the foot cross, and the screen's substyle axis (left out).
    AddStroke(g, StrokeKind::HourLine, -1, {{{350, 40}, {300, 500}}});
    AddStroke(g, StrokeKind::HourLine, -0.5, {{{350, 40}, {330, 500}}});
    AddStroke(g, StrokeKind::MonthCurve, 0, {{{10, 100}, {20, 110}}, {{20, 110}, {30, 115}}});
    AddStroke(g, StrokeKind::ClockHourCurve, 1, {{{400, 300}, {410, 320}}});
    AddStroke(g, StrokeKind::FootCross, 0, {{{332.5, 0}, {367.5, 0}}});
    AddStroke(g, StrokeKind::SubstyleAxis, 0, {{{350, 0}, {350, 400}}});
    // A segment that ClipSegment collapsed to the origin draws nothing.
    AddStroke(g, StrokeKind::HourLine, 5, {{{0, 0}, {0, 0}}}, true);

    FullSizeDrawing d = FullSizeDrawingFrom(g, 2.0, SouthWall());
    EXPECT_DOUBLE_EQ(d.widthMm, 1400);
    EXPECT_DOUBLE_EQ(d.heightMm, 1000);
    ASSERT_NE(FirstOf(d, Layer::Frame), nullptr);
    EXPECT_EQ(FirstOf(d, Layer::Frame)->points,
              (std::vector<PointMm>{{0, 0}, {0, 1000}, {1400, 1000}, {1400, 0}, {0, 0}}));

    ASSERT_EQ(CountOf(d, Layer::HourLines), 2);
    const PolylineMm* hour = FirstOf(d, Layer::HourLines);
    EXPECT_EQ(hour->points, (std::vector<PointMm>{{700, 80}, {600, 1000}}));
    EXPECT_DOUBLE_EQ(hour->widthMm, kHourLineMm);
    EXPECT_DOUBLE_EQ(d.lines[2].widthMm, kSubdivisionLineMm);

    const PolylineMm* month = FirstOf(d, Layer::DateCurves);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->points, (std::vector<PointMm>{{20, 200}, {40, 220}, {60, 230}}));
    EXPECT_DOUBLE_EQ(month->widthMm, kMonthCurveMm);
    EXPECT_EQ(CountOf(d, Layer::ClockHourCurves), 1);

    // The gnomon layer: the cross, the substyle line from the foot to the bottom edge, the
    // foot's circle and the perpendicular foot's cross and circle.
    const PolylineMm* cross = FirstOf(d, Layer::Gnomon);
    EXPECT_EQ(cross->points, (std::vector<PointMm>{{665, 0}, {735, 0}}));
    bool substyle = false;
    for (const auto& line : d.lines) {
        if (line.layer == Layer::Gnomon && line.dash == LineDash::DashDot) {
            substyle = true;
            EXPECT_NEAR(line.points.front().x, 700, 1e-9);
            EXPECT_NEAR(line.points.back().y, 1000, 1e-9);
            EXPECT_NEAR(line.points.back().x, 700, 1e-3);  // the south wall declines 1e-8 rad
        }
    }
    EXPECT_TRUE(substyle);
}

TEST(FullSizeDrawing, HourNumbersFollowTheRulesOfTheScreen) {
    DialDrawing g;
    // Frame units of 1 mm; the foot is at (700, 0).
    g.numbers = {
        {-5, {600, 300}, 0},     // 7
        {0, {600.5, 300.5}, 0},  // 12, on top of the 7: left out
        {3, {700.2, 0.3}, 0},    // on the foot: left out
        {1, {0, 300}, 0},        // a piece clipped away: left out
        {2, {800, 300}, 0},      // 2
    };
    FullSizeDrawing d = FullSizeDrawingFrom(g, 1.0, SouthWall());
    std::vector<LabelMm> numbers, dimensions;
    for (const auto& label : d.labels)
        (label.layer == Layer::HourLabels ? numbers : dimensions).push_back(label);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].text, "7");
    EXPECT_EQ(numbers[1].text, "2");
    EXPECT_DOUBLE_EQ(numbers[0].at.x, 600);
    EXPECT_GE(numbers[0].heightMm, 3.0);
    EXPECT_DOUBLE_EQ(numbers[0].heightMm, HourNumberHeightMm(1000));
    // The two feet, dimensioned from the top-left corner.
    ASSERT_EQ(dimensions.size(), 2u);
    EXPECT_EQ(dimensions[0].text,
              "gnomon foot: 700.0 mm from the left edge, 0.0 mm from the top edge");
    EXPECT_EQ(dimensions[1].text, "rod foot: 700.0 mm from the left edge, " +
                                      FormatMm(SouthWall().perpendicularFoot.y) +
                                      " from the top edge");
}

TEST(FullSizeDial, RefusesARecordWithoutADial) {
    TDialData record{};
    record.DialWidth = 140;
    record.DialHeight = 0;
    EXPECT_THROW(ComputeFullSizeDial(record, 2), FullSizeError);
    record.DialHeight = 100;
    record.Latitude = DegToRad(23.45);  // no gnomon length
    EXPECT_THROW(ComputeFullSizeDial(record, 2), FullSizeError);
    record.Latitude = 0;  // nothing computed
    EXPECT_THROW(ComputeFullSizeDial(record, 2), FullSizeError);
}

TEST(TemplatePlan, CountsTheAssemblyTheSheetsThePlateAndTheMountingSheet) {
    FullSizeDial dial;
    dial.mounting = SouthWall();
    dial.drawing = FullSizeDrawingFrom(DialDrawing{}, 1.0, dial.mounting);
    TemplatePlan plan = PlanTemplate(dial, TilingOptions{}, false);
    int sheets = static_cast<int>(plan.dial.tiles.size());
    int plates = static_cast<int>(plan.plateSheets.tiles.size());
    EXPECT_GT(sheets, 0);
    EXPECT_GT(plates, 0);
    EXPECT_EQ(plan.PageCount(), 1 + sheets + plates + 1);
    TemplatePlan gnomon = PlanTemplate(dial, TilingOptions{}, true);
    EXPECT_EQ(gnomon.PageCount(), plates + 1);
    TilingOptions single;
    single.singlePage = true;
    TemplatePlan one = PlanTemplate(dial, single, false);
    EXPECT_EQ(one.dial.tiles.size(), 1u);
    EXPECT_EQ(one.PageCount(), 1 + static_cast<int>(one.plateSheets.tiles.size()) + 1);
}

TEST(GnomonPlateDrawing, HoldsTheTriangleAndItsMeasures) {
    GnomonPlate plate = MakeGnomonPlate(SouthWall());
    FullSizeDrawing d = GnomonPlateDrawing(plate);
    const auto& triangle = d.lines.at(0).points;
    ASSERT_EQ(triangle.size(), 3u);
    auto dist = [](PointMm a, PointMm b) { return std::hypot(a.x - b.x, a.y - b.y); };
    EXPECT_NEAR(dist(triangle[0], triangle[1]), plate.hypotenuseMm, 0.1);
    EXPECT_NEAR(dist(triangle[1], triangle[2]), plate.perpendicularLegMm, 0.1);
    EXPECT_NEAR(dist(triangle[2], triangle[0]), plate.wallLegMm, 0.1);
    std::string texts;
    for (const auto& label : d.labels) texts += label.text + "|";
    EXPECT_NE(texts.find(FormatMm(plate.hypotenuseMm)), std::string::npos) << texts;
    EXPECT_NE(texts.find(FormatMm(plate.wallLegMm)), std::string::npos) << texts;
    EXPECT_NE(texts.find(FormatMm(plate.perpendicularLegMm)), std::string::npos) << texts;
    EXPECT_NE(texts.find(FormatDegrees(plate.styleAngleDeg)), std::string::npos) << texts;
    // Everything lies inside the drawing's own rectangle.
    RectMm box = d.Bounds();
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.right, d.widthMm + 1e-9);
    EXPECT_LE(box.bottom, d.heightMm + 1e-9);
}

TEST(MillimetreDxf, DeclaresMillimetresAndPutsEachLineOnItsLayer) {
    FullSizeDrawing d;
    d.widthMm = 100;
    d.heightMm = 50;
    d.lines.push_back({Layer::HourLines, 0.5, LineDash::Solid, {{50, 0}, {40, 50}}});
    d.labels.push_back({"12", {45, 10}, 5, Layer::HourLabels});
    std::string dxf = MillimetreDxf(d);
    EXPECT_NE(dxf.find("$INSUNITS\n 70\n4\n"), std::string::npos);
    EXPECT_NE(dxf.find("$MEASUREMENT\n 70\n1\n"), std::string::npos);
    for (Layer layer : kAllLayers)
        EXPECT_NE(dxf.find(std::string("\n") + LayerName(layer) + "\n"), std::string::npos)
            << LayerName(layer);
    EXPECT_NE(dxf.find("TEXT"), std::string::npos);
    EXPECT_EQ(dxf.rfind("EOF"), dxf.size() - 4);
}

// The DXF text as (group code, value) pairs.
std::vector<std::pair<int, std::string>> GroupPairs(const std::string& dxf) {
    std::vector<std::pair<int, std::string>> pairs;
    std::size_t at = 0;
    while (at < dxf.size()) {
        std::size_t codeEnd = dxf.find('\n', at);
        std::size_t valueEnd = dxf.find('\n', codeEnd + 1);
        if (codeEnd == std::string::npos || valueEnd == std::string::npos) break;
        pairs.emplace_back(std::stoi(dxf.substr(at, codeEnd - at)),
                           dxf.substr(codeEnd + 1, valueEnd - codeEnd - 1));
        at = valueEnd + 1;
    }
    return pairs;
}

// The dimension style names its text style by handle (group 340): that of the style the STYLE
// table defines, which the TEXT entities use; not whatever the writer's memory held.
TEST(MillimetreDxf, TheDimensionStyleAndTheTextsUseTheStyleTheTableDefines) {
    FullSizeDrawing d;
    d.widthMm = 100;
    d.heightMm = 50;
    d.labels.push_back({"12", {45, 10}, 5, Layer::HourLabels});
    const auto pairs = GroupPairs(MillimetreDxf(d));
    std::string styleName, styleHandle, dimensionTextStyle, textStyle;
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (pairs[i] == std::pair<int, std::string>{0, "STYLE"}) {
            for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
                if (pairs[j].first == 5) styleHandle = pairs[j].second;
                if (pairs[j].first == 2) styleName = pairs[j].second;
            }
        }
        if (pairs[i] == std::pair<int, std::string>{0, "DIMSTYLE"}) {
            for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
                if (pairs[j].first == 340) dimensionTextStyle = pairs[j].second;
        }
        if (pairs[i] == std::pair<int, std::string>{0, "TEXT"}) {
            for (std::size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
                if (pairs[j].first == 7) textStyle = pairs[j].second;
        }
    }
    EXPECT_EQ(styleName, "Standard");
    EXPECT_FALSE(styleHandle.empty());
    EXPECT_EQ(dimensionTextStyle, styleHandle);
    EXPECT_EQ(textStyle, styleName);
}

// Coordinates as dxflib has always written them: 16 decimals less the trailing zeros, at least
// one kept, a point whatever the locale; the group code right-aligned in three places.
TEST(MillimetreDxf, WritesCoordinatesAsDxflibDoes) {
    FullSizeDrawing d;
    d.widthMm = 3000;
    d.heightMm = 2000;
    d.lines.push_back({Layer::DateCurves,
                       0.25,
                       LineDash::Solid,
                       {{1.0 / 3, 2000 - 0.1}, {2999.9999999999995, 2000 - 1234.5}, {0, 2000}}});
    const std::string dxf = MillimetreDxf(d);
    EXPECT_NE(dxf.find(" 48\n1.0\n"), std::string::npos) << "a whole number keeps one decimal";
    EXPECT_NE(dxf.find(" 10\n0.3333333333333333\n 20\n0.0999999999999091\n"
                       " 10\n2999.9999999999995453\n 20\n1234.5\n 10\n0.0\n 20\n0.0\n"),
              std::string::npos)
        << dxf;
    EXPECT_NE(dxf.find("370\n25\n"), std::string::npos) << "the lineweight in hundredths of a mm";
}

// The dialog's dial at 1:1, as the geometry computes it.
FullSizeDial DialogDial(const char* height, const char* width) {
    TPropertiesModel model;
    model.EdAltura = height;
    model.EdAnchura = width;
    TDialData record{};
    struct : MessageSink {
        void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
    } sink;
    EXPECT_TRUE(ComputeDialFromProperties(sink, model, record));
    return ComputeFullSizeDial(record, HourNumberOffset(model));
}

TEST(FullSizeDial, TheDialogsDialAtItsRealSize) {
    FullSizeDial dial = DialogDial("100", "140");
    const FullSizeDrawing& d = dial.drawing;
    EXPECT_GT(CountOf(d, Layer::HourLines), 20);
    EXPECT_GT(CountOf(d, Layer::DateCurves), 10);
    EXPECT_GT(CountOf(d, Layer::ClockHourCurves), 10);
    EXPECT_FALSE(d.labels.empty());
    // The noon line of the south wall stands below the foot, from 0.08 of the height down.
    bool noon = false;
    for (const auto& line : d.lines) {
        if (line.layer != Layer::HourLines || line.points.front().x != line.points.back().x)
            continue;
        if (std::fabs(line.points.front().x - 700) > 1e-6) continue;
        if (std::fabs(line.points.front().y - 80) < 1e-6) noon = true;
    }
    EXPECT_TRUE(noon);
    // Everything drawn of the dial lies on the wall, but for the marks at the foot.
    RectMm box = d.Bounds();
    EXPECT_GE(box.left, -1e-6);
    EXPECT_LE(box.right, 1400 + 1e-6);
    EXPECT_GE(box.top, -0.02 * 1000 - 1e-6);
}

TEST(FullSizeDial, ItsSheetsHoldEveryLineAndASmallDialOneSheet) {
    FullSizeDial dial = DialogDial("100", "140");
    TilePlan plan = PlanTiles(dial.drawing, TilingOptions{});
    EXPECT_EQ(plan.rows * plan.columns, 32);
    ExpectEveryPointOnItsSheets(dial.drawing, plan);
    FullSizeDial small = DialogDial("20", "15");
    EXPECT_EQ(PlanTiles(small.drawing, TilingOptions{}).tiles.size(), 1u);
}

}  // namespace
}  // namespace meridia::fullsize

namespace meridia::fullsize {
namespace {

// The dialog's dial at 1:1 with the line families.
FullSizeDial DressedDial(const TDialFamilies& families) {
    TPropertiesModel model;
    model.EdAltura = "100";
    model.EdAnchura = "140";
    TDialData record{};
    struct : MessageSink {
        void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
    } sink;
    EXPECT_TRUE(ComputeDialFromProperties(sink, model, record));
    return ComputeFullSizeDial(
        DialDesignOf(record, families, HourNumberingOf(HourNumberOffset(model))),
        WorkingValuesOf(record));
}

TEST(FullSizeDial, TheLineFamiliesGoToTheirOwnLayersWithTheirTexts) {
    TDialFamilies families;
    families.italianHours = families.babylonianHours = true;
    families.dates = {{5, 10, "Ana"}};
    FullSizeDial dial = DressedDial(families);
    const FullSizeDrawing& d = dial.drawing;
    EXPECT_GE(CountOf(d, Layer::ItalianHours), 5);
    EXPECT_GE(CountOf(d, Layer::BabylonianHours), 5);
    EXPECT_GE(CountOf(d, Layer::DateLines), 1);
    EXPECT_EQ(FirstOf(d, Layer::ItalianHours)->widthMm, kHorizonHourLineMm);
    EXPECT_EQ(FirstOf(d, Layer::DateLines)->widthMm, kDateLineMm);
    int italianNumbers = 0;
    bool ana = false;
    for (const LabelMm& label : d.labels) {
        italianNumbers += label.layer == Layer::ItalianHours;
        ana = ana || (label.text == "Ana" && label.layer == Layer::DateLines);
    }
    EXPECT_GE(italianNumbers, 3);
    EXPECT_TRUE(ana);
    // Every straight Italian line is one piece of two points.
    for (const PolylineMm& line : d.lines) {
        if (line.layer == Layer::ItalianHours) {
            EXPECT_EQ(line.points.size(), 2u);
        }
    }
}

TEST(FullSizeDial, EachLineTakesItsFamilysOwnWidthAndTheDxfItsColourAndFont) {
    TDialFamilies families;
    LookOf(families.looks, LookFamily::HourLines).widthUm = 1300;
    LookOf(families.looks, LookFamily::HalfHours) = {true, 0x1E90FF, 0};
    LookOf(families.looks, LookFamily::Numbers) = {true, 0x800000, 0};
    families.textFont = "DejaVu Serif";
    const FullSizeDrawing d = DressedDial(families).drawing;
    const FullSizeDrawing plain = DressedDial({}).drawing;
    ASSERT_EQ(d.lines.size(), plain.lines.size());
    int whole = 0, half = 0;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        const PolylineMm& line = d.lines[i];
        EXPECT_EQ(line.points, plain.lines[i].points);
        if (line.role != LineRole::HourLine) {
            EXPECT_EQ(line.widthMm, plain.lines[i].widthMm);
            continue;
        }
        const bool isWhole = std::trunc(line.hour) == line.hour;
        whole += isWhole;
        half += !isWhole;
        EXPECT_EQ(line.family, isWhole ? LookFamily::HourLines : LookFamily::HalfHours);
        EXPECT_DOUBLE_EQ(line.widthMm, isWhole ? 1.3 : kSubdivisionLineMm);
    }
    EXPECT_GT(whole, 5);
    EXPECT_GT(half, 5);
    const std::string dxf = MillimetreDxf(d);
    // The whole hours' lineweight is the nearest DXF has (1.20 mm), their constant width exact;
    // the half hours in dodger blue, nearest index and true colour; the numbers in maroon; the
    // text style in the user's font.
    EXPECT_NE(dxf.find("\nhour-lines\n 62\n256\n370\n120\n"), std::string::npos);
    EXPECT_NE(dxf.find("\n 43\n1.3\n"), std::string::npos);
    EXPECT_NE(dxf.find("\n 62\n" + std::to_string(NearestAciColour(0x1E90FF)) + "\n420\n" +
                       std::to_string(0x1E90FF) + "\n"),
              std::string::npos);
    EXPECT_NE(dxf.find("\n420\n" + std::to_string(0x800000) + "\n"), std::string::npos);
    // dxflib writes a style's font as its family name in the style's ACAD data.
    EXPECT_NE(dxf.find("\n1001\nACAD\n1000\nDejaVu Serif\n"), std::string::npos);
    EXPECT_EQ(MillimetreDxf(plain).find("\n420\n"), std::string::npos);
}

TEST(MillimetreDxf, NamesTheFamiliesLayersOnlyWhenTheDialHasThem) {
    std::string plain = MillimetreDxf(DressedDial({}).drawing);
    TDialFamilies families;
    families.babylonianHours = true;
    std::string dressed = MillimetreDxf(DressedDial(families).drawing);
    for (Layer layer : kFamilyLayers)
        EXPECT_EQ(plain.find(std::string("\n") + LayerName(layer) + "\n"), std::string::npos);
    EXPECT_NE(dressed.find("\nbabylonian-hours\n"), std::string::npos);
    EXPECT_EQ(dressed.find("\nitalian-hours\n"), std::string::npos);
    // The layer's colour: orange (ACI 30).
    EXPECT_NE(dressed.find("\nbabylonian-hours\n 70\n0\n 62\n30\n"), std::string::npos);
}

TEST(MillimetreDxf, TheBlackColoursMakeEveryLayerBlackAndRomanNumbersReachIt) {
    TDialFamilies families;
    families.colours = ColourScheme::Black;
    families.numerals = Numerals::RomanIIII;
    families.italianHours = true;
    FullSizeDial dial = DressedDial(families);
    bool four = false;
    for (const LabelMm& label : dial.drawing.labels) four = four || label.text == "IIII";
    EXPECT_TRUE(four);
    std::string dxf = MillimetreDxf(dial.drawing);
    for (Layer layer : LayersOf(dial.drawing)) {
        std::string entry = std::string("\n") + LayerName(layer) + "\n 70\n0\n 62\n";
        std::size_t at = dxf.find(entry);
        ASSERT_NE(at, std::string::npos) << LayerName(layer);
        EXPECT_EQ(dxf.substr(at + entry.size(), 2), "7\n") << LayerName(layer);
    }
}

TEST(FullSizeDial, AThickPlateIsDrawnOnTheDialThePlateAndTheMountingSheet) {
    TDialFamilies families;
    families.styleThicknessMm = 10;
    FullSizeDial thick = DressedDial(families);
    FullSizeDial thin = DressedDial({});
    EXPECT_EQ(thick.mounting.styleThicknessMm, 10);
    // The two faces beside the substyle line: dash-dot lines of the gnomon 10 mm apart.
    std::vector<double> faces;
    for (const PolylineMm& line : thick.drawing.lines)
        if (line.layer == Layer::Gnomon && line.dash == LineDash::DashDot &&
            line.widthMm < kGnomonMarkMm)
            faces.push_back(line.points.front().x);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_NEAR(faces[1] - faces[0], 10, 1e-9);  // a south wall: the substyle is vertical
    // The noon lines of each face's edge, 10 mm apart where the thin one stood.
    auto noonXs = [](const FullSizeDrawing& d) {
        std::vector<double> xs;
        for (const PolylineMm& line : d.lines)
            if (line.layer == Layer::HourLines && line.points.size() == 2 &&
                std::fabs(line.points[0].x - line.points[1].x) < 1e-6 &&
                std::fabs(line.points[0].x - 700) < 6)
                xs.push_back(line.points[0].x);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end(),
                             [](double a, double b) { return std::fabs(a - b) < 1e-6; }),
                 xs.end());
        return xs;
    };
    EXPECT_EQ(noonXs(thin.drawing).size(), 1u);
    std::vector<double> gap = noonXs(thick.drawing);
    ASSERT_EQ(gap.size(), 2u);
    EXPECT_NEAR(gap[0], 695, 1e-6);
    EXPECT_NEAR(gap[1], 705, 1e-6);
    std::vector<std::string> text = MountingText(thick.mounting);
    EXPECT_EQ(text.size(), MountingText(thin.mounting).size() + 1);
    bool told = false;
    for (const std::string& line : text) told = told || line.find("Plate 10.0 mm thick") == 0;
    EXPECT_TRUE(told);
    FullSizeDrawing plate = GnomonPlateDrawing(MakeGnomonPlate(thick.mounting));
    bool labelled = false;
    for (const LabelMm& label : plate.labels)
        labelled = labelled || label.text.find("thickness 10.0 mm") == 0;
    EXPECT_TRUE(labelled);
}

TEST(FullSizeDial, TheMottoIsATextOnItsOwnLayerCentredOnTheDial) {
    TDialFamilies families;
    families.motto = "Carpe diem";
    FullSizeDial dial = DressedDial(families);
    const LabelMm* motto = nullptr;
    for (const LabelMm& label : dial.drawing.labels)
        if (label.layer == Layer::Motto) motto = &label;
    ASSERT_NE(motto, nullptr);
    EXPECT_EQ(motto->text, "Carpe diem");
    RectMm box = LabelBox(*motto);
    EXPECT_NEAR((box.left + box.right) / 2, 700, 1e-6);
    EXPECT_LE(box.bottom, 1000 + 1e-6);
    std::string dxf = MillimetreDxf(dial.drawing);
    std::size_t text = dxf.find("Carpe diem");
    ASSERT_NE(text, std::string::npos);
    EXPECT_NE(dxf.rfind("\nmotto\n", text), std::string::npos);
}

TEST(FullSizeDial, TheHourNumbersTakeTheirSize) {
    TDialFamilies families;
    families.numberSizePercent = 200;
    FullSizeDial large = DressedDial(families);
    const double height = 2 * HourNumberHeightMm(large.mounting.dialHeightMm);
    int numbers = 0;
    for (const LabelMm& label : large.drawing.labels) {
        if (label.layer != Layer::HourLabels) continue;
        EXPECT_DOUBLE_EQ(label.heightMm, height) << label.text;
        ++numbers;
    }
    EXPECT_GT(numbers, 5);
}

}  // namespace
}  // namespace meridia::fullsize
