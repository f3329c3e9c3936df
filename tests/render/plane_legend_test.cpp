// The printed legend of a dial on another plane names its plane and hemisphere and gives the
// gnomon of its layout; the original wall's legend is what it always was, frame or no frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "document/dial_data.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "layout/dial_design.h"
#include "layout/face_dial.h"
#include "output/recording_canvas.h"
#include "render/printed_page.h"

namespace meridia {
namespace {

DialDesign Sydney() {
    DialDesign design;
    design.wall.latitude = Radians(DegToRad(33.87));
    design.dialHeightCm = 100;
    design.dialWidthCm = 140;
    design.options.firstHour = -5;
    design.options.lastHour = 5;
    design.face.fromBlock = true;
    design.face.south = true;
    design.face.reclination = Degrees(90);
    return design;
}

bool Contains(const RecordingCanvas& canvas, const std::string& text) {
    const auto texts = canvas.Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

TEST(PlaneLegend, NamesThePlaneAndTheHemisphere) {
    const DialDesign design = Sydney();
    const Frame frame{1400, 1000, 700, 0};
    RecordingCanvas page{2400, 3300};
    TPrintMargins margins;
    margins.Side = 50;
    DrawPrinterLegend(page, design, margins, &frame);
    EXPECT_TRUE(Contains(page, "Plano: 33.87º S, declinación 0.00º E, reclinación 90.00º"));
    // The gnomon of the layout: the style from its foot to the nodus, in cm of the dial, and
    // the style's height above a horizontal face, the latitude.
    const NodusPlacement nodus = NodusPlacementOf(GeometryOf(design, frame));
    const double lengthCm = std::hypot(nodus.styleFoot.x - nodus.foot.x,
                                       nodus.styleFoot.y - nodus.foot.y, nodus.height) *
                            design.dialHeightCm / frame.height;
    EXPECT_TRUE(Contains(page, FormatLegendValue(lengthCm))) << lengthCm;
    EXPECT_TRUE(Contains(page, FormatLegendValue(33.87)));
    // A southern horizontal dial is no declining vertical dial of the north: the credit says so.
    EXPECT_TRUE(Contains(page, kPlaneCreditLine));
    EXPECT_FALSE(Contains(page, kCreditLine));

    DialDesign sunlit = design;
    sunlit.face.sunlitOnly = true;
    EXPECT_EQ(PlaneLegendText(sunlit),
              "Plano: 33.87º S, declinación 0.00º E, reclinación 90.00º; solo donde da el sol");
}

// The seasons of the half year drawn: June to December is winter and spring in the south.
TEST(PlaneLegend, TheSeasonsAreThoseOfTheDialsHemisphere) {
    const Frame frame{1400, 1000, 700, 0};
    TPrintMargins margins;
    margins.Side = 50;
    struct Case {
        bool south, juneToDecember;
        const char* season;
    };
    const Case cases[] = {{false, true, "Verano - Otoño"},
                          {false, false, "Invierno - Primavera"},
                          {true, true, "Invierno - Primavera"},
                          {true, false, "Verano - Otoño"}};
    for (const Case& c : cases) {
        DialDesign design = Sydney();
        design.face.south = c.south;
        design.options.summerAutumn = c.juneToDecember;
        RecordingCanvas page{2400, 3300};
        DrawPrinterLegend(page, design, margins, &frame);
        EXPECT_TRUE(Contains(page, c.season)) << c.south << c.juneToDecember;
    }
}

TEST(PlaneLegend, TheOriginalWallsLegendIsUnchanged) {
    DialDesign design;
    design.wall.latitude = Radians(DegToRad(45));
    design.wall.styleAngle = Radians(DegToRad(37.76));
    design.dialHeightCm = 100;
    const Frame frame{1400, 1000, 700, 100};
    TPrintMargins margins;
    margins.Side = 50;
    RecordingCanvas without{2400, 3300}, with{2400, 3300};
    DrawPrinterLegend(without, design, margins);
    DrawPrinterLegend(with, design, margins, &frame);
    EXPECT_EQ(with.calls, without.calls);
    EXPECT_TRUE(Contains(with, kCreditLine));
    EXPECT_EQ(PlaneLegendText(design), "");
    // With the plane block, a wall the original dialog could give is still the original.
    design.face.fromBlock = true;
    EXPECT_EQ(PlaneLegendText(design), "");
}

// The substyle's line on the page of a dial drawn by projection reads as the original wall's
// and the mounting sheet's: its size from the vertical and the side in words, none straight
// down or up (it printed "-0.00" on a north-facing wall in the south and "-180.00" on a
// horizontal dial). A vertical decliner drawn for a nodus height of its own gives the original
// formula's angle and side.
TEST(PlaneLegend, TheSubstyleIsGivenByItsSizeAndSide) {
    struct Case {
        const char* situation;
        double latitude;  // north +
        double declination;
        double reclination;
        double nodusHeightMm;
        std::string line;
    };
    const double east = std::atan(std::sin(DegToRad(30)) / std::tan(DegToRad(45))) * 180 / kPi;
    const Case cases[] = {
        {"horizontal dial at 52 N", 52, 0, 90, 0, "Ang. Subestilar:     180.00 º"},
        {"north-facing wall at 34 S", -34, 0, 0, 0, "Ang. Subestilar:       0.00 º"},
        {"wall at 45 N declining 30 E, a nodus height given", 45, 30, 0, 150,
         "Ang. Subestilar: " + FormatLegendValue(east) + " º a la izquierda"},
        {"wall at 45 N declining 30 W, a nodus height given", 45, -30, 0, 150,
         "Ang. Subestilar: " + FormatLegendValue(east) + " º a la derecha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        DialDesign design = Sydney();
        design.wall.latitude = Radians(DegToRad(std::fabs(c.latitude)));
        design.face.south = c.latitude < 0;
        design.face.declination = Degrees(c.declination);
        design.face.reclination = Degrees(c.reclination);
        design.face.nodusHeightMm = c.nodusHeightMm;
        const Frame frame{1400, 1000, 700, 0};
        RecordingCanvas page{2400, 3300};
        TPrintMargins margins;
        margins.Side = 50;
        DrawPrinterLegend(page, design, margins, &frame);
        const auto texts = page.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end());
        EXPECT_FALSE(Contains(page, "-0.00")) << c.line;
        EXPECT_FALSE(Contains(page, "-180.00")) << c.line;
    }
}

class FailOnMessage : public MessageSink {
  public:
    void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
};

// The dialog's substyle angle (and the record's) is the page's and the mounting sheet's
// direction from the style's foot, not only its line: 180 on a horizontal dial, beyond 90 where
// the substyle runs up the face (it gave 0 and 26.57 for lines that run up from the foot).
TEST(PlaneLegend, TheDialogsSubstyleIsThePagesDirection) {
    struct Case {
        const char* situation;
        const char* latitude;
        bool north;
        const char* declination;
        bool west;
        const char* reclination;
    };
    const Case cases[] = {
        {"horizontal dial at 52 N", "52", true, "0", false, "90"},
        {"wall facing the pole at 45 N, 150 E", "45", true, "150", false, "0"},
        {"face leaning forward 60 degrees at 10 N", "10", true, "0", false, "-60"},
        {"face reclined 40 degrees at 45 N, 30 E", "45", true, "30", false, "40"},
        {"vertical wall at 45 N, 30 W", "45", true, "30", true, "0"},
        {"wall facing the pole at 34 S, 150 W", "34", false, "150", true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        TPropertiesModel model;
        model.UsePlane = true;
        model.N = c.north;
        model.EdLatitudUni = c.latitude;
        model.EdLatitudDec = "0";
        model.EdDeclinacionUni = c.declination;
        model.EdDeclinacionDec = "0";
        model.ED = !c.west;
        model.WD = c.west;
        model.EdReclinacion = c.reclination;
        TDialData record{};
        FailOnMessage messages;
        ASSERT_TRUE(ComputeDialFromProperties(messages, model, record));
        const DialDesign design = DialDesignOf(record, HourNumbering::PlusTwo);
        const NodusPlacement nodus =
            NodusPlacementOf(GeometryOf(design, Frame{1400, 1000, 700, 0}));
        ASSERT_TRUE(nodus.hasSubstyle);
        const DrawingPoint d = nodus.substyleDirection;
        const double page = std::atan2(-d.x, d.y) * 180 / kPi;
        const double dialog = std::stod(model.EdSubestilar);
        EXPECT_NEAR(std::remainder(dialog - page, 360.0), 0, 1e-3) << dialog << " " << page;
        EXPECT_NEAR(RadToDeg(record.SubstyleAngle), dialog, 1e-3);
    }
}

}  // namespace
}  // namespace meridia
