// Italian and Babylonian hours on every face, checked by the checks' shadow model: each vertex
// taken back to the sun that casts its shadow must stand the line's hours from sunset (Italian)
// or sunrise (Babylonian), with the sun's centre on the horizon.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "document/dial_data.h"
#include "document/dial_families.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "fullsize/full_size_dial.h"
#include "layout/dial_design.h"
#include "layout/face_dial.h"
#include "layout/line_families.h"
#include "layout/thick_style.h"
#include "verify/dial_check.h"
#include "verify/face_record.h"

namespace meridia::verify {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

TEST(FamiliesCheck, HorizonHoursStandTheirHoursFromSunsetAndSunriseOnEveryFace) {
    const FaceCase cases[] = {
        {"the original wall at 40 N, declining 25 W", false,
         [](auto& m) {
             m.EdLatitudUni = "40", m.EdDeclinacionUni = "25", m.WD = true, m.ED = false;
         }},
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"south face reclined 40 degrees at 45 N", true,
         [](auto& m) { m.EdLatitudUni = "45", m.EdReclinacion = "40"; }},
        {"north-facing wall at 34 S", true, [](auto& m) { m.EdLatitudUni = "34", m.N = false; }},
    };
    TDialFamilies families;
    families.italianHours = true;
    families.babylonianHours = true;
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        const DesignOnFace d = DrawDesignOnFace(
            DialDesignOf(record, families, HourNumbering::PlusTwo), WorkingValuesOf(record));
        const double phi = d.model.face().latitude * kDegree;
        int checked = 0;
        double worst = 0;
        for (const Stroke& stroke : d.drawing.strokes) {
            const bool italian = stroke.kind == StrokeKind::ItalianHour;
            if (!italian && stroke.kind != StrokeKind::BabylonianHour) continue;
            for (const Segment& s : d.drawing.SegmentsOf(stroke)) {
                for (DrawingPoint p : {s.from, s.to}) {
                    const SunPlace sun =
                        d.model.SunFor({p.x * d.placement.mmPerUnit, p.y * d.placement.mmPerUnit});
                    const double delta = sun.declination * kDegree;
                    const double set = std::acos(-std::tan(phi) * std::tan(delta)) / kDegree;
                    const double expected =
                        italian ? set + 15 * (stroke.hour - 24) : -set + 15 * stroke.hour;
                    worst = std::max(worst, std::fabs(sun.hourAngle - expected));
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 20) << c.situation << ": the families are drawn";
        EXPECT_LT(worst, 0.02) << c.situation;
    }
}

TEST(FamiliesCheck, DateLinesStandAtTheirDatesDeclinationOnEveryFace) {
    const FaceCase cases[] = {
        {"the original wall at 40 N", false, [](auto& m) { m.EdLatitudUni = "40"; }},
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"north-facing wall at 34 S", true, [](auto& m) { m.EdLatitudUni = "34", m.N = false; }},
    };
    TDialFamilies families;
    families.dates = {{6, 10, "Ana"}, {2, 14, ""}, {10, 1, "Feast"}};
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        const DialDesign design = DialDesignOf(record, families, HourNumbering::PlusTwo);
        const DesignOnFace d = DrawDesignOnFace(design, WorkingValuesOf(record));
        int checked = 0, labels = 0;
        double worst = 0;
        for (const Stroke& stroke : d.drawing.strokes) {
            if (stroke.kind != StrokeKind::DateLine) continue;
            const double expected = design.sun->Declination(static_cast<int>(stroke.monthPosition));
            for (const Segment& s : d.drawing.SegmentsOf(stroke)) {
                for (DrawingPoint p : {s.from, s.to}) {
                    const SunPlace sun =
                        d.model.SunFor({p.x * d.placement.mmPerUnit, p.y * d.placement.mmPerUnit});
                    worst = std::max(worst, std::fabs(sun.declination - expected));
                    ++checked;
                }
            }
        }
        for (const DrawingLabel& label : d.drawing.labels)
            if (label.kind == StrokeKind::DateLine) ++labels;
        EXPECT_GT(checked, 20) << c.situation << ": the date lines are drawn";
        EXPECT_LT(worst, 0.02) << c.situation;
        EXPECT_GE(labels, 2) << c.situation << ": each line drawn is labelled";
    }
}

