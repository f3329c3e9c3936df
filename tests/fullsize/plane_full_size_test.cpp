// The full-size dial of a dial on another plane: the gnomon that is built on it (a triangle
// plate, a plate parallel to a polar face, a rod square to an equatorial face), where it stands,
// and the mounting text that says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "document/dial_data.h"
#include "document/dial_families.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "fullsize/full_size_dial.h"
#include "fullsize/gnomon_plate.h"
#include "fullsize/template_plan.h"
#include "layout/dial_design.h"
#include "layout/face_dial.h"

namespace meridia::fullsize {
namespace {

DialDesign Face(double latitude, double declination, double reclination) {
    DialDesign design;
    design.wall.latitude = Radians(DegToRad(std::fabs(latitude)));
    design.dialWidthCm = 140;
    design.dialHeightCm = 100;
    design.options.firstHour = -5;
    design.options.lastHour = 5;
    design.options.dateCurves = true;
    design.face.fromBlock = true;
    design.face.south = latitude < 0;
    design.face.declination = Degrees(declination);
    design.face.reclination = Degrees(reclination);
    return design;
}

bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(PlaneFullSize, TheHourLinesMeetAtTheStylesFoot) {
    const FullSizeDial dial = ComputeFullSizeDial(Face(45, 20, 40), WorkingValues{});
    const MountingValues& m = dial.mounting;
    EXPECT_EQ(GnomonBuildOf(m), GnomonBuild::TrianglePlate);
    EXPECT_NEAR(m.gnomonLengthMm, std::hypot(m.substyleLengthMm, m.rodLengthMm), 1e-9);
    int lines = 0;
    for (const PolylineMm& line : dial.drawing.lines) {
        if (line.role != LineRole::HourLine) continue;
        // The line through its two ends passes through the style's foot.
        const PointMm a = line.points.front(), b = line.points.back();
        const double cross = (b.x - a.x) * (m.foot.y - a.y) - (b.y - a.y) * (m.foot.x - a.x);
        EXPECT_NEAR(cross / std::hypot(b.x - a.x, b.y - a.y), 0, 0.01) << line.hour;
        ++lines;
    }
    EXPECT_GE(lines, 8);
    EXPECT_TRUE(Mentions(MountingText(m), "Style foot:"));
}

TEST(PlaneFullSize, APolarFaceGetsAPlateParallelToIt) {
    // Facing south, reclined by the colatitude: the face holds the earth's axis.
    const FullSizeDial dial = ComputeFullSizeDial(Face(40, 0, 50), WorkingValues{});
    const MountingValues& m = dial.mounting;
    EXPECT_EQ(GnomonBuildOf(m), GnomonBuild::ParallelPlate);
    EXPECT_NEAR(m.styleAngleDeg, 0, 1e-6);
    EXPECT_TRUE(Mentions(MountingText(m), "Polar face"));
    EXPECT_TRUE(Mentions(MountingText(m), FormatMm(m.rodLengthMm)));
    // The hour lines are parallel to the substyle.
    const double a = m.substyleAngleDeg * kPi / 180;
    int lines = 0;
    for (const PolylineMm& line : dial.drawing.lines) {
        if (line.role != LineRole::HourLine) continue;
        ++lines;
        const PointMm p = line.points.front(), q = line.points.back();
        const double along = (q.x - p.x) * -std::sin(a) + (q.y - p.y) * std::cos(a);
        EXPECT_NEAR(std::fabs(along), std::hypot(q.x - p.x, q.y - p.y), 1e-6) << line.hour;
    }
    EXPECT_GE(lines, 6);
    const TemplatePlan plan = PlanTemplate(dial, TilingOptions{}, true);
    EXPECT_GT(plan.plate.heightMm, m.rodLengthMm);
}

TEST(PlaneFullSize, AnEquatorialFaceGetsARodSquareToIt) {
    const FullSizeDial dial = ComputeFullSizeDial(Face(40, 180, 40), WorkingValues{});
    const MountingValues& m = dial.mounting;
    EXPECT_EQ(GnomonBuildOf(m), GnomonBuild::SquareRod);
    EXPECT_NEAR(m.styleAngleDeg, 90, 1e-6);
    EXPECT_TRUE(Mentions(MountingText(m), "Equatorial face"));
    // The style's foot is the nodus's foot, and the hour lines leave it 15 degrees apart.
    EXPECT_NEAR(std::hypot(m.foot.x - m.perpendicularFoot.x, m.foot.y - m.perpendicularFoot.y), 0,
                1e-6);
}

TEST(PlaneFullSize, TheHourNumbersStandOnTheDialClearOfEachOther) {
    // A horizontal dial, a reclined face and a polar one: every whole hour line's number is
    // written, inside the dial's real size, and no two boxes share half of the smaller.
    for (const DialDesign& design : {Face(52, 0, 90), Face(45, 20, 40), Face(40, 0, 50)}) {
        const FullSizeDial dial = ComputeFullSizeDial(design, WorkingValues{});
        int wholeHours = 0;
        for (const PolylineMm& line : dial.drawing.lines)
            wholeHours += line.role == LineRole::HourLine && std::trunc(line.hour) == line.hour;
        std::vector<RectMm> boxes;
        for (const LabelMm& label : dial.drawing.labels) {
            if (label.layer != Layer::HourLabels) continue;
            const RectMm box = LabelBox(label);
            EXPECT_GE(box.left, -1e-9) << label.text;
            EXPECT_GE(box.top, -1e-9) << label.text;
            EXPECT_LE(box.right, dial.drawing.widthMm + 1e-9) << label.text;
            EXPECT_LE(box.bottom, dial.drawing.heightMm + 1e-9) << label.text;
            for (const RectMm& other : boxes) {
                const double w = std::min(box.right, other.right) - std::max(box.left, other.left);
                const double h = std::min(box.bottom, other.bottom) - std::max(box.top, other.top);
                const double smaller =
                    std::min(box.Width() * box.Height(), other.Width() * other.Height());
                EXPECT_FALSE(w > 0 && h > 0 && 2 * w * h >= smaller) << label.text;
            }
            boxes.push_back(box);
        }
        EXPECT_GE(wholeHours, 5);
        EXPECT_GE(static_cast<int>(boxes.size()), wholeHours);
    }
}

// A horizontal dial's substyle runs straight up the face, to the north: 180 degrees from the
// downward vertical, said so, never "-180" nor "180 to the right".
TEST(PlaneFullSize, AHorizontalDialsSubstyleRunsStraightUp) {
    const FullSizeDial dial = ComputeFullSizeDial(Face(52, 0, 90), WorkingValues{});
    const MountingValues& m = dial.mounting;
    EXPECT_NEAR(m.substyleAngleDeg, 180, 1e-9);
    EXPECT_TRUE(Mentions(MountingText(m), "180.00\u00b0 from the face's vertical"));
    EXPECT_EQ(SubstyleSide(m.substyleAngleDeg), "straight up (the vertical)");
    EXPECT_EQ(SubstyleSide(-m.substyleAngleDeg), "straight up (the vertical)");
    EXPECT_EQ(SubstyleSide(120), "to the left of the vertical");
}

// A north-facing wall in the south: its substyle runs straight down, 0.00 degrees, never "-0.00".
TEST(PlaneFullSize, ASubstyleStraightDownReadsNoSide) {
    EXPECT_EQ(FormatDegrees(-1e-12), "0.00\u00b0");
    EXPECT_EQ(FormatDegrees(-0.004), "0.00\u00b0");
    EXPECT_EQ(FormatDegrees(-0.006), "-0.01\u00b0");
    const FullSizeDial dial = ComputeFullSizeDial(Face(-34, 0, 0), WorkingValues{});
    for (const std::string& line : MountingText(dial.mounting))
        EXPECT_EQ(line.find("-0.00"), std::string::npos) << line;
}

TEST(PlaneFullSize, AFaceTheSunNeverReachesHasNothingToMake) {
    EXPECT_THROW(ComputeFullSizeDial(Face(40, 0, -90), WorkingValues{}), FullSizeError);
}

class FailOnMessage : public MessageSink {
  public:
    void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
};

// The record the properties dialog makes for a face, with the plane's options on.
TDialData RecordOfFace(const char* latitude, bool north, const char* declination,
                       const char* reclination) {
    TPropertiesModel model;
    model.UsePlane = true;
    model.N = north;
    model.EdLatitudUni = latitude;
    model.EdLatitudDec = "0";
    model.EdDeclinacionUni = declination;
    model.EdDeclinacionDec = "0";
    model.EdReclinacion = reclination;
    TDialData record{};
    FailOnMessage messages;
    EXPECT_TRUE(ComputeDialFromProperties(messages, model, record));
    return record;
}

// Equatorial faces as the dialog makes them. One that looks straight at the equator (a
// declination of 0, which the record holds as 1e-8 rad) has its style square to it as much as
// one that looks at the pole: no substyle on the dial or the mounting sheet, and a thick rod
// moves nothing (it had a substyle across the face, and a 6 mm plate moved the whole dial 3 mm
// down, its numbers off the dial's edge).
TEST(PlaneFullSize, AnEquatorialFaceFromTheDialogHasNoSubstyle) {
    struct Case {
        const char* situation;
        const char* latitude;
        bool north;
        const char* declination;
        const char* reclination;
    };
    const Case cases[] = {
        {"40 N, the underside facing south", "40", true, "0", "-40"},
        {"40 N, the upper face facing north", "40", true, "180", "40"},
        {"34 S, the underside facing north", "34", false, "0", "-34"},
        {"34 S, the upper face facing south", "34", false, "180", "34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const TDialData record = RecordOfFace(c.latitude, c.north, c.declination, c.reclination);
        const DialDesign design = DialDesignOf(record, HourNumbering::PlusTwo);
        const NodusPlacement nodus = NodusPlacementOf(GeometryOf(design, FullSizeFrameOf(design)));
        EXPECT_FALSE(nodus.hasSubstyle);
        EXPECT_NEAR(nodus.styleHeightDeg, 90, 1e-6);

        const FullSizeDial thin = ComputeFullSizeDial(record, 2);
        EXPECT_EQ(GnomonBuildOf(thin.mounting), GnomonBuild::SquareRod);
        EXPECT_FALSE(thin.mounting.hasSubstyle);
        int substyles = 0;
        for (const PolylineMm& line : thin.drawing.lines)
            substyles += line.role == LineRole::Substyle;
        EXPECT_EQ(substyles, 0);

        TDialFamilies families;
        families.styleThicknessMm = 6;
        const FullSizeDial thick = ComputeFullSizeDial(record, 2, families);
        ASSERT_EQ(thick.drawing.lines.size(), thin.drawing.lines.size());
        double moved = 0;
        for (std::size_t i = 0; i < thin.drawing.lines.size(); ++i) {
            const auto& a = thin.drawing.lines[i].points;
            const auto& b = thick.drawing.lines[i].points;
            ASSERT_EQ(a.size(), b.size()) << i;
            for (std::size_t j = 0; j < a.size(); ++j)
                moved = std::max(moved, std::hypot(a[j].x - b[j].x, a[j].y - b[j].y));
        }
        EXPECT_LT(moved, 1e-6);
    }
}

// A face declining 0 looks due south in the north and due north in the south, exactly.
TEST(PlaneFullSize, AFaceDecliningNothingLooksStraightAtTheEquator) {
    const DialDesign north =
        DialDesignOf(RecordOfFace("52", true, "0", "90"), HourNumbering::PlusTwo);
    EXPECT_EQ(FaceOrientationOf(north.wall, north.face).facingAzimuthDeg, 180);
    const DialDesign south =
        DialDesignOf(RecordOfFace("34", false, "0", "0"), HourNumbering::PlusTwo);
    EXPECT_EQ(FaceOrientationOf(south.wall, south.face).facingAzimuthDeg, 0);
}

// A vertical south wall at 23.45 N with the plane's options, which the dialog accepts: the
// original gnomon has no length there, so the fitting rule lays the dial out (it drew an empty
// frame, and every full-size output refused it, "only where the sun shines" as a face the sun
// never lights).
TEST(PlaneFullSize, AWallAtTheTropicWithThePlanesOptionsIsDrawn) {
    for (const bool sunlitOnly : {false, true}) {
        SCOPED_TRACE(sunlitOnly ? "only where the sun shines" : "the whole dial");
        TPropertiesModel model;
        model.UsePlane = true;
        model.EdLatitudUni = "23";
        model.EdLatitudDec = "45";
        model.EdDeclinacionUni = "0";
        model.EdDeclinacionDec = "0";
        model.CheckSoloSoleado = sunlitOnly;
        TDialData record{};
        FailOnMessage messages;
        ASSERT_TRUE(ComputeDialFromProperties(messages, model, record));
        const DialDesign design = DialDesignOf(record, HourNumbering::PlusTwo);
        EXPECT_FALSE(DrawsOriginalWall(design.wall, design.face));
        const NodusPlacement nodus = NodusPlacementOf(GeometryOf(design, FullSizeFrameOf(design)));
        EXPECT_TRUE(nodus.sunReachesFace);
        EXPECT_GT(nodus.height, 0);
        const FullSizeDial dial = ComputeFullSizeDial(record, 2);
        EXPECT_GT(dial.mounting.rodLengthMm, 0);
        int hourLines = 0, clockHourCurves = 0;
        for (const PolylineMm& line : dial.drawing.lines) {
            hourLines += line.role == LineRole::HourLine;
            clockHourCurves += line.role == LineRole::ClockHourCurve;
        }
        EXPECT_GE(hourLines, 8);
        EXPECT_GE(clockHourCurves, 8);
    }
}

// At the equator, which the record holds as 1e-8 rad, a horizontal face holds the earth's axis
// and a wall facing north or south stands square to it: a plate parallel to the first, a rod
// square to the others, on a template of a few sheets (the horizontal dial's style met the face
// some 17 000 km away, and its template was refused as 128 million sheets).
TEST(PlaneFullSize, TheEquatorsFacesArePolarAndEquatorial) {
    struct Case {
        const char* situation;
        const char* declination;
        const char* reclination;
        GnomonBuild build;
    };
    const Case cases[] = {
        {"horizontal dial", "0", "90", GnomonBuild::ParallelPlate},
        {"wall facing south", "0", "0", GnomonBuild::SquareRod},
        {"wall facing north", "180", "0", GnomonBuild::SquareRod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const TDialData record = RecordOfFace("0", true, c.declination, c.reclination);
        const DialDesign design = DialDesignOf(record, HourNumbering::PlusTwo);
        const NodusPlacement nodus = NodusPlacementOf(GeometryOf(design, FullSizeFrameOf(design)));
        EXPECT_EQ(nodus.hasStyleFoot, c.build != GnomonBuild::ParallelPlate);
        EXPECT_EQ(nodus.hasSubstyle, c.build != GnomonBuild::SquareRod);
        const FullSizeDial dial = ComputeFullSizeDial(record, 2);
        EXPECT_EQ(GnomonBuildOf(dial.mounting), c.build);
        EXPECT_LT(dial.mounting.gnomonLengthMm, 1000);
        EXPECT_NO_THROW(PlanTemplate(dial, TilingOptions{}, false));
    }
}

}  // namespace
}  // namespace meridia::fullsize
