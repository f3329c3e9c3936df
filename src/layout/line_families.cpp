#include "layout/line_families.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "astro/horizon_hours.h"
#include "layout/date_curves.h"
#include "layout/dial_drawing.h"
#include "layout/face_dial.h"
#include "layout/shadow_face.h"
#include "output/hour_label.h"

namespace meridia {
namespace {

// Declinations tried between the solstices, and halvings at each end of a lit stretch.
constexpr int kSteps = 180;
constexpr int kHalvings = 40;

// Cuts the segment a-b to the frame, keeping a the end it was; false when nothing of it lies
// inside.
bool ClipToFrame(const Frame& frame, DrawingPoint& a, DrawingPoint& b) {
    const DrawingPoint a0 = a;
    ClipSegmentTo(frame.width, frame.height, a.x, a.y, b.x, b.y);
    if (std::hypot(a.x - a0.x, a.y - a0.y) > std::hypot(b.x - a0.x, b.y - a0.y)) std::swap(a, b);
    const double slack = 1e-6 * (frame.width + frame.height);
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    bool inside =
        mx >= -slack && mx <= frame.width + slack && my >= -slack && my <= frame.height + slack;
    bool collapsed = a.x == 0 && a.y == 0 && b.x == 0 && b.y == 0;
    return inside && !collapsed;
}

}  // namespace

// The face the families are drawn on, and its latitude (radians, north positive): the original
// wall's, or a face drawn by projection with the nodus where its layout places it.
ShadowFace FamiliesFace(const DialGeometry& g, double& phi) {
    if (DrawsOriginalWall(g)) {
        phi = g.wall.latitude.value;
        return FaceOfWall(g.wall, g.frame);
    }
    const FaceOrientation o = FaceOrientationOf(g.wall, g.face);
    const FaceAxes axes = FaceAxesOf(o);
    const NodusPlacement nodus = NodusPlacementOf(g);
    phi = DegToRad(o.latitudeDeg);
    auto v = [](const Enu& e) { return Vector3{e.east, e.north, e.up}; };
    ShadowFace face;
    face.right = v(axes.right);
    face.down = {-axes.up.east, -axes.up.north, -axes.up.up};
    face.normal = v(axes.normal);
    // Drawing point (0, 0) at the origin of space.
    auto at = [&](double x, double y, double h) {
        return Vector3{x * face.right.e + y * face.down.e + h * face.normal.e,
                       x * face.right.n + y * face.down.n + h * face.normal.n,
                       x * face.right.u + y * face.down.u + h * face.normal.u};
    };
    face.nodus = at(nodus.foot.x, nodus.foot.y, nodus.height);
    return face;
}

void ComputeHorizonHours(const DialGeometry& geometry, StrokeKind family, DialDrawing& drawing) {
    const bool italian = family == StrokeKind::ItalianHour;
    double phi = 0;
    const ShadowFace face = FamiliesFace(geometry, phi);
    double lo = DegToRad(geometry.sun->MonthDeclination(10));
    double hi = DegToRad(geometry.sun->MonthDeclination(4));
    if (lo > hi) std::swap(lo, hi);
    // Points this far out are the sun grazing the face or the horizon: the line is known by
    // then, and nothing so far could be drawn.
    const double far = 1000 * (geometry.frame.width + geometry.frame.height + 1);
    // The summer end is the one of the latitude's hemisphere.
    const bool numberAtHigh = italian == (phi >= 0);

    for (int hour = italian ? 13 : 1; hour <= (italian ? 23 : 11); ++hour) {
        auto shadow = [&](double delta) -> std::optional<DrawingPoint> {
            std::optional<double> h = italian ? ItalianHourAngle(phi, delta, hour)
                                              : BabylonianHourAngle(phi, delta, hour);
            if (!h) return std::nullopt;
            std::optional<DrawingPoint> p = NodusShadow(face, SunDirection(phi, delta, *h));
            if (!p || std::fabs(p->x) > far || std::fabs(p->y) > far) return std::nullopt;
            return p;
        };
        // The last declination with a shadow between one with a shadow and one without.
        auto edge = [&](double lit, double unlit) {
            for (int i = 0; i < kHalvings; ++i) {
                double middle = (lit + unlit) / 2;
                (shadow(middle) ? lit : unlit) = middle;
            }
            return lit;
        };
        // The number goes at the drawn end nearest its solstice (above): the solstice's own
        // where the line reaches it lit, else the end of the stretch that comes nearest (the
        // face unlit there, or days without sunset or sunrise).
        std::optional<DrawingPoint> numberAt;
        double numberDelta = 0;
        auto stretch = [&](double from, double to) {
            std::optional<DrawingPoint> a = shadow(from), b = shadow(to);
            if (!a || !b) return;
            DrawingPoint p = *a, q = *b;
            if (!ClipToFrame(geometry.frame, p, q)) return;
            drawing.BeginStroke(family, hour);
            drawing.AddSegment(p, q, true);
            const double end = numberAtHigh ? to : from;
            if (!numberAt || (numberAtHigh ? end > numberDelta : end < numberDelta)) {
                numberAt = numberAtHigh ? q : p;
                numberDelta = end;
            }
        };
        std::optional<double> start;
        double previous = lo;
        for (int i = 0; i <= kSteps; ++i) {
            double delta = i == kSteps ? hi : lo + (hi - lo) * i / kSteps;
            bool lit = shadow(delta).has_value();
            if (lit && !start) start = i == 0 ? delta : edge(delta, previous);
            if (!lit && start) {
                stretch(*start, edge(previous, delta));
                start.reset();
            }
            previous = delta;
        }
        if (start) stretch(*start, hi);
        if (numberAt)
            drawing.AddLabel(family, HourNumberText(hour, geometry.families.numerals), *numberAt);
    }
}

double OwnDateDeclination(const DialGeometry& geometry, double day) {
    double whole = std::floor(day);
    int d = static_cast<int>(whole);
    if (day == whole) return geometry.sun->Declination(d);
    return (geometry.sun->Declination(d) + geometry.sun->Declination(d + 1)) / 2;
}

bool MorningOnTheRight(const DialGeometry& geometry) {
    const SubstyleLine line = SubstyleLineOf(geometry);
    if (!line.exists) return false;
    double phi = 0;
    const ShadowFace face = FamiliesFace(geometry, phi);
    // The sides of the equinox shadow through the day, each hour weighed by how much of the
    // morning (or, negative, the afternoon) it is: a wall facing the pole has its substyle at
    // midnight, and the morning is the half after it. A face whose substyle stands at six
    // (an east or a west wall) has the same half of the day on both sides: either will do.
    double morningRight = 0;
    for (int degree = -179; degree < 180; ++degree) {
        const double h = DegToRad(degree);
        std::optional<DrawingPoint> p = NodusShadow(face, SunDirection(phi, 0, h));
        if (!p) continue;
        const double side = line.SideOf(*p);
        if (side != 0) morningRight -= std::sin(h) * (side > 0 ? 1 : -1);
    }
    return morningRight > 0;
}

void ComputeOwnDateLines(const DialGeometry& geometry, DialDrawing& drawing) {
    for (const OwnDate& date : geometry.families.dates) {
        if (!OwnDateProblem(date).empty()) continue;
        const double day = OwnDateDay(date);
        const double delta = DegToRad(OwnDateDeclination(geometry, day));
        if (!SetDateCurve(drawing.working, delta, geometry.frame.gnomonLength,
                          geometry.wall.styleAngle.value))
            continue;
        const std::size_t first = drawing.strokes.size();
        TraceDateCurve(geometry, StrokeKind::DateLine, day, drawing);
        for (std::size_t s = first; s < drawing.strokes.size(); ++s) {
            const Stroke& stroke = drawing.strokes[s];
            if (stroke.segmentCount == 0) continue;
            DrawingPoint end = drawing.segments[stroke.firstSegment + stroke.segmentCount - 1].to;
            drawing.AddLabel(StrokeKind::DateLine,
                             date.label.empty() ? OwnDateText(date) : date.label, end);
            break;
        }
    }
}

void ComputeZodiacSigns(const DialGeometry& geometry, DialDrawing& drawing) {
    for (const ZodiacCurve& curve : kZodiacCurves) {
        const double delta = DegToRad(geometry.sun->MonthDeclination(curve.position));
        if (!SetDateCurve(drawing.working, delta, geometry.frame.gnomonLength,
                          geometry.wall.styleAngle.value))
            continue;
        // The curve traced apart, for where its halves leave the dial.
        DialDrawing traced;
        traced.working = drawing.working;
        TraceDateCurve(geometry, StrokeKind::MonthCurve, curve.position, traced);
        std::optional<DrawingPoint> left, right;
        for (const Stroke& stroke : traced.strokes) {
            if (stroke.segmentCount == 0) continue;
            DrawingPoint end = traced.segments[stroke.firstSegment + stroke.segmentCount - 1].to;
            DrawingPoint start = traced.segments[stroke.firstSegment].from;
            (end.x < start.x ? left : right) = end;
        }
        if (left) drawing.AddLabel(StrokeKind::ZodiacSign, curve.rising, *left);
        if (right) drawing.AddLabel(StrokeKind::ZodiacSign, curve.falling, *right);
    }
}

void ComputeMotto(const DialGeometry& geometry, DialDrawing& drawing) {
    const std::string& motto = geometry.families.motto;
    if (motto.empty() || !MottoProblem(motto).empty()) return;
    const double w = geometry.frame.width, h = geometry.frame.height;
    switch (geometry.families.mottoPlace) {
        case MottoPlace::Top:
            // Below the foot's cross and above where the hour lines begin.
            drawing.AddLabel(StrokeKind::Motto, motto, {w / 2, kMottoTop * h}, true);
            return;
        case MottoPlace::Bottom:
            drawing.AddLabel(StrokeKind::Motto, motto, {w / 2, (1 - kMottoBottom) * h}, true);
            return;
        case MottoPlace::Arc:
            break;
    }
    // Letter by letter (each UTF-8 character whole), upright, along the arc about the foot
    // through the bottom's middle; a dial drawn by projection takes the top edge's middle, where
    // its frame need not hold a foot.
    const double centreX = DrawsOriginalWall(geometry) ? geometry.frame.footX : w / 2;
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < motto.size();) {
        std::size_t n = 1;
        while (i + n < motto.size() && (static_cast<unsigned char>(motto[i + n]) & 0xC0) == 0x80)
            ++n;
        letters.push_back(motto.substr(i, n));
        i += n;
    }
    const double radius = (1 - kMottoBottom) * h;
    // A motto longer than the arc within the dial has its letters closer together: past the
    // side edges (or past the horizontal) they would stand off the dial.
    const double advance = kMottoLetterAdvance * h;
    const double reach = std::min(centreX, w - centreX) - advance;
    const double widest = reach > 0 ? std::asin(std::min(1.0, reach / radius)) : 0;
    double step = advance / radius;
    if (letters.size() > 1)
        step = std::min(step, 2 * widest / static_cast<double>(letters.size() - 1));
    const double first = -0.5 * step * static_cast<double>(letters.size() - 1);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] == " ") continue;
        const double angle = first + step * static_cast<double>(i);
        drawing.AddLabel(StrokeKind::Motto, letters[i],
                         {centreX + radius * std::sin(angle), radius * std::cos(angle)}, true);
    }
}

void ComputeLineFamilies(const DialGeometry& geometry, DialDrawing& drawing) {
    const TDialFamilies& families = geometry.families;
    const WorkingValues kept = drawing.working;
    if (families.italianHours) {
        drawing.BeginPart(DrawingPart::ItalianHours);
        ComputeHorizonHours(geometry, StrokeKind::ItalianHour, drawing);
    }
    if (families.babylonianHours) {
        drawing.BeginPart(DrawingPart::BabylonianHours);
        ComputeHorizonHours(geometry, StrokeKind::BabylonianHour, drawing);
    }
    if (!families.dates.empty()) {
        drawing.BeginPart(DrawingPart::DateLines);
        ComputeOwnDateLines(geometry, drawing);
    }
    if (families.zodiac) {
        drawing.BeginPart(DrawingPart::Zodiac);
        ComputeZodiacSigns(geometry, drawing);
    }
    if (!families.motto.empty()) {
        drawing.BeginPart(DrawingPart::Motto);
        ComputeMotto(geometry, drawing);
    }
    drawing.working = kept;
}

}  // namespace meridia
