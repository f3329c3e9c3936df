#include "fullsize/full_size_dial.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "astro/dial_constants.h"
#include "document/dial_data.h"
#include "layout/dial_drawing.h"
#include "layout/face_dial.h"
#include "output/drawing_sink.h"
#include "output/hour_label.h"
#include "output/line_look.h"
#include "text/translate.h"

namespace meridia::fullsize {
namespace {

struct Look {
    Layer layer;
    double widthMm;
};

// Which layer a stroke goes to and its pen on paper; false for what the maker's sheet leaves
// out (the screen's substyle axis, from the centre of whichever date curve was last drawn:
// the sheet draws the whole substyle line from the foot instead).
bool LookOf(const Stroke& stroke, Look& look) {
    switch (stroke.kind) {
        case StrokeKind::SubstyleAxis:
            return false;
        case StrokeKind::FootCross:
            look = {Layer::Gnomon, kGnomonMarkMm};
            return true;
        case StrokeKind::MonthCurve:
            look = {Layer::DateCurves, kMonthCurveMm};
            return true;
        case StrokeKind::IntermediateCurve:
            look = {Layer::DateCurves, kIntermediateCurveMm};
            return true;
        case StrokeKind::HourLine:
            look = {Layer::HourLines,
                    std::trunc(stroke.hour) == stroke.hour ? kHourLineMm : kSubdivisionLineMm};
            return true;
        case StrokeKind::ClockHourCurve:
            look = {Layer::ClockHourCurves, kClockHourCurveMm};
            return true;
        case StrokeKind::ItalianHour:
            look = {Layer::ItalianHours, kHorizonHourLineMm};
            return true;
        case StrokeKind::BabylonianHour:
            look = {Layer::BabylonianHours, kHorizonHourLineMm};
            return true;
        case StrokeKind::DateLine:
            look = {Layer::DateLines, kDateLineMm};
            return true;
        case StrokeKind::Motto:
            look = {Layer::Motto, 0};
            return true;
        case StrokeKind::ZodiacSign:
            look = {Layer::Zodiac, 0};
            return true;
    }
    return false;
}

std::string NumberText(double hour, Numerals numerals) {
    if (hour <= 0) hour += 12;
    return HourNumberText(hour, numerals);
}

bool Collapsed(const Segment& s) {
    return s.clipped && s.from.x == 0 && s.from.y == 0 && s.to.x == 0 && s.to.y == 0;
}

void AddLine(FullSizeDrawing& d, Layer layer, double width, std::vector<PointMm> points,
             LineDash dash = LineDash::Solid, LineRole role = LineRole::Frame) {
    d.lines.push_back({layer, width, dash, std::move(points), role});
}

// A line of the drawing's stroke, with what the stroke is, in the width the user gave its
// family.
void AddStrokeLine(FullSizeDrawing& d, Layer layer, double width, std::vector<PointMm> points,
                   const Stroke& stroke) {
    PolylineMm line{layer, width, LineDash::Solid, std::move(points)};
    line.family = LookFamilyOf(stroke);
    if (line.family && LookOf(d.looks, *line.family).widthUm > 0)
        line.widthMm = LookOf(d.looks, *line.family).widthUm / 1000.0;
    switch (stroke.kind) {
        case StrokeKind::HourLine:
            line.role = LineRole::HourLine;
            line.hour = stroke.hour;
            break;
        case StrokeKind::MonthCurve:
        case StrokeKind::IntermediateCurve:
            line.role = LineRole::DateCurve;
            line.monthPosition = stroke.monthPosition;
            break;
        case StrokeKind::ClockHourCurve:
            line.role = LineRole::ClockHourCurve;
            line.hour = stroke.hour;
            line.halfYear = static_cast<int>(stroke.halfYear);
            break;
        case StrokeKind::FootCross:
        case StrokeKind::SubstyleAxis:
            line.role = LineRole::FootCross;
            break;
        case StrokeKind::ItalianHour:
            line.role = LineRole::ItalianHour;
            line.hour = stroke.hour;
            break;
        case StrokeKind::BabylonianHour:
            line.role = LineRole::BabylonianHour;
            line.hour = stroke.hour;
            break;
        case StrokeKind::DateLine:
            line.role = LineRole::DateLine;
            line.monthPosition = stroke.monthPosition;
            break;
        case StrokeKind::Motto:
        case StrokeKind::ZodiacSign:
            break;  // texts only
    }
    d.lines.push_back(std::move(line));
}

}  // namespace

double PresetWidthMm(LookFamily family) {
    switch (family) {
        case LookFamily::HourLines:
            return kHourLineMm;
        case LookFamily::HalfHours:
            return kSubdivisionLineMm;
        case LookFamily::DateCurves:
            return kMonthCurveMm;
        case LookFamily::IntermediateCurves:
            return kIntermediateCurveMm;
        case LookFamily::ClockHoursDecemberToJune:
        case LookFamily::ClockHoursJuneToDecember:
            return kClockHourCurveMm;
        case LookFamily::ItalianHours:
        case LookFamily::BabylonianHours:
            return kHorizonHourLineMm;
        case LookFamily::DateLines:
            return kDateLineMm;
        case LookFamily::Numbers:
        case LookFamily::Motto:
        case LookFamily::Zodiac:
            break;
    }
    return 0;
}

double HourNumberHeightMm(double heightMm) {
    return std::max(3.0, heightMm * 0.0175);
}

FullSizeSink::FullSizeSink(double mmPerUnit, const MountingValues& mounting)
    : mmPerUnit_(mmPerUnit), mounting_(mounting) {
    d_.widthMm = mounting.dialWidthMm;
    d_.heightMm = mounting.dialHeightMm;
    double w = d_.widthMm, h = d_.heightMm;
    AddLine(d_, Layer::Frame, kFrameMm, {{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}});
    numberHeight_ = HourNumberHeightMm(h);
}

PointMm FullSizeSink::Mm(DrawingPoint p) const {
    return PointMm{p.x * mmPerUnit_, p.y * mmPerUnit_};
}

void FullSizeSink::BeginStroke(const Stroke& stroke) {
    Look look{};
    drawn_ = LookOf(stroke, look);
    layer_ = look.layer;
    widthMm_ = look.widthMm;
    stroke_ = stroke;
    points_.clear();
}

void FullSizeSink::AddSegment(const Segment& s) {
    if (!drawn_ || Collapsed(s)) return;
    PointMm from = Mm(s.from), to = Mm(s.to);
    if (points_.empty() || !(points_.back() == from)) {
        if (points_.size() >= 2) AddStrokeLine(d_, layer_, widthMm_, std::move(points_), stroke_);
        points_ = {from};
    }
    points_.push_back(to);
}

void FullSizeSink::EndStroke(const Stroke&) {
    if (drawn_ && points_.size() >= 2)
        AddStrokeLine(d_, layer_, widthMm_, std::move(points_), stroke_);
    points_.clear();
}

void FullSizeSink::AddHourNumber(const HourNumber& n) {
    const bool onLine = n.outward.x != 0 || n.outward.y != 0;
    if (!onLine && (n.at.x == 0 || n.at.y == 0)) return;  // a piece clipped away
    if (!std::isfinite(n.at.x) || !std::isfinite(n.at.y)) return;
    PointMm at = Mm(n.at);
    LabelMm label{NumberText(n.hour, numerals_), at, numberHeight_ * numberScale_};
    if (onLine) {
        // On its line inside the end, at the first place clear of the other numbers.
        const RectMm size = LabelBox(label);
        for (int step = 0; step < kNumberSteps; ++step) {
            const BoxCorner c = NumberBoxOnLine(at.x, at.y, n.outward.x, n.outward.y, size.Width(),
                                                size.Height(), step, d_.widthMm, d_.heightMm);
            label.at = {c.x, c.y};
            if (placer_.Place(c.x, c.y, size.Width(), size.Height())) {
                numbers_.push_back(std::move(label));
                return;
            }
        }
        return;
    }
    if (IsOnTheFoot(at.x, at.y, mounting_.foot.x, numberHeight_ * numberScale_)) return;
    RectMm box = LabelBox(label);
    if (!placer_.Place(box.left, box.top, box.Width(), box.Height())) return;
    numbers_.push_back(std::move(label));
}

void FullSizeSink::AddLabel(const DrawingLabel& l) {
    if (!std::isfinite(l.at.x) || !std::isfinite(l.at.y)) return;
    Stroke stroke;
    stroke.kind = l.kind;
    Look look{};
    if (!LookOf(stroke, look)) return;
    PointMm at = Mm(l.at);
    if (l.centred) {
        // The motto, written whatever stands there, on the dial.
        LabelMm motto{l.text, at, numberHeight_, look.layer};
        double width = LabelBox(motto).Width();
        motto.at.x = std::max(0.0, std::min(at.x - width / 2, d_.widthMm - width));
        motto.at.y = std::max(0.0, std::min(at.y, d_.heightMm - numberHeight_));
        numbers_.push_back(std::move(motto));
        return;
    }
    if (IsOnTheFoot(at.x, at.y, mounting_.foot.x, numberHeight_)) return;
    LabelMm label{l.text, at, numberHeight_, look.layer};
    // A label at the edge where its line leaves stays on the dial.
    RectMm box = LabelBox(label);
    label.at.x = std::max(0.0, std::min(label.at.x, d_.widthMm - box.Width()));
    // Where another text stands there, a line or two above or below.
    const double y = std::max(0.0, std::min(label.at.y, d_.heightMm - box.Height()));
    for (double shift : kLabelShifts) {
        label.at.y = y + shift * box.Height();
        box = LabelBox(label);
        if (box.top < 0 || box.bottom > d_.heightMm) continue;
        if (!placer_.Place(box.left, box.top, box.Width(), box.Height())) continue;
        numbers_.push_back(std::move(label));
        return;
    }
}

FullSizeDrawing FullSizeSink::Finish() {
    FullSizeDrawing d = std::move(d_);
    const MountingValues& m = mounting_;
    double w = d.widthMm, h = d.heightMm;
    // The substyle line, from the foot to the edge of the dial, and the marks of the foot and
    // of the perpendicular foot.
    PointMm foot = m.foot;
    double a = m.substyleAngleDeg * 3.14159265358979323846 / 180;
    double reach = 2 * std::hypot(w, h);
    const PointMm from = m.substyleBothWays
                             ? PointMm{foot.x + reach * std::sin(a), foot.y - reach * std::cos(a)}
                             : foot;
    std::vector<PointMm> substyle{from,
                                  {foot.x - reach * std::sin(a), foot.y + reach * std::cos(a)}};
    if (m.hasSubstyle) {
        for (auto& piece : ClipPolyline(substyle, RectMm{0, 0, w, h}))
            AddLine(d, Layer::Gnomon, kGnomonMarkMm, std::move(piece), LineDash::DashDot,
                    LineRole::Substyle);
        // A thick plate's faces, half its thickness either side.
        if (m.styleThicknessMm > 0) {
            for (double side : {-0.5, 0.5}) {
                double dx = side * m.styleThicknessMm * std::cos(a);
                double dy = side * m.styleThicknessMm * std::sin(a);
                std::vector<PointMm> face{{substyle[0].x + dx, substyle[0].y + dy},
                                          {substyle[1].x + dx, substyle[1].y + dy}};
                for (auto& piece : ClipPolyline(face, RectMm{0, 0, w, h}))
                    AddLine(d, Layer::Gnomon, kGnomonMarkMm / 2, std::move(piece),
                            LineDash::DashDot, LineRole::Substyle);
            }
        }
    }
    auto circle = [&d](PointMm centre, double radius, LineRole role) {
        std::vector<PointMm> points;
        for (int i = 0; i <= 72; ++i) {
            double t = i * 3.14159265358979323846 / 36;
            points.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
        }
        AddLine(d, Layer::Gnomon, kGnomonMarkMm, std::move(points), LineDash::Solid, role);
    };
    double mark = std::clamp(h * 0.01, 4.0, 15.0);
    circle(foot, mark, LineRole::GnomonFoot);
    PointMm p = m.perpendicularFoot;
    AddLine(d, Layer::Gnomon, kGnomonMarkMm, {{p.x - mark, p.y}, {p.x + mark, p.y}},
            LineDash::Solid, LineRole::NodusFoot);
    AddLine(d, Layer::Gnomon, kGnomonMarkMm, {{p.x, p.y - mark}, {p.x, p.y + mark}},
            LineDash::Solid, LineRole::NodusFoot);
    circle(p, mark / 2, LineRole::NodusFoot);
    // Both feet dimensioned from the dial's top-left corner, beside their marks, on the side
    // where the text stays on the dial. The words say from which edges: the millimetre DXF's
    // own origin is the bottom-left corner.
    double dimension = std::max(4.0, 0.4 * HourNumberHeightMm(h));
    auto dimensioned = [&](const std::string& what, PointMm at, double gap) {
        std::string text =
            Translate("FullSizeTemplate", "%1: %2 from the left edge, %3 from the top edge");
        text = WithArgument(WithArgument(WithArgument(text, what), FormatMm(at.x)), FormatMm(at.y));
        LabelMm label{text, {at.x + gap, at.y + gap / 2}, dimension, Layer::Gnomon};
        double width = LabelBox(label).Width();
        if (label.at.x + width > w) label.at.x = std::max(0.0, at.x - gap - width);
        d.labels.push_back(std::move(label));
    };
    dimensioned(Translate("FullSizeTemplate", "gnomon foot"), foot, 1.5 * mark);
    dimensioned(Translate("FullSizeTemplate", "rod foot"), p, mark);
    for (LabelMm& label : numbers_) d.labels.push_back(std::move(label));
    numbers_.clear();
    return d;
}

FullSizeDrawing FullSizeDrawingFrom(const Drawing& drawing, double mmPerUnit,
                                    const MountingValues& mounting) {
    FullSizeSink sink(mmPerUnit, mounting);
    ReplayDrawing(drawing, sink);
    return sink.Finish();
}

namespace {

// A dial drawn by projection, at 1:1: the nodus placed as the drawing places it, in mm.
FullSizeDial ComputeFullSizeFace(const DialDesign& design, const WorkingValues& start) {
    FullSizeDial dial;
    MountingValues& m = dial.mounting;
    m.dialWidthMm = design.dialWidthCm * 10;
    m.dialHeightMm = design.dialHeightCm * 10;
    const double mmPerUnit = m.dialHeightMm / kFrameHeight;
    const DialGeometry geometry = GeometryOf(design, FullSizeFrameOf(design));
    const NodusPlacement nodus = NodusPlacementOf(geometry);
    if (!nodus.sunReachesFace || !(nodus.height > 0))
        throw FullSizeError("the sun never lights this face: there is nothing to make");
    auto mm = [&](DrawingPoint p) { return PointMm{p.x * mmPerUnit, p.y * mmPerUnit}; };
    m.perpendicularFoot = mm(nodus.foot);
    m.rodLengthMm = nodus.height * mmPerUnit;
    m.styleAngleDeg = nodus.styleHeightDeg;
    m.hasSubstyle = nodus.hasSubstyle;
    m.substyleBothWays = !nodus.hasStyleFoot;
    m.projected = true;
    m.styleThicknessMm = nodus.hasSubstyle ? design.families.styleThicknessMm : 0;
    if (nodus.hasSubstyle) {
        const DrawingPoint d = nodus.substyleDirection;
        m.substyleAngleDeg = std::atan2(-d.x, d.y) * 180 / 3.14159265358979323846;
        // Straight up is 180, whichever side of zero the direction's x happened to fall.
        if (m.substyleAngleDeg < -179.995) m.substyleAngleDeg += 360;
    }
    if (nodus.hasStyleFoot) {
        m.foot = mm(nodus.styleFoot);
        m.substyleLengthMm =
            std::hypot(m.perpendicularFoot.x - m.foot.x, m.perpendicularFoot.y - m.foot.y);
        m.gnomonLengthMm = std::hypot(m.substyleLengthMm, m.rodLengthMm);
    } else {
        // Parallel to the face: a rod or plate at the nodus's height over its foot.
        m.foot = m.perpendicularFoot;
        m.gnomonLengthMm = m.rodLengthMm;
    }
    DialDrawing drawing = ComputeDialDrawing(geometry, start, DrawingOrder::Dxf);
    dial.drawing = FullSizeDrawingFrom(drawing, mmPerUnit, m);
    return dial;
}

}  // namespace

Frame FullSizeFrameOf(const DialDesign& design) {
    const double widthMm = design.dialWidthCm * 10, heightMm = design.dialHeightCm * 10;
    const double mmPerUnit = heightMm / kFrameHeight;
    // The original wall's layout, or for a dial drawn by projection the bare rectangle: its
    // nodus is placed by the geometry itself.
    if (UsesOriginalLayout(design.wall, design.face))
        return FrameForRectangle(widthMm / mmPerUnit, kFrameHeight, design.wall.latitude.value);
    return Frame{widthMm / mmPerUnit, kFrameHeight, 0, 0};
}

FullSizeDial ComputeFullSizeDial(const TDialData& record, int hourNumberOffset,
                                 const TDialFamilies& families) {
    return ComputeFullSizeDial(DialDesignOf(record, families, HourNumberingOf(hourNumberOffset)),
                               WorkingValuesOf(record));
}

FullSizeDial ComputeFullSizeDial(const DialDesign& design, const WorkingValues& start) {
    FullSizeDial dial;
    double widthCm = design.dialWidthCm, heightCm = design.dialHeightCm;
    if (widthCm >= kMaxRealSizeCm || heightCm >= kMaxRealSizeCm) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "the dial is too large to make at 1:1 (%.15g cm wide, %.15g cm high): each "
                      "side must be under %.0f cm (%.0f km)",
                      widthCm, heightCm, kMaxRealSizeCm, kMaxRealSizeCm / 1e5);
        throw FullSizeError(text);
    }
    if (!(widthCm > 0 && heightCm > 0)) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "the dial has no real size to make (%g cm wide, %g cm high)", widthCm,
                      heightCm);
        throw FullSizeError(text);
    }
    if (!DrawsOriginalWall(design.wall, design.face)) return ComputeFullSizeFace(design, start);
    try {
        dial.mounting =
            ComputeMountingValues(widthCm, heightCm, design.wall.latitude.value,
                                  design.wall.styleAngle.value, design.wall.substyleAngle.value);
    } catch (const GnomonLengthError&) {
        throw FullSizeError("the dial has no gnomon length at this latitude");
    }
    if (!(design.wall.latitude.value > 0) || !std::isfinite(dial.mounting.gnomonLengthMm) ||
        !(dial.mounting.gnomonLengthMm > 0))
        throw FullSizeError("the document holds no computed dial");
    dial.mounting.styleThicknessMm = design.families.styleThicknessMm;
    double heightMm = dial.mounting.dialHeightMm, widthMm = dial.mounting.dialWidthMm;
    double mmPerUnit = heightMm / kFrameHeight;
    const Frame frame =
        FrameForRectangle(widthMm / mmPerUnit, kFrameHeight, design.wall.latitude.value);
    DialDrawing drawing = ComputeDialDrawing(GeometryOf(design, frame), start, DrawingOrder::Dxf);
    dial.drawing = FullSizeDrawingFrom(drawing, mmPerUnit, dial.mounting);
    return dial;
}

}  // namespace meridia::fullsize