TEST(FamiliesCheck, ZodiacSignsStandAtTheEndsOfTheirMonthCurvesOnEveryFace) {
    const FaceCase cases[] = {
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"south face reclined 40 degrees at 45 N", true,
         [](auto& m) { m.EdLatitudUni = "45", m.EdReclinacion = "40"; }},
    };
    TDialFamilies families;
    families.zodiac = true;
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        const DialDesign design = DialDesignOf(record, families, HourNumbering::PlusTwo);
        const DesignOnFace d = DrawDesignOnFace(design, WorkingValuesOf(record));
        int signs = 0;
        for (const DrawingLabel& label : d.drawing.labels) {
            if (label.kind != StrokeKind::ZodiacSign) continue;
            ++signs;
            const SunPlace sun = d.model.SunFor(
                {label.at.x * d.placement.mmPerUnit, label.at.y * d.placement.mmPerUnit});
            // The sign stands on one of the month curves (solstices, equinoxes, months between).
            double nearest = 180;
            for (const ZodiacCurve& curve : kZodiacCurves)
                nearest = std::min(
                    nearest,
                    std::fabs(sun.declination - design.sun->MonthDeclination(curve.position)));
            EXPECT_LT(nearest, 0.02) << c.situation << " " << label.text;
        }
        EXPECT_GE(signs, 7) << c.situation << ": a sign at each month curve's end";
    }
}

// The motto along its arc in the full-size outputs: centred on the dial whatever the face,
// every letter on it, none bunched at an edge.
TEST(FamiliesCheck, TheMottosArcIsCentredOnTheDialOnEveryFace) {
    const FaceCase cases[] = {
        {"the original wall at 40 N", false, [](auto& m) { m.EdLatitudUni = "40"; }},
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"north-facing wall at 34 S", true, [](auto& m) { m.EdLatitudUni = "34", m.N = false; }},
    };
    TDialFamilies families;
    families.motto = "HORA FUGIT";
    families.mottoPlace = MottoPlace::Arc;
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        const DesignOnFace d = DrawDesignOnFace(
            DialDesignOf(record, families, HourNumbering::PlusTwo), WorkingValuesOf(record));
        std::vector<DrawingPoint> letters;
        for (const DrawingLabel& label : d.drawing.labels)
            if (label.kind == StrokeKind::Motto) letters.push_back(label.at);
        ASSERT_EQ(letters.size(), 9u) << c.situation;
        const double w = d.placement.width, h = d.placement.height;
        EXPECT_NEAR(letters.front().x + letters.back().x, w, 1e-6 * w) << c.situation;
        for (DrawingPoint p : letters) {
            EXPECT_GT(p.x, 0.2 * w) << c.situation;
            EXPECT_LT(p.x, 0.8 * w) << c.situation;
            EXPECT_NEAR(std::hypot(p.x - w / 2, p.y), (1 - kMottoBottom) * h, 1e-6 * h)
                << c.situation;
        }
    }
}

