/*
 * Describes and cuts up a drawing already laid out in millimetres: the names and list of its
 * layers, how far it reaches, and which parts of a line fall inside a rectangle. No function here
 * changes the drawing or keeps state between calls. Bounds takes the size of a text from LabelBox,
 * so the two agree. ClipPolyline and PolylineTouches share one segment clipper and count the
 * rectangle's edges as inside.
 */
#include "fullsize/full_size_drawing.h"

#include <algorithm>
#include <iterator>

namespace meridia::fullsize {

const char* LayerName(Layer layer) {
    switch (layer) {
        case Layer::Frame:
            return "frame";
        case Layer::HourLines:
            return "hour-lines";
        case Layer::HourLabels:
            return "hour-labels";
        case Layer::DateCurves:
            return "date-curves";
        case Layer::ClockHourCurves:
            return "clock-hour-curves";
        case Layer::Gnomon:
            return "gnomon";
        case Layer::ItalianHours:
            return "italian-hours";
        case Layer::BabylonianHours:
            return "babylonian-hours";
        case Layer::DateLines:
            return "date-lines";
        case Layer::Motto:
            return "motto";
        case Layer::Zodiac:
            return "zodiac";
    }
    // Reached only by a value outside the enumerators; the caller still gets a string, not a null
    // pointer.
    return "0";
}

std::optional<LookFamily> TextFamilyOfLayer(Layer layer) {
    switch (layer) {
        case Layer::HourLabels:
            return LookFamily::Numbers;
        case Layer::ItalianHours:
            return LookFamily::ItalianHours;
        case Layer::BabylonianHours:
            return LookFamily::BabylonianHours;
        case Layer::DateLines:
            return LookFamily::DateLines;
        case Layer::Motto:
            return LookFamily::Motto;
        case Layer::Zodiac:
            return LookFamily::Zodiac;
        default:
            return std::nullopt;
    }
}

// The colour scheme does not count: another ColourScheme with default looks and no font still
// gives false.
bool HasOwnLooks(const FullSizeDrawing& drawing) {
    return !drawing.textFont.empty() || drawing.looks != FamilyLooks{};
}

std::vector<Layer> LayersOf(const FullSizeDrawing& drawing) {
    std::vector<Layer> layers(std::begin(kAllLayers), std::end(kAllLayers));
    // Labels alone are enough to bring a layer in, and the order is that of kFamilyLayers, not of
    // the lines.
    for (Layer layer : kFamilyLayers) {
        bool used = std::any_of(drawing.lines.begin(), drawing.lines.end(),
                                [layer](const PolylineMm& l) { return l.layer == layer; }) ||
                    std::any_of(drawing.labels.begin(), drawing.labels.end(),
                                [layer](const LabelMm& l) { return l.layer == layer; });
        if (used) layers.push_back(layer);
    }
    return layers;
}

RectMm LabelBox(const LabelMm& label) {
    double width = 0.6 * label.heightMm * static_cast<double>(label.text.size());
    return {label.at.x, label.at.y, label.at.x + width, label.at.y + label.heightMm};
}

RectMm FullSizeDrawing::Bounds() const {
    // The dial's rectangle is the least the box can be; a point at y = -40 moves its top to -40.
    RectMm box{0, 0, widthMm, heightMm};
    auto add = [&box](PointMm p) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    };
    for (const auto& line : lines)
        for (PointMm p : line.points) add(p);
    for (const auto& label : labels) {
        RectMm b = LabelBox(label);
        add({b.left, b.top});
        add({b.right, b.bottom});
    }
    return box;
}

namespace {

// Liang-Barsky: trims the segment a-b to the rectangle; false when nothing is left.
bool ClipSegmentToRect(PointMm& a, PointMm& b, const RectMm& r) {
    double t0 = 0, t1 = 1;
    double dx = b.x - a.x, dy = b.y - a.y;
    // A point at fraction t of the segment is inside edge i when p[i] * t <= q[i]. A negative p
    // enters across that edge and raises t0, a positive one leaves and lowers t1. From (-10, 5) to
    // (10, 5) in a rectangle starting at x = 0, the left edge gives -10 / -20 = 0.5, so the kept
    // part starts at (0, 5).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;  // parallel to this edge and outside it
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    // Both ends are worked out before a or b is overwritten, since each needs the original a.
    PointMm start{a.x + t0 * dx, a.y + t0 * dy};
    PointMm end{a.x + t1 * dx, a.y + t1 * dy};
    // The ends that lie inside keep their exact values.
    if (t0 == 0) start = a;
    if (t1 == 1) end = b;
    a = start;
    b = end;
    return true;
}

}  // namespace

std::vector<std::vector<PointMm>> ClipPolyline(const std::vector<PointMm>& line,
                                               const RectMm& rect) {
    std::vector<std::vector<PointMm>> pieces;
    if (line.size() == 1) {
        if (rect.Contains(line[0])) pieces.push_back(line);
        return pieces;
    }
    std::vector<PointMm> current;
    for (std::size_t i = 1; i < line.size(); ++i) {
        PointMm a = line[i - 1], b = line[i];
        bool whole = rect.Contains(a) && rect.Contains(b);
        if (!whole && !ClipSegmentToRect(a, b, rect)) {
            if (!current.empty()) pieces.push_back(std::move(current));
            current.clear();
            continue;
        }
        // A piece goes on only while the segment starts exactly at its last point; an exact
        // comparison works because the clipper leaves untrimmed ends unchanged. With x from 0 to
        // 10, the line (-5, 5), (5, 5), (15, 5) gives the single piece (0, 5), (5, 5), (10, 5).
        if (current.empty() || !(current.back() == a)) {
            if (!current.empty()) pieces.push_back(std::move(current));
            current = {a};
        }
        current.push_back(b);
        if (!(b == line[i])) {  // left the rectangle here
            // The moved-from vector has no guaranteed content, so it is cleared before it is used
            // again.
            pieces.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) pieces.push_back(std::move(current));
    return pieces;
}

bool PolylineTouches(const std::vector<PointMm>& line, const RectMm& rect) {
    if (line.size() == 1) return rect.Contains(line[0]);
    for (std::size_t i = 1; i < line.size(); ++i) {
        // Copies, because the clipper trims its arguments in place.
        PointMm a = line[i - 1], b = line[i];
        if (ClipSegmentToRect(a, b, rect)) return true;
    }
    return false;
}

}  // namespace meridia::fullsize
