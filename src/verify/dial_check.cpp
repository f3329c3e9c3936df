#include "verify/dial_check.h"

#include "layout/face_dial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fullsize/full_size_dial.h"
#include "fullsize/gnomon_plate.h"
#include "layout/dial_drawing.h"
#include "text/translate.h"

namespace meridia::verify {
namespace {

constexpr double kRadPerDeg = 3.141592653589793 / 180;
constexpr int kFirstDay = -6;  // the solar models' days
constexpr int kLastDay = 365;

// The sun of each day of the model, worked out once for all the strokes.
struct YearOfSun {
    explicit YearOfSun(const SolarModel& sun) {
        for (int d = kFirstDay; d <= kLastDay; ++d) {
            declination.push_back(sun.Declination(d));
            equation.push_back(sun.EquationOfTime(d));
        }
    }
    std::vector<double> declination;  // degrees, index day - kFirstDay
    std::vector<double> equation;     // minutes
};

FacePoint Mm(DrawingPoint p, double mmPerUnit) {
    return {p.x * mmPerUnit, p.y * mmPerUnit};
}

double Distance(FacePoint a, FacePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The signed distance of `at` (mm) from the plate's substyle line, positive on its right half.
double SideOfThePlate(const DrawingOnFace& placement, FacePoint at) {
    const FacePoint &foot = placement.substyleFoot, &a = placement.across;
    return (at.x - foot.x) * a.x + (at.y - foot.y) * a.y;
}

bool OnFrameEdge(DrawingPoint p, double width, double height) {
    const double e = 1e-9 * std::max(width, height);
    return std::fabs(p.x) < e || std::fabs(p.y) < e || std::fabs(p.x - width) < e ||
           std::fabs(p.y - height) < e;
}

class Checker {
  public:
    Checker(const ShadowModel& model, const DialClock& clock, const DrawingOnFace& placement,
            const Drawing& drawing)
        : model_(model),
          clock_(clock),
          placement_(placement),
          drawing_(drawing),
          year_(*clock.sun) {
        width_ = placement.width;
        height_ = placement.height;
        if (width_ > 0 && height_ > 0) return;
        // Without a rectangle given, the extent of the points stands for it.
        for (const Segment& s : drawing.segments) {
            if (Collapsed(s)) continue;
            for (DrawingPoint p : {s.from, s.to}) {
                width_ = std::max(width_, p.x);
                height_ = std::max(height_, p.y);
            }
        }
    }

    CheckReport Run() {
        for (const Stroke& stroke : drawing_.strokes) {
            switch (stroke.kind) {
                case StrokeKind::HourLine:
                    HourLine(stroke);
                    break;
                case StrokeKind::MonthCurve:
                case StrokeKind::IntermediateCurve:
                    DateCurve(stroke);
                    break;
                case StrokeKind::ClockHourCurve:
                    ClockHourCurve(stroke);
                    break;
                default:
                    break;
            }
        }
        for (const HourNumber& number : drawing_.numbers) Number(number);
        // A line drawn in pieces, a curve in halves: each is named once.
        auto& unlit = report_.neverSunlit;
        auto same = [](const UnlitStroke& a, const UnlitStroke& b) {
            return a.kind == b.kind && a.hour == b.hour && a.monthPosition == b.monthPosition;
        };
        std::vector<UnlitStroke> once;
        for (const UnlitStroke& s : unlit) {
            if (std::none_of(once.begin(), once.end(),
                             [&](const UnlitStroke& o) { return same(o, s); }))
                once.push_back(s);
        }
        unlit = once;
        return report_;
    }

  private:
    static bool Collapsed(const Segment& s) {
        return s.clipped && s.from.x == 0 && s.from.y == 0 && s.to.x == 0 && s.to.y == 0;
    }

    // The points of a stroke that stand on it: a straight line's every end; a curve's points
    // but the ends that clipping moved onto the edge (they lie on a chord: at either end of a
    // segment once a thick plate's half has been moved and cut again).
    template <typename Visit>
    void EachPoint(const Stroke& stroke, bool straight, Visit visit) {
        for (const Segment& s : drawing_.SegmentsOf(stroke)) {
            if (Collapsed(s)) continue;
            auto onChord = [&](DrawingPoint p) {
                return !straight &&
                       ((s.clipped && OnFrameEdge(p, width_, height_)) || AtThePlatesCut(p));
            };
            if (!onChord(s.from)) visit(s.from);
            if (!onChord(s.to)) visit(s.to);
        }
    }

    // Where a thick plate's split cut a segment at the substyle (a point of the chord, moved
    // half the thickness aside with its half).
    bool AtThePlatesCut(DrawingPoint p) const {
        const double half = placement_.styleThicknessMm / 2;
        if (!(half > 0)) return false;
        return std::fabs(std::fabs(SideOfThePlate(placement_, OnFace(p))) - half) <
               1e-9 * (width_ + height_) * placement_.mmPerUnit;
    }

    // A vertex on the face, mm, and where the model's nodus casts what the plate's edge casts
    // there: a plate's edge stands half the thickness across the substyle from the nodus, and
    // a shadow moves with what casts it (a move parallel to the face).
    FacePoint OnFace(DrawingPoint p) const { return Mm(p, placement_.mmPerUnit); }
    FacePoint FromTheNodus(FacePoint at) const { return ThroughThePlatesEdge(placement_, at); }

    // A vertex as the report names it: y up from the frame's bottom edge, as the millimetre
    // DXF and the geometry data give it (the drawing's own y runs down from the top).
    FacePoint Reported(FacePoint at) const { return {at.x, height_ * placement_.mmPerUnit - at.y}; }

    void Record(WorstError& worst, CheckedKind kind, double value, double mm, const Stroke* stroke,
                double hour, FacePoint at) {
        ++worst.vertices;
        if (!(value <= worst.value)) {  // a value that is not a number counts as the worst
            worst.value = std::isfinite(value) ? value : HUGE_VAL;
            worst.hour = hour;
            worst.monthPosition = stroke ? stroke->monthPosition : 0;
            worst.at = Reported(at);
        }
        worst.mm = std::max(worst.mm, mm);
        if (!(mm <= report_.worstMm)) {
            report_.worstMm = std::isfinite(mm) ? mm : HUGE_VAL;
            report_.worstMmKind = kind;
            report_.worstMmAt = Reported(at);
        }
    }

    void HourLine(const Stroke& stroke) {
        ++report_.hourLines.strokes;
        const double hourAngle = 15 * stroke.hour;
        EachPoint(stroke, true, [&](DrawingPoint p) {
            const FacePoint drawn = OnFace(p), at = FromTheNodus(drawn);
            double error = std::fabs(HourAngleDifference(model_.SunFor(at).hourAngle, hourAngle));
            Record(report_.hourLines, CheckedKind::HourLine, error,
                   model_.DistanceFromHourLine(at, hourAngle), &stroke, stroke.hour, drawn);
        });
        // A solar hour line is lit on some day of the year, or never.
        bool lit = false;
        for (double delta : year_.declination) lit = lit || model_.Sunlit({hourAngle, delta});
        if (!lit && stroke.segmentCount > 0)
            report_.neverSunlit.push_back({CheckedKind::HourLine, stroke.hour, 0});
    }

    void Number(const HourNumber& number) {
        if (number.at.x == 0 || number.at.y == 0) return;  // its piece was clipped away
        ++report_.hourNumbers.strokes;
        const double hour = number.hour - placement_.hourNumberOffset;
        const FacePoint drawn = OnFace(number.at), at = FromTheNodus(drawn);
        double error = std::fabs(HourAngleDifference(model_.SunFor(at).hourAngle, 15 * hour));
        Record(report_.hourNumbers, CheckedKind::HourNumber, error,
               model_.DistanceFromHourLine(at, 15 * hour), nullptr, hour, drawn);
    }

    void DateCurve(const Stroke& stroke) {
        ++report_.dateCurves.strokes;
        const double delta = clock_.sun->MonthDeclination(stroke.monthPosition);
        bool lit = false;
        EachPoint(stroke, false, [&](DrawingPoint p) {
            const FacePoint drawn = OnFace(p), at = FromTheNodus(drawn);
            SunPlace sun = model_.SunFor(at);
            lit = lit || model_.Sunlit(sun);
            // On the face: from the true point of the same hour angle on that declination.
            auto truth = model_.Shadow({sun.hourAngle, delta});
            double mm = truth ? Distance(*truth, at) : HUGE_VAL;
            Record(report_.dateCurves, CheckedKind::DateCurve, std::fabs(sun.declination - delta),
                   mm, &stroke, 0, drawn);
        });
        if (!lit && stroke.segmentCount > 0)
            report_.neverSunlit.push_back({CheckedKind::DateCurve, 0, stroke.monthPosition});
    }

    void ClockHourCurve(const Stroke& stroke) {
        ++report_.clockHourCurves.strokes;
        // The true curve: the shadow at the stroke's clock hour on every day of the model. A
        // vertex is measured from its nearest point, where its sun's hour angle is compared
        // with the true one: the day of a declination alone is ill-defined near a solstice.
        struct TruePoint {
            FacePoint at;
            double hourAngle = 0;
            bool valid = false;
        };
        auto truePoint = [&](std::size_t i, double f) {
            double e = year_.equation[i], delta = year_.declination[i];
            if (f > 0) {
                e += f * (year_.equation[i + 1] - e);
                delta += f * (year_.declination[i + 1] - delta);
            }
            double hourAngle = clock_.HourAngle(stroke.hour, e);
            auto p = model_.Shadow({hourAngle, delta});
            return TruePoint{p.value_or(FacePoint{}), hourAngle, p.has_value()};
        };
        // Between two days the model's values are taken as straight, in steps short enough
        // that the curve's chords stay within a few hundredths of a millimetre.
        std::vector<TruePoint> curve;
        std::vector<std::size_t> dayStarts;  // where each day's piece of `curve` starts
        std::vector<double> dayArcs;         // and its length, mm
        for (std::size_t i = 0; i < year_.declination.size(); ++i) {
            TruePoint day = truePoint(i, 0);
            if (!curve.empty() && day.valid && curve.back().valid) {
                int steps = std::clamp(
                    static_cast<int>(std::ceil(Distance(curve.back().at, day.at) / 0.5)), 1, 512);
                for (int k = 1; k < steps; ++k)
                    curve.push_back(truePoint(i - 1, static_cast<double>(k) / steps));
            }
            dayStarts.push_back(curve.size());
            curve.push_back(day);
        }
        for (std::size_t d = 0; d + 1 < dayStarts.size(); ++d) {
            double arc = 0;
            for (std::size_t i = dayStarts[d]; i < dayStarts[d + 1]; ++i) {
                if (curve[i].valid && curve[i + 1].valid)
                    arc += Distance(curve[i].at, curve[i + 1].at);
            }
            dayArcs.push_back(arc);
        }
        bool lit = false;
        EachPoint(stroke, false, [&](DrawingPoint p) {
            const FacePoint drawn = OnFace(p), at = FromTheNodus(drawn);
            SunPlace sun = model_.SunFor(at);
            lit = lit || model_.Sunlit(sun);
            double bestMm = HUGE_VAL, bestHourAngle = 0;
            for (std::size_t d = 0; d + 1 < dayStarts.size(); ++d) {
                const TruePoint &first = curve[dayStarts[d]], &last = curve[dayStarts[d + 1]];
                // No point of a day's piece is nearer than its ends less its length.
                if (first.valid && last.valid &&
                    std::min(Distance(at, first.at), Distance(at, last.at)) - dayArcs[d] > bestMm)
                    continue;
                for (std::size_t i = dayStarts[d]; i < dayStarts[d + 1]; ++i) {
                    const TruePoint &a = curve[i], &b = curve[i + 1];
                    if (!a.valid || !b.valid) continue;
                    double dx = b.at.x - a.at.x, dy = b.at.y - a.at.y;
                    double length2 = dx * dx + dy * dy;
                    double f =
                        length2 > 0 ? ((at.x - a.at.x) * dx + (at.y - a.at.y) * dy) / length2 : 0;
                    f = std::clamp(f, 0.0, 1.0);
                    double mm = Distance(at, {a.at.x + f * dx, a.at.y + f * dy});
                    if (mm < bestMm) {
                        bestMm = mm;
                        bestHourAngle = a.hourAngle + f * (b.hourAngle - a.hourAngle);
                    }
                }
            }
            double minutes = std::isfinite(bestMm)
                                 ? std::fabs(HourAngleDifference(sun.hourAngle, bestHourAngle)) * 4
                                 : HUGE_VAL;
            Record(report_.clockHourCurves, CheckedKind::ClockHourCurve, minutes, bestMm, &stroke,
                   stroke.hour, drawn);
        });
        if (!lit && stroke.segmentCount > 0)
            report_.neverSunlit.push_back({CheckedKind::ClockHourCurve, stroke.hour, 0});
    }

    const ShadowModel& model_;
    const DialClock& clock_;
    const DrawingOnFace& placement_;
    const Drawing& drawing_;
    YearOfSun year_;
    double width_ = 0, height_ = 0;
    CheckReport report_;
};

}  // namespace

const char* CheckedKindName(CheckedKind kind) {
    switch (kind) {
        case CheckedKind::HourLine:
            return Translatable("Check", "hour line");
        case CheckedKind::HourNumber:
            return Translatable("Check", "hour number");
        case CheckedKind::DateCurve:
            return Translatable("Check", "date curve");
        case CheckedKind::ClockHourCurve:
            return Translatable("Check", "clock-hour curve");
    }
    return "";
}

bool CheckReport::Passes(const CheckTolerances& t) const {
    return hourLines.value <= t.hourLineDeg && hourNumbers.value <= t.hourLineDeg &&
           dateCurves.value <= t.dateCurveDeg && clockHourCurves.value <= t.clockHourCurveMin &&
           worstMm <= t.worstMm;
}

CheckReport CheckDrawing(const ShadowModel& model, const DialClock& clock,
                         const DrawingOnFace& placement, const Drawing& drawing) {
    return Checker(model, clock, placement, drawing).Run();
}

ShadowModel ShadowModelOf(const DialWall& wall, double footXmm, double gnomonLengthMm) {
    DialFace face;
    face.latitude = wall.latitude.value / kRadPerDeg;
    face.facingAzimuth = 180 - wall.declination.value / kRadPerDeg;
    face.reclination = 0;
    // The style points to the pole on the face's side; the nodus is its tip.
    ShadowModel unit(face, {{footXmm, 0}, 0});
    Vec3 pole = {0, std::cos(wall.latitude.value), std::sin(wall.latitude.value)};
    if (Dot(pole, unit.Normal()) < 0) pole = -1.0 * pole;
    Vec3 tip = gnomonLengthMm * pole;
    // The tip in face coordinates: across, down and out of the face from the foot.
    const double az = face.facingAzimuth * kRadPerDeg;
    Vec3 right = {-std::cos(az), std::sin(az), 0};
    Vec3 down = Cross(right, unit.Normal());
    return ShadowModel(face,
                       {{footXmm + Dot(tip, right), Dot(tip, down)}, Dot(tip, unit.Normal())});
}

FacePoint ThroughThePlatesEdge(const DrawingOnFace& placement, FacePoint at) {
    const double half = placement.styleThicknessMm / 2;
    if (!(half > 0)) return at;
    const double move = SideOfThePlate(placement, at) >= 0 ? half : -half;
    return {at.x - move * placement.across.x, at.y - move * placement.across.y};
}

DialClock DialClockOf(const DialDesign& design) {
    return {design.sun, design.wall.longitude.value, design.hourAngleOffsetDegrees};
}

DesignOnFace DrawDesignOnFace(const DialDesign& design, const WorkingValues& start) {
    fullsize::FullSizeDial dial = fullsize::ComputeFullSizeDial(design, start);
    const fullsize::MountingValues& m = dial.mounting;
    const double mmPerUnit = m.dialHeightMm / fullsize::kFrameHeight;
    const bool original = DrawsOriginalWall(design.wall, design.face);
    // The frame the full-size outputs draw in.
    const Frame frame = fullsize::FullSizeFrameOf(design);
    const DialGeometry geometry = GeometryOf(design, frame);
    DialDrawing drawing = ComputeDialDrawing(geometry, start, DrawingOrder::Dxf);
    // The face from the design's plane, and the nodus where the mounting values put it: what
    // the maker builds.
    DialFace face;
    if (original) {
        face = ShadowModelOf(design.wall, m.foot.x, m.gnomonLengthMm).face();
    } else {
        const FaceOrientation o = FaceOrientationOf(design.wall, design.face);
        face = {o.latitudeDeg, o.facingAzimuthDeg, o.reclinationDeg};
    }
    ShadowModel model(face, {{m.perpendicularFoot.x, m.perpendicularFoot.y}, m.rodLengthMm});
    DrawingOnFace placement;
    placement.mmPerUnit = mmPerUnit;
    placement.hourNumberOffset = design.options.hourNumberOffset;
    placement.width = frame.width;
    placement.height = frame.height;
    // The plate the drawing was split for, on the line it was split along.
    const SubstyleLine line = SubstyleLineOf(geometry);
    if (line.exists && design.families.styleThicknessMm > 0) {
        placement.styleThicknessMm = design.families.styleThicknessMm;
        placement.substyleFoot = Mm(line.foot, mmPerUnit);
        placement.across = {line.across.x, line.across.y};
    }
    return {model, DialClockOf(design), placement, static_cast<Drawing&&>(drawing),
            FacePoint{m.foot.x, m.foot.y}};
}

CheckReport CheckDesign(const DialDesign& design, const WorkingValues& start) {
    DesignOnFace d = DrawDesignOnFace(design, start);
    return CheckDrawing(d.model, d.clock, d.placement, d.drawing);
}

std::string CheckedLine(const CheckReport& r) {
    auto fixed = [](double value, int decimals) {
        char text[48];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        return std::string(text);
    };
    std::string line = Translate("Check",
                                 "Checked: hour lines %1\u00b0, date curves %2\u00b0, clock-hour "
                                 "curves %3 min, worst %4 mm");
    line = WithArgument(line, fixed(std::max(r.hourLines.value, r.hourNumbers.value), 4));
    line = WithArgument(line, fixed(r.dateCurves.value, 3));
    line = WithArgument(line, fixed(r.clockHourCurves.value, 2));
    return WithArgument(line, fixed(r.worstMm, 2));
}

}  // namespace meridia::verify