// Which side of the substyle the morning lies on, read by the shadow model: of two points just
// either side of the substyle, the one on the morning side is lit before noon, or nearer
// before it (on a wall facing the pole both lie near midnight, one before and one after).
TEST(FamiliesCheck, TheMorningHalfIsFoundOnEveryFaceAndHemisphere) {
    const FaceCase cases[] = {
        {"the original wall at 40 N, declining 25 W", false,
         [](auto& m) {
             m.EdLatitudUni = "40", m.EdDeclinacionUni = "25", m.WD = true, m.ED = false;
         }},
        {"south wall at 45 N drawn by projection", true, [](auto& m) { m.EdLatitudUni = "45"; }},
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"horizontal dial at 34 S", true,
         [](auto& m) { m.EdLatitudUni = "34", m.N = false, m.EdReclinacion = "90"; }},
        {"north-facing wall at 34 S", true, [](auto& m) { m.EdLatitudUni = "34", m.N = false; }},
        {"polar face at 40 N", true,
         [](auto& m) { m.EdLatitudUni = "40", m.EdReclinacion = "50"; }},
        {"wall at 45 N declining 60 W", true,
         [](auto& m) {
             m.EdLatitudUni = "45", m.EdDeclinacionUni = "60", m.WD = true, m.ED = false;
         }},
        {"wall facing the pole at 50 N", true,
         [](auto& m) { m.EdLatitudUni = "50", m.EdDeclinacionUni = "180"; }},
    };
    TDialFamilies families;
    families.styleThicknessMm = 8;
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        const DialDesign design = DialDesignOf(record, families, HourNumbering::PlusTwo);
        const DesignOnFace d = DrawDesignOnFace(design, WorkingValuesOf(record));
        const DialGeometry geometry = GeometryOf(design, fullsize::FullSizeFrameOf(design));
        const SubstyleLine line = SubstyleLineOf(geometry);
        ASSERT_TRUE(line.exists) << c.situation;
        const fullsize::MountingValues m =
            fullsize::ComputeFullSizeDial(design, WorkingValuesOf(record)).mounting;
        // Down the substyle from the foot to beyond the nodus's foot, and 5 mm either side.
        const double ux = m.perpendicularFoot.x - m.foot.x, uy = m.perpendicularFoot.y - m.foot.y;
        const double length = std::hypot(ux, uy);
        const double along = m.substyleBothWays ? 0 : 1.5;
        const FacePoint middle{m.foot.x + along * ux, m.foot.y + along * uy};
        ASSERT_TRUE(m.substyleBothWays || length > 1) << c.situation;
        auto sunAt = [&](double side) {
            return d.model.SunFor(
                {middle.x + side * 5 * line.across.x, middle.y + side * 5 * line.across.y});
        };
        const bool rightIsMorning =
            std::sin(sunAt(+1).hourAngle * kDegree) < std::sin(sunAt(-1).hourAngle * kDegree);
        EXPECT_EQ(MorningOnTheRight(geometry), rightIsMorning) << c.situation;
    }
}

// A plate of some thickness on a face drawn by projection: each half of the hour lines stands
// half the thickness beside the thin style's line, across the substyle, on its own side.
TEST(FamiliesCheck, AThickPlatesHalvesStandHalfItsThicknessAsideOnEveryFace) {
    const FaceCase cases[] = {
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"south face reclined 40 degrees at 45 N", true,
         [](auto& m) { m.EdLatitudUni = "45", m.EdReclinacion = "40"; }},
    };
    TDialFamilies families;
    families.styleThicknessMm = 8;
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        const DialDesign design = DialDesignOf(record, families, HourNumbering::PlusTwo);
        const DesignOnFace d = DrawDesignOnFace(design, WorkingValuesOf(record));
        const fullsize::MountingValues m =
            fullsize::ComputeFullSizeDial(design, WorkingValuesOf(record)).mounting;
        const double a = m.substyleAngleDeg * kDegree;
        const double ax = std::cos(a), ay = std::sin(a);  // across the substyle, to its right
        int checked = 0;
        double worst = 0;
        for (const Stroke& stroke : d.drawing.strokes) {
            if (stroke.kind != StrokeKind::HourLine || stroke.hour == 0) continue;
            for (const Segment& s : d.drawing.SegmentsOf(stroke)) {
                for (DrawingPoint p : {s.from, s.to}) {
                    FacePoint q{p.x * d.placement.mmPerUnit, p.y * d.placement.mmPerUnit};
                    const double side = (q.x - m.foot.x) * ax + (q.y - m.foot.y) * ay;
                    const double back = side >= 0 ? -4 : 4;  // half the thickness, back across
                    q = {q.x + back * ax, q.y + back * ay};
                    worst = std::max(worst, d.model.DistanceFromHourLine(q, 15 * stroke.hour));
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 20) << c.situation;
        EXPECT_LT(worst, 0.01) << c.situation << ": mm from the thin style's line";
    }
}

