// The check of a drawing against the sky: it passes the golden dials and the zones and the
// accurate sun, and fails drawings with a fault planted in a copy of the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "astro/dial_constants.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "document/sol_file.h"
#include "fullsize/full_size_dial.h"
#include "layout/dial_design.h"
#include "layout/working_values.h"
#include "verify/dial_check.h"

namespace meridia::verify {
namespace {

namespace fs = std::filesystem;

TDialData GoldenRecord(const std::string& name) {
    TDialData record{};
    ReadSolFile(std::string(MERIDIA_GOLDEN_DIR) + "/data/" + name + ".out.sol", record);
    return record;
}

DesignOnFace GoldenOnFace(const std::string& name) {
    TDialData record = GoldenRecord(name);
    return DrawDesignOnFace(DialDesignOf(record, HourNumbering::PlusTwo), WorkingValuesOf(record));
}

CheckReport Check(const DesignOnFace& d) {
    return CheckDrawing(d.model, d.clock, d.placement, d.drawing);
}

TEST(DialCheck, GoldenDials) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(std::string(MERIDIA_GOLDEN_DIR) + "/data")) {
        std::string file = entry.path().filename().string();
        if (!file.ends_with(".out.sol")) continue;
        std::string name = file.substr(0, file.size() - 8);
        SCOPED_TRACE(name);
        if (name == "damaged_record") {  // a negative width: no dial to check, and it says so
            EXPECT_THROW(GoldenOnFace(name), fullsize::FullSizeError);
            continue;
        }
        CheckReport r = Check(GoldenOnFace(name));
        EXPECT_LE(r.hourLines.value, kCheckTolerances.hourLineDeg);
        EXPECT_LE(r.hourNumbers.value, kCheckTolerances.hourLineDeg);
        EXPECT_LE(r.dateCurves.value, kCheckTolerances.dateCurveDeg);
        EXPECT_GT(r.hourLines.strokes, 10u);
        // The extreme dials too, whose clock-hour curves run along a date curve's asymptote.
        EXPECT_TRUE(r.Passes()) << CheckedLine(r);
        ++checked;
    }
    EXPECT_EQ(checked, 27);
}

// A designed dial: a vertical wall at `latitudeDeg`, declining `declinationDeg` (east positive).
DialDesign WallDesign(double latitudeDeg, double declinationDeg) {
    const double phi = latitudeDeg * kPi / 180, d = declinationDeg * kPi / 180;
    DialDesign design;
    design.wall = {Radians(phi), Radians(d), Degrees(-3.7), Radians(CalcStyleAngle(phi, d)),
                   Radians(CalcSubstyleAngle(phi, d))};
    design.options.firstHour = -8;
    design.options.lastHour = 9;
    design.options.subdivisions = 1;
    design.options.dayStep = 1;
    design.options.monthDivisions = 1;
    design.options.dateCurves = true;
    design.options.winterSpring = true;
    design.options.summerAutumn = true;
    design.dialWidthCm = 150;
    design.dialHeightCm = 100;
    return design;
}

