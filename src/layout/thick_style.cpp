#include "layout/thick_style.h"

#include <cmath>
#include <utility>
#include <vector>

#include "layout/dial_drawing.h"
#include "output/output_primitives.h"

namespace meridia {

DrawingPoint AcrossTheSubstyle(double substyleAngle) {
    return {std::cos(substyleAngle), std::sin(substyleAngle)};
}

SubstyleLine OriginalSubstyleLine(const DialGeometry& geometry) {
    return {true, {geometry.frame.footX, 0}, AcrossTheSubstyle(geometry.wall.substyleAngle.value)};
}

void SplitAtTheSubstyle(const DialGeometry& geometry, DialDrawing& drawing) {
    SplitAtTheSubstyle(geometry, {geometry.frame.footX, 0},
                       AcrossTheSubstyle(geometry.wall.substyleAngle.value), drawing);
}

void SplitAtTheSubstyle(const DialGeometry& geometry, DrawingPoint foot, DrawingPoint across,
                        DialDrawing& drawing) {
    const double half = 0.5 * geometry.families.styleThicknessMm * geometry.unitsPerMm;
    if (!(half > 0) || !std::isfinite(half)) return;
    const Frame& frame = geometry.frame;
    // The line through its point nearest the dial's middle: a face nearly parallel to the style
    // has the foot far off (a horizontal dial at the equator, by millions of units), and the
    // tolerance below would take every line for one along the substyle.
    SubstyleLine line{true, foot, across};
    {
        const double cx = frame.width / 2, cy = frame.height / 2;
        const double off = line.SideOf({cx, cy});
        foot = line.foot = {cx - off * across.x, cy - off * across.y};
    }
    auto side = [&line](DrawingPoint p) { return line.SideOf(p); };
    auto moved = [&](DrawingPoint p, double sign) {
        return DrawingPoint{p.x + sign * half * across.x, p.y + sign * half * across.y};
    };
    // Within this of the substyle a line runs along it (a south wall is held as declining 1e-8).
    const double along =
        1e-6 * (frame.width + frame.height + std::fabs(foot.x) + std::fabs(foot.y));

    std::vector<Segment> segments;
    segments.reserve(drawing.segments.size() + drawing.segments.size() / 8);
    // A piece keeps the clipping it had: its end on the edge lies on a chord, moved or not.
    auto add = [&](DrawingPoint from, DrawingPoint to, double sign, bool clipped) {
        DrawingPoint a = moved(from, sign), b = moved(to, sign);
        const DrawingPoint a0 = a, b0 = b;
        ClipSegmentTo(frame.width, frame.height, a.x, a.y, b.x, b.y);
        if (a.x == 0 && a.y == 0 && b.x == 0 && b.y == 0) return;  // moved off the dial
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        if (mx < -along || mx > frame.width + along || my < -along || my > frame.height + along)
            return;
        // The clipping may turn the segment round: it keeps its direction.
        if (std::hypot(a.x - a0.x, a.y - a0.y) > std::hypot(b.x - a0.x, b.y - a0.y))
            std::swap(a, b);
        bool cut = a.x != a0.x || a.y != a0.y || b.x != b0.x || b.y != b0.y;
        segments.push_back({a, b, cut || clipped});
    };
    for (Stroke& stroke : drawing.strokes) {
        const std::size_t first = segments.size();
        const bool marks =
            stroke.kind == StrokeKind::SubstyleAxis || stroke.kind == StrokeKind::FootCross;
        for (const Segment& s : drawing.SegmentsOf(stroke)) {
            if (marks) {
                segments.push_back(s);
                continue;
            }
            if (s.clipped && s.from.x == 0 && s.from.y == 0 && s.to.x == 0 && s.to.y == 0)
                continue;  // lay wholly outside
            const double a = side(s.from), b = side(s.to);
            if (std::fabs(a) <= along && std::fabs(b) <= along) {
                add(s.from, s.to, -1, s.clipped);
                add(s.from, s.to, +1, s.clipped);
            } else if ((a < -along && b > along) || (a > along && b < -along)) {
                const double t = a / (a - b);
                const DrawingPoint c{s.from.x + t * (s.to.x - s.from.x),
                                     s.from.y + t * (s.to.y - s.from.y)};
                add(s.from, c, a > 0 ? 1 : -1, s.clipped);
                add(c, s.to, b > 0 ? 1 : -1, s.clipped);
            } else {
                add(s.from, s.to, a + b > 0 ? 1 : -1, s.clipped);
            }
        }
        stroke.firstSegment = first;
        stroke.segmentCount = segments.size() - first;
    }
    drawing.segments = std::move(segments);
    auto movedText = [&](DrawingPoint& at) {
        if (at.x == 0 || at.y == 0) return;  // a number of a piece clipped away
        at = moved(at, side(at) >= 0 ? 1 : -1);
    };
    for (HourNumber& number : drawing.numbers) movedText(number.at);
    for (DrawingLabel& label : drawing.labels) {
        if (label.kind == StrokeKind::Motto) continue;
        const bool ownLine =
            (label.kind == StrokeKind::ItalianHour || label.kind == StrokeKind::BabylonianHour ||
             label.kind == StrokeKind::DateLine) &&
            label.strokesBefore > 0 && drawing.strokes[label.strokesBefore - 1].kind == label.kind;
        if (!ownLine) {
            movedText(label.at);
            continue;
        }
        // A family's number or label stands at an end of its own line: it goes to where that
        // end is now, the line moved and cut to the frame again (on an edge, moved along it).
        const Stroke& owner = drawing.strokes[label.strokesBefore - 1];
        const DrawingPoint target = moved(label.at, side(label.at) >= 0 ? 1 : -1);
        double nearest = INFINITY;
        DrawingPoint at = target;
        for (const Stroke& stroke : drawing.strokes) {
            if (stroke.kind != owner.kind || stroke.hour != owner.hour ||
                stroke.monthPosition != owner.monthPosition)
                continue;
            for (const Segment& s : drawing.SegmentsOf(stroke)) {
                for (DrawingPoint p : {s.from, s.to}) {
                    const double d = std::hypot(p.x - target.x, p.y - target.y);
                    if (d < nearest) nearest = d, at = p;
                }
            }
        }
        label.at = at;
    }
}

}  // namespace meridia