// The whole check of a dial with a thick plate: each half is read through the edge that casts
// it, and passes; read through the thin style's nodus alone, the halves are half the thickness
// off and fail.
TEST(FamiliesCheck, TheCheckReadsEachHalfThroughThePlatesEdgeOnEveryFace) {
    const FaceCase cases[] = {
        {"the original wall at 40 N, declining 25 W", false,
         [](auto& m) {
             m.EdLatitudUni = "40", m.EdDeclinacionUni = "25", m.WD = true, m.ED = false;
         }},
        {"horizontal dial at 52 N", true,
         [](auto& m) { m.EdLatitudUni = "52", m.EdReclinacion = "90"; }},
        {"polar face at 40 N", true,
         [](auto& m) { m.EdLatitudUni = "40", m.EdReclinacion = "50"; }},
        // Its style's foot lies millions of millimetres off the dial.
        {"horizontal dial at the equator", true,
         [](auto& m) { m.EdLatitudUni = "0", m.EdReclinacion = "90"; }},
        {"north-facing wall at 34 S", true, [](auto& m) { m.EdLatitudUni = "34", m.N = false; }},
        // Clock-hour curves that cross the substyle between two days: the cut lies on a chord.
        {"face at 52.73 S declining 111.7 W, reclined 50 degrees", true,
         [](auto& m) {
             m.EdLatitudUni = "52", m.EdLatitudDec = "73", m.N = false;
             m.EdDeclinacionUni = "111", m.EdDeclinacionDec = "7", m.WD = true, m.ED = false;
             m.EdReclinacion = "50";
         }},
    };
    TDialFamilies families;
    families.styleThicknessMm = 8;
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        DesignOnFace d = DrawDesignOnFace(DialDesignOf(record, families, HourNumbering::PlusTwo),
                                          WorkingValuesOf(record));
        EXPECT_DOUBLE_EQ(d.placement.styleThicknessMm, 8) << c.situation;
        const CheckReport r = CheckDrawing(d.model, d.clock, d.placement, d.drawing);
        EXPECT_TRUE(r.Passes()) << c.situation << ": " << CheckedLine(r);
        d.placement.styleThicknessMm = 0;
        const CheckReport thin = CheckDrawing(d.model, d.clock, d.placement, d.drawing);
        EXPECT_FALSE(thin.Passes()) << c.situation;
        EXPECT_GT(thin.worstMm, 3.9) << c.situation;
    }
}

// Every Italian and Babylonian line drawn carries its number once, also where the sun lights
// the face at neither solstice's end of it, or never sets or rises there on that day (polar
// day and night).
TEST(FamiliesCheck, EveryHorizonHourLineDrawnIsNumberedOnEveryFace) {
    const FaceCase cases[] = {
        {"the original wall at 80 N", false, [](auto& m) { m.EdLatitudUni = "80"; }},
        {"the original wall at 45 N, declining 30 E", false,
         [](auto& m) { m.EdLatitudUni = "45", m.EdDeclinacionUni = "30"; }},
        {"horizontal dial at 70 N", true,
         [](auto& m) { m.EdLatitudUni = "70", m.EdReclinacion = "90"; }},
        {"north-facing wall at 75 S", true, [](auto& m) { m.EdLatitudUni = "75", m.N = false; }},
    };
    TDialFamilies families;
    families.italianHours = families.babylonianHours = true;
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        const DesignOnFace d = DrawDesignOnFace(
            DialDesignOf(record, families, HourNumbering::PlusTwo), WorkingValuesOf(record));
        for (StrokeKind kind : {StrokeKind::ItalianHour, StrokeKind::BabylonianHour}) {
            std::multiset<std::string> drawn, numbered;
            std::set<int> hours;
            for (const Stroke& stroke : d.drawing.strokes)
                if (stroke.kind == kind && stroke.segmentCount > 0)
                    hours.insert(static_cast<int>(stroke.hour));
            for (int hour : hours) drawn.insert(std::to_string(hour));
            for (const DrawingLabel& label : d.drawing.labels)
                if (label.kind == kind) numbered.insert(label.text);
            EXPECT_FALSE(drawn.empty()) << c.situation;
            EXPECT_EQ(numbered, drawn)
                << c.situation << (kind == StrokeKind::ItalianHour ? ": Italian" : ": Babylonian");
        }
    }
}