TEST(DialCheck, ZonesAndTheAccurateSun) {
    struct Case {
        const char* name;
        int utcOffsetMinutes;
        int summerShiftMinutes;
        SunModelKind sun;
    };
    const Case cases[] = {
        {"zone +1:00 with summer time, fits", 60, 60, SunModelKind::kFits},
        {"zone -5:00, accurate sun", -5 * 60, 0, SunModelKind::kAccurate},
        {"zone +5:30, accurate sun", 5 * 60 + 30, 0, SunModelKind::kAccurate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDialExtension extension;
        extension.zoneChosen = true;
        extension.utcOffsetMinutes = c.utcOffsetMinutes;
        extension.summerShiftMinutes = c.summerShiftMinutes;
        extension.sunModel = c.sun;
        extension.sunStartYear = c.sun == SunModelKind::kAccurate ? 2027 : 0;
        const double longitude = c.utcOffsetMinutes / 4.0 - 6;
        DialDesign design = WallDesign(40, 25);
        design.wall.longitude = Degrees(longitude);
        ClockHourTerms terms = ClockHourTermsOf(extension, longitude, true);
        design.sunTables = SolarModelOf(extension, longitude);
        design.sun = design.sunTables.get();
        design.hourAngleOffsetDegrees = terms.hourAngleOffset;
        design.options.hourNumberOffset = terms.hourNumberOffset;
        CheckReport r = CheckDesign(design, WorkingValues{});
        EXPECT_TRUE(r.Passes()) << CheckedLine(r);
        EXPECT_GT(r.clockHourCurves.strokes, 20u);
        // The same drawing read with the fits' clock instead of the zone's is minutes off.
        DesignOnFace d = DrawDesignOnFace(design, WorkingValues{});
        d.clock.hourAngleOffset += 1.0;  // four minutes
        EXPECT_GT(Check(d).clockHourCurves.value, 3.5);
    }
}

// The drawing units of a face point.
DrawingPoint Units(const DesignOnFace& d, FacePoint p) {
    return {p.x / d.placement.mmPerUnit, p.y / d.placement.mmPerUnit};
}
FacePoint Mm(const DesignOnFace& d, DrawingPoint p) {
    return {p.x * d.placement.mmPerUnit, p.y * d.placement.mmPerUnit};
}

const Stroke& FirstStroke(const Drawing& drawing, StrokeKind kind, double hour) {
    for (const Stroke& s : drawing.strokes) {
        if (s.kind == kind && s.hour == hour && s.segmentCount > 0) return s;
    }
    throw std::logic_error("no such stroke");
}

// Turns the segments of `stroke` about the foot by `degrees`.
void Turn(Drawing& drawing, const Stroke& stroke, double footX, double degrees) {
    const double a = degrees * kPi / 180;
    auto turn = [&](DrawingPoint& p) {
        double x = p.x - footX, y = p.y;
        p = {footX + x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
    };
    for (std::size_t i = stroke.firstSegment; i < stroke.firstSegment + stroke.segmentCount; ++i) {
        turn(drawing.segments[i].from);
        turn(drawing.segments[i].to);
    }
}

class PlantedFault : public ::testing::Test {
  protected:
    // A declining wall, so that a mirrored drawing is not the same dial.
    PlantedFault() : d_(DrawDesignOnFace(WallDesign(40, 30), WorkingValues{})) {}
    CheckReport CheckCopy() const { return Check(d_); }
    DesignOnFace d_;
};

TEST_F(PlantedFault, TheUntouchedDrawingPasses) {
    CheckReport r = CheckCopy();
    EXPECT_TRUE(r.Passes()) << CheckedLine(r);
}

TEST_F(PlantedFault, HourLineTurnedByFiveHundredthsOfADegree) {
    const Stroke stroke = FirstStroke(d_.drawing, StrokeKind::HourLine, 2);
    Turn(d_.drawing, stroke, d_.placement.width / 2, 0.05);
    CheckReport r = CheckCopy();
    EXPECT_FALSE(r.Passes());
    EXPECT_GT(r.hourLines.value, 0.02);
    EXPECT_EQ(r.hourLines.hour, 2);
    EXPECT_LE(r.dateCurves.value, kCheckTolerances.dateCurveDeg);
}

TEST_F(PlantedFault, ClockHourCurveShiftedByHalfAMinute) {
    const Stroke stroke = FirstStroke(d_.drawing, StrokeKind::ClockHourCurve, 1);
    for (std::size_t i = stroke.firstSegment; i < stroke.firstSegment + stroke.segmentCount; ++i) {
        for (DrawingPoint* p : {&d_.drawing.segments[i].from, &d_.drawing.segments[i].to}) {
            SunPlace sun = d_.model.SunFor(Mm(d_, *p));
            auto later = d_.model.Shadow({sun.hourAngle + 0.5 / 4, sun.declination});
            ASSERT_TRUE(later);
            *p = Units(d_, *later);
        }
    }
    CheckReport r = CheckCopy();
    EXPECT_FALSE(r.Passes());
    EXPECT_GT(r.clockHourCurves.value, 0.4);
    EXPECT_LT(r.clockHourCurves.value, 0.7);
    EXPECT_EQ(r.clockHourCurves.hour, 1);
}

TEST_F(PlantedFault, MirroredDrawing) {
    const double width = d_.placement.width;
    for (Segment& s : d_.drawing.segments) {
        if (s.from.x == 0 && s.from.y == 0 && s.to.x == 0 && s.to.y == 0) continue;
        s.from.x = width - s.from.x;
        s.to.x = width - s.to.x;
    }
    for (HourNumber& n : d_.drawing.numbers) n.at.x = width - n.at.x;
    CheckReport r = CheckCopy();
    EXPECT_FALSE(r.Passes());
    EXPECT_GT(r.hourLines.value, 1.0);
    EXPECT_GT(r.dateCurves.value, 0.5);
}

TEST_F(PlantedFault, WrongHourNumber) {
    auto n = std::find_if(d_.drawing.numbers.begin(), d_.drawing.numbers.end(),
                          [](const HourNumber& n) { return n.at.x != 0 && n.at.y != 0; });
    ASSERT_NE(n, d_.drawing.numbers.end());
    n->hour += 1;
    CheckReport r = CheckCopy();
    EXPECT_FALSE(r.Passes());
    EXPECT_GT(r.hourNumbers.value, 5.0);
    EXPECT_LE(r.hourLines.value, kCheckTolerances.hourLineDeg);
}

TEST(DialCheck, LinesWhereTheSunNeverShines) {
    // A wall facing 60 degrees east at 40 N: the sun is below the horizon at 3 and 4 a.m. all
    // year, and behind the wall from mid-afternoon on.
    CheckReport r = CheckDesign(WallDesign(40, 60), WorkingValues{});
    std::set<double> hours;
    for (const UnlitStroke& s : r.neverSunlit) {
        if (s.kind == CheckedKind::HourLine) hours.insert(s.hour);
    }
    EXPECT_TRUE(hours.count(-9));
    EXPECT_TRUE(hours.count(-8));
    EXPECT_FALSE(hours.count(-7));  // 5 a.m.: lit by the June sun
    EXPECT_FALSE(hours.count(0));
    // A south wall at 40 N draws nothing where the sun never shines but the far morning and
    // evening lines.
    CheckReport south = CheckDesign(WallDesign(40, 0), WorkingValues{});
    for (const UnlitStroke& s : south.neverSunlit) {
        if (s.kind == CheckedKind::HourLine) {
            EXPECT_GE(std::fabs(s.hour), 6.5);
        }
    }
}

TEST(DialCheck, TheMountingValuesPutTheNodusOnThePolarStyle) {
    for (const char* name : {"default", "declination_88_east", "high_latitude_east"}) {
        SCOPED_TRACE(name);
        DesignOnFace d = GoldenOnFace(name);
        TDialData record = GoldenRecord(name);
        DialDesign design = DialDesignOf(record, HourNumbering::PlusTwo);
        ShadowModel polar =
            ShadowModelOf(design.wall, design.dialWidthCm * 5,
                          DrawnGnomonLength(design.dialHeightCm * 10, design.wall.latitude.value));
        EXPECT_NEAR(polar.nodus().foot.x, d.model.nodus().foot.x, 1e-6);
        EXPECT_NEAR(polar.nodus().foot.y, d.model.nodus().foot.y, 1e-6);
        EXPECT_NEAR(polar.nodus().height, d.model.nodus().height, 1e-6);
    }
}

TEST(DialCheck, CheckedLine) {
    CheckReport r;
    r.hourLines.value = 0.00004;
    r.hourNumbers.value = 0.00007;
    r.dateCurves.value = 0.0012;
    r.clockHourCurves.value = 0.126;
    r.worstMm = 0.514;
    EXPECT_EQ(CheckedLine(r),
              "Checked: hour lines 0.0001\u00b0, date curves 0.001\u00b0, clock-hour curves 0.13 "
              "min, worst 0.51 mm");
}

}  // namespace
}  // namespace meridia::verify