// With a thick plate each Italian and Babylonian number and each date line's label moves with
// its line: it stands at an end of a piece of its own line, also where that end lies on an edge.
TEST(FamiliesCheck, AThickPlatesNumbersStayAtTheirLinesOnEveryFace) {
    const FaceCase cases[] = {
        {"horizontal dial at 45 N", true,
         [](auto& m) { m.EdLatitudUni = "45", m.EdReclinacion = "90"; }},
        {"horizontal dial at 34 S", true,
         [](auto& m) { m.EdLatitudUni = "34", m.N = false, m.EdReclinacion = "90"; }},
        {"the original wall at 40 N", false, [](auto& m) { m.EdLatitudUni = "40"; }},
    };
    TDialFamilies families;
    families.italianHours = families.babylonianHours = true;
    families.dates = SolsticeAndEquinoxDates();
    families.styleThicknessMm = 8;
    for (const FaceCase& c : cases) {
        const TDialData record = RecordOnFace(c);
        const DesignOnFace d = DrawDesignOnFace(
            DialDesignOf(record, families, HourNumbering::PlusTwo), WorkingValuesOf(record));
        int checked = 0;
        for (const DrawingLabel& label : d.drawing.labels) {
            const bool date = label.kind == StrokeKind::DateLine;
            if (!date && label.kind != StrokeKind::ItalianHour &&
                label.kind != StrokeKind::BabylonianHour)
                continue;
            double nearest = 1e300;
            for (const Stroke& stroke : d.drawing.strokes) {
                if (stroke.kind != label.kind ||
                    (!date && std::to_string(static_cast<int>(stroke.hour)) != label.text))
                    continue;
                for (const Segment& s : d.drawing.SegmentsOf(stroke))
                    for (DrawingPoint p : {s.from, s.to})
                        nearest = std::min(nearest, std::hypot(p.x - label.at.x, p.y - label.at.y));
            }
            EXPECT_LT(nearest * d.placement.mmPerUnit, 0.01)
                << c.situation << ": " << label.text << " at (" << label.at.x << ", " << label.at.y
                << ")";
            ++checked;
        }
        EXPECT_GT(checked, 10) << c.situation;
    }
}

// The horizon hours are numbered in the dial's numerals: Roman ones write XIII..XXIII and I..XI.
TEST(FamiliesCheck, HorizonHoursAreNumberedInTheDialsNumerals) {
    TDialFamilies families;
    families.italianHours = families.babylonianHours = true;
    families.numerals = Numerals::RomanIIII;
    const TDialData record =
        RecordOnFace({"the original wall at 40 N", false, [](auto& m) { m.EdLatitudUni = "40"; }});
    const DesignOnFace d = DrawDesignOnFace(DialDesignOf(record, families, HourNumbering::PlusTwo),
                                            WorkingValuesOf(record));
    int italian = 0, babylonian = 0;
    for (const DrawingLabel& label : d.drawing.labels) {
        if (label.kind != StrokeKind::ItalianHour && label.kind != StrokeKind::BabylonianHour)
            continue;
        EXPECT_EQ(label.text.find_first_not_of("IVX"), std::string::npos) << label.text;
        (label.kind == StrokeKind::ItalianHour ? italian : babylonian)++;
        if (label.text == "XIIII") {
            EXPECT_EQ(label.kind, StrokeKind::ItalianHour) << "fourteen hours, written IIII";
        }
    }
    EXPECT_GT(italian, 0);
    EXPECT_GT(babylonian, 0);
}

}  // namespace
}  // namespace meridia::verify
