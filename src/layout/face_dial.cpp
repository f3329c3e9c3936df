#include "layout/face_dial.h"

#include "layout/hour_curves.h"
#include "layout/line_families.h"
#include "layout/thick_style.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "astro/angles.h"
#include "document/dial_families.h"
#include "numeric/device_rounding.h"

namespace meridia {
namespace {

constexpr double kDegree = kPi / 180;

double Dot(const Enu& a, const Enu& b) {
    return a.east * b.east + a.north * b.north + a.up * b.up;
}

// The sun's direction at hour angle H and declination d is cos d sin H * west + cos d cos H *
// meridian + sin d * pole, with west = (-1, 0, 0), the meridian's equator point
// (0, -sin phi, cos phi) and the pole (0, cos phi, sin phi). A projector keeps the three terms
// along the face's axes and the horizon's up, so that a point costs one sine-cosine pair.
class Projector {
  public:
    Projector(const FaceOrientation& orientation, DrawingPoint foot, double height)
        : foot_(foot), height_(height) {
        const FaceAxes axes = FaceAxesOf(orientation);
        const double phi = orientation.latitudeDeg * kDegree;
        const Enu west{-1, 0, 0};
        const Enu meridian{0, -std::sin(phi), std::cos(phi)};
        const Enu pole{0, std::cos(phi), std::sin(phi)};
        for (int i = 0; i < 3; ++i) {
            const Enu& term = i == 0 ? west : i == 1 ? meridian : pole;
            normal_[i] = Dot(term, axes.normal);
            right_[i] = Dot(term, axes.right);
            up_[i] = Dot(term, axes.up);
            sky_[i] = term.up;
        }
        limit_ = std::sin(kSunAllowanceDeg * kDegree);
    }

    // The nodus's shadow with the sun at hour angle H (sine and cosine given) and declination
    // d; false, with p untouched, when the sun is not far enough above the horizon and the face.
    bool Shadow(double sinH, double cosH, double sinD, double cosD, DrawingPoint& p) const {
        const double a = cosD * sinH, b = cosD * cosH;
        const double sky = a * sky_[0] + b * sky_[1] + sinD * sky_[2];
        const double face = a * normal_[0] + b * normal_[1] + sinD * normal_[2];
        if (!(sky >= limit_) || !(face >= limit_)) return false;
        // From the nodus, height h above the foot, along the sun's ray back to the face.
        const double k = -height_ / face;
        p.x = foot_.x + k * (a * right_[0] + b * right_[1] + sinD * right_[2]);
        p.y = foot_.y - k * (a * up_[0] + b * up_[1] + sinD * up_[2]);
        return IsFinitePoint(p.x, p.y);
    }
    bool ShadowAt(double hourAngleDeg, double sinD, double cosD, DrawingPoint& p) const {
        const double h = hourAngleDeg * kDegree;
        return Shadow(std::sin(h), std::cos(h), sinD, cosD, p);
    }

  private:
    DrawingPoint foot_;
    double height_;
    double normal_[3], right_[3], up_[3], sky_[3];
    double limit_;
};

// The sun's yearly range of declination, degrees: the solstices of the model.
void YearlyDeclinations(const SolarModel& sun, double& lowest, double& highest) {
    lowest = std::min(sun.MonthDeclination(10), sun.MonthDeclination(4));
    highest = std::max(sun.MonthDeclination(10), sun.MonthDeclination(4));
}

bool Inside(const Frame& frame, DrawingPoint p) {
    return 0 <= p.x && p.x <= frame.width && 0 <= p.y && p.y <= frame.height;
}

// A curve point(t), t0 <= t <= t1, traced in `steps` equal steps: the runs of t where the
// point may be drawn (lit and inside the frame), each run's ends found by bisection so that
// they too lie on the curve, at the edge of what may be drawn. Each run of two points or more
// goes to `run`.
template <class PointAt, class Run>
void TraceRuns(double t0, double t1, int steps, PointAt pointAt, Run run) {
    std::vector<DrawingPoint> points;
    auto edge = [&](double good, double bad) {
        DrawingPoint p{};
        for (int i = 0; i < 48; ++i) {
            const double middle = 0.5 * (good + bad);
            DrawingPoint q;
            if (pointAt(middle, q)) {
                good = middle;
                p = q;
            } else {
                bad = middle;
            }
        }
        if (p.x == 0 && p.y == 0) pointAt(good, p);
        return p;
    };
    auto finish = [&] {
        if (points.size() >= 2) run(points);
        points.clear();
    };
    double previousT = t0;
    bool previousOk = false;
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + (t1 - t0) * i / steps;
        DrawingPoint p;
        const bool ok = pointAt(t, p);
        if (ok && !previousOk && i > 0) points.push_back(edge(t, previousT));
        if (ok) points.push_back(p);
        if (!ok && previousOk) {
            points.push_back(edge(previousT, t));
            finish();
        }
        previousT = t;
        previousOk = ok;
    }
    finish();
}

// What a drawing by projection needs besides its options: the projector of its nodus, the
// place of the nodus and the sun's range.
struct FaceSetting {
    FaceSetting(const DialGeometry& geometry, const NodusPlacement& nodus)
        : geometry(geometry),
          nodus(nodus),
          projector(FaceOrientationOf(geometry.wall, geometry.face), nodus.foot, nodus.height) {
        YearlyDeclinations(*geometry.sun, lowest, highest);
    }
    const DialGeometry& geometry;
    const NodusPlacement& nodus;
    Projector projector;
    double lowest = 0, highest = 0;
};

void ComputeFaceHourLines(const FaceSetting& s, DialDrawing& drawing) {
    const DialGeometry& g = s.geometry;
    const int n = g.options.subdivisions;
    const int k = g.options.hourNumberOffset;
    // Complete lines run over every declination the sun can have; the others over the year's.
    const double low = g.options.completeLines ? -89.5 : s.lowest;
    const double high = g.options.completeLines ? 89.5 : s.highest;
    for (int i = -12 * (n + 1); i <= 12 * (n + 1); ++i) {
        const double h = static_cast<double>(i) / (n + 1);
        const double H = 15 * h * kDegree;
        const double sinH = std::sin(H), cosH = std::cos(H);
        const bool wholeHour = std::trunc(h) == h;
        bool begun = false;
        TraceRuns(
            low, high, 32,
            [&](double d, DrawingPoint& p) {
                const double delta = d * kDegree;
                return s.projector.Shadow(sinH, cosH, std::sin(delta), std::cos(delta), p) &&
                       Inside(g.frame, p);
            },
            [&](const std::vector<DrawingPoint>& points) {
                // A straight line: one segment from end to end of the run.
                if (!begun) drawing.BeginStroke(StrokeKind::HourLine, h);
                begun = true;
                const DrawingPoint from = points.front(), to = points.back();
                drawing.AddSegment(from, to, true);
                if (!wholeHour || g.options.completeLines) return;
                // The number at the end farther from the nodus, on the line inside that end.
                const DrawingPoint f = s.nodus.foot;
                const bool atFrom =
                    std::hypot(from.x - f.x, from.y - f.y) > std::hypot(to.x - f.x, to.y - f.y);
                const DrawingPoint end = atFrom ? from : to, other = atFrom ? to : from;
                const double length = std::hypot(end.x - other.x, end.y - other.y);
                if (!(length > 0)) return;
                drawing.AddNumber(h + k, end);
                drawing.numbers.back().outward = {(end.x - other.x) / length,
                                                  (end.y - other.y) / length};
            });
    }
}

// The runs of the nodus's shadow inside the frame over the day, for the sun at declination
// `delta` (radians): the points of a date curve.
template <class Run>
void TraceDeclination(const FaceSetting& s, double delta, Run run) {
    const double sinD = std::sin(delta), cosD = std::cos(delta);
    TraceRuns(
        -180, 180, 720,
        [&](double H, DrawingPoint& p) {
            return s.projector.ShadowAt(H, sinD, cosD, p) && Inside(s.geometry.frame, p);
        },
        run);
}

// A run of a curve as segments, those at its ends clipped where the run left the frame.
void AddCurveRun(const std::vector<DrawingPoint>& points, DialDrawing& drawing) {
    for (std::size_t i = 1; i < points.size(); ++i)
        drawing.AddSegment(points[i - 1], points[i], i == 1 || i + 1 == points.size());
}

void ComputeFaceDateCurves(const FaceSetting& s, int m1, int m2, DialDrawing& drawing) {
    const DialGeometry& g = s.geometry;
    const int n = g.options.monthDivisions;
    auto trace = [&](double x, bool monthCurve) {
        drawing.BeginStroke(monthCurve ? StrokeKind::MonthCurve : StrokeKind::IntermediateCurve, 0,
                            x);
        TraceDeclination(
            s, g.sun->MonthDeclination(x) * kDegree,
            [&](const std::vector<DrawingPoint>& points) { AddCurveRun(points, drawing); });
    };
    for (int m = m1; m <= m2 - 1; ++m)
        for (int j = 0; j <= n; ++j) trace(m + static_cast<double>(j) / (n + 1), j == 0);
    trace(m2, true);
}

// The user's date lines: each the nodus's shadow over the hours at its date's declination,
// labelled where its first run ends.
void ComputeFaceDateLines(const FaceSetting& s, DialDrawing& drawing) {
    const DialGeometry& g = s.geometry;
    for (const OwnDate& date : g.families.dates) {
        if (!OwnDateProblem(date).empty()) continue;
        const double day = OwnDateDay(date);
        drawing.BeginStroke(StrokeKind::DateLine, 0, day);
        bool labelled = false;
        TraceDeclination(
            s, OwnDateDeclination(g, day) * kDegree, [&](const std::vector<DrawingPoint>& points) {
                AddCurveRun(points, drawing);
                if (!labelled)
                    drawing.AddLabel(StrokeKind::DateLine,
                                     date.label.empty() ? OwnDateText(date) : date.label,
                                     points.back());
                labelled = true;
            });
    }
}

// The signs of the zodiac at the left and right ends of the month curves, as on the original
// wall: where the curve's shadow leaves the dial farthest to either side.
void ComputeFaceZodiac(const FaceSetting& s, DialDrawing& drawing) {
    const DialGeometry& g = s.geometry;
    for (const ZodiacCurve& curve : kZodiacCurves) {
        std::optional<DrawingPoint> left, right;
        TraceDeclination(s, g.sun->MonthDeclination(curve.position) * kDegree,
                         [&](const std::vector<DrawingPoint>& points) {
                             for (const DrawingPoint& p : {points.front(), points.back()}) {
                                 if (!left || p.x < left->x) left = p;
                                 if (!right || p.x > right->x) right = p;
                             }
                         });
        if (!left || !right) continue;
        drawing.AddLabel(StrokeKind::ZodiacSign, curve.rising, *left);
        if (right->x != left->x || right->y != left->y)
            drawing.AddLabel(StrokeKind::ZodiacSign, curve.falling, *right);
    }
}

void TraceFaceHourCurves(const FaceSetting& s, int firstDay, int lastDay, DialDrawing& drawing) {
    const DialGeometry& g = s.geometry;
    const DrawingOptions& options = g.options;
    const int n = options.subdivisions;
    const int dayStep = options.dayStep;
    struct Day {
        int number;
        double sinD, cosD, shift;  // the equation of time as degrees of hour angle
    };
    auto dayOf = [&](int day) {
        const double delta = g.sun->Declination(day) * kDegree;
        return Day{day, std::sin(delta), std::cos(delta), g.sun->EquationOfTime(day) / 4};
    };
    std::vector<Day> days;
    const int firstStep = RoundToInt32(std::clamp(firstDay, -6, 365) / double(dayStep));
    const int lastStep = RoundToInt32(std::clamp(lastDay, -6, 365) / double(dayStep));
    for (int j = firstStep; j <= lastStep; ++j) days.push_back(dayOf(j * dayStep));
    const double base = g.wall.longitude.value + g.hourAngleOffset;
    drawing.progress.push_back({true, 0, 0, drawing.strokes.size()});
    for (int i = (n + 1) * options.firstHour; i <= (n + 1) * options.lastHour; ++i) {
        const double h = static_cast<double>(i) / (n + 1);
        drawing.progress.push_back({false, h,
                                    ProgressPercent(h, options.firstHour, options.lastHour),
                                    drawing.strokes.size()});
        drawing.BeginStroke(StrokeKind::ClockHourCurve, h);
        // The tip's shadow at the clock time on each day: hour angle 15 h + longitude + the
        // zone's terms + the equation of time.
        auto shadowOn = [&](const Day& day, DrawingPoint& p) {
            return s.projector.ShadowAt(15 * h + base + day.shift, day.sinD, day.cosD, p);
        };
        // Where the sun leaves the face or the horizon between a lit day and an unlit one: the
        // last lit whole day towards the unlit one, then the moment within the next day, the
        // sun's declination and equation of time taken as straight through that day.
        auto edge = [&](const Day& lit, const Day& unlit) {
            const int towards = unlit.number > lit.number ? 1 : -1;
            Day good = lit, bad = unlit;
            DrawingPoint p{};
            shadowOn(lit, p);
            for (int d = lit.number + towards; d != unlit.number; d += towards) {
                const Day day = dayOf(d);
                DrawingPoint q;
                if (!shadowOn(day, q)) {
                    bad = day;
                    break;
                }
                good = day;
                p = q;
            }
            const double declination[2] = {g.sun->Declination(good.number) * kDegree,
                                           g.sun->Declination(bad.number) * kDegree};
            double litPart = 0, unlitPart = 1;
            for (int k = 0; k < 40; ++k) {
                const double f = 0.5 * (litPart + unlitPart);
                const double delta = declination[0] + f * (declination[1] - declination[0]);
                const Day between{0, std::sin(delta), std::cos(delta),
                                  good.shift + f * (bad.shift - good.shift)};
                DrawingPoint q;
                if (shadowOn(between, q)) {
                    litPart = f;
                    p = q;
                } else {
                    unlitPart = f;
                }
            }
            return p;
        };
        // A piece of the curve: whole inside the frame, or the part up to the frame's edge; a
        // piece that ends where the sun leaves is a run's end, as a date curve's.
        auto piece = [&](DrawingPoint from, DrawingPoint to, bool runEnd) {
            const bool fromInside = Inside(g.frame, from), toInside = Inside(g.frame, to);
            if (!fromInside && !toInside) return;
            if (fromInside && toInside) {
                drawing.AddSegment(from, to, runEnd);
                return;
            }
            ClipSegmentTo(g.frame.width, g.frame.height, from.x, from.y, to.x, to.y);
            drawing.AddSegment(from, to, true);
        };
        bool previousLit = false;
        DrawingPoint previous;
        for (std::size_t j = 0; j < days.size(); ++j) {
            DrawingPoint p;
            const bool lit = shadowOn(days[j], p);
            if (lit && previousLit) {
                piece(previous, p, false);
            } else if (lit && j > 0) {
                piece(edge(days[j], days[j - 1]), p, true);
            } else if (previousLit) {
                piece(previous, edge(days[j - 1], days[j]), true);
            }
            previousLit = lit;
            previous = p;
        }
    }
}

// The substyle: the line through the nodus's foot along the style's shadow at noon, the style
// seen square onto the face; none on an equatorial face, where the style stands square to it.
void ComputeFaceSubstyle(const FaceSetting& s, DialDrawing& drawing) {
    const FaceAxes axes = FaceAxesOf(FaceOrientationOf(s.geometry.wall, s.geometry.face));
    const double phi = FaceOrientationOf(s.geometry.wall, s.geometry.face).latitudeDeg * kDegree;
    const Enu pole{0, std::cos(phi), std::sin(phi)};
    const double dx = Dot(pole, axes.right), dy = -Dot(pole, axes.up);
    const double length = std::hypot(dx, dy);
    if (length < 1e-9) return;
    const Frame& f = s.geometry.frame;
    const double reach =
        4 * (f.width + f.height + std::fabs(s.nodus.foot.x) + std::fabs(s.nodus.foot.y));
    DrawingPoint from{s.nodus.foot.x - reach * dx / length, s.nodus.foot.y - reach * dy / length};
    DrawingPoint to{s.nodus.foot.x + reach * dx / length, s.nodus.foot.y + reach * dy / length};
    ClipSegmentTo(f.width, f.height, from.x, from.y, to.x, to.y);
    if (from.x == 0 && from.y == 0 && to.x == 0 && to.y == 0) return;  // wholly outside
    drawing.BeginStroke(StrokeKind::SubstyleAxis);
    drawing.AddSegment(from, to, true);
}

// The cross at the nodus's foot, across then down, the size of the original's.
void ComputeFaceFootCross(const FaceSetting& s, DialDrawing& drawing) {
    const Frame& f = s.geometry.frame;
    const DrawingPoint c = s.nodus.foot;
    DrawingPoint pieces[2][2] = {{{c.x - 0.05 * f.width / 2, c.y}, {c.x + 0.05 * f.width / 2, c.y}},
                                 {{c.x, c.y - 0.02 * f.height}, {c.x, c.y + 0.02 * f.height}}};
    for (auto& piece : pieces) {
        DrawingPoint from = piece[0], to = piece[1];
        ClipSegmentTo(f.width, f.height, from.x, from.y, to.x, to.y);
        if (from.x == 0 && from.y == 0 && to.x == 0 && to.y == 0) continue;
        drawing.BeginStroke(StrokeKind::FootCross);
        drawing.AddSegment(from, to, false);
    }
}

// The extent of the fitting rule's shadows for a nodus of height 1 over the foot at (0, 0);
// false when the sun never lights them.
bool FittedExtent(const DialGeometry& g, double& left, double& right, double& top, double& bottom) {
    const Projector unit(FaceOrientationOf(g.wall, g.face), {0, 0}, 1);
    double lowest = 0, highest = 0;
    YearlyDeclinations(*g.sun, lowest, highest);
    const FaceAxes axes = FaceAxesOf(FaceOrientationOf(g.wall, g.face));
    const double phi = FaceOrientationOf(g.wall, g.face).latitudeDeg * kDegree;
    struct Sample {
        DrawingPoint p;
        double elevation;  // the sun's height above the face, sine
    };
    std::vector<Sample> samples;
    const int first = std::min(g.options.firstHour, 0), last = std::max(g.options.lastHour, 0);
    for (int hour = first; hour <= last; ++hour) {
        for (int j = 0; j <= 24; ++j) {
            const double d = (lowest + (highest - lowest) * j / 24) * kDegree;
            const double H = 15 * hour * kDegree;
            DrawingPoint p;
            if (!unit.Shadow(std::sin(H), std::cos(H), std::sin(d), std::cos(d), p)) continue;
            const Enu sun{-std::cos(d) * std::sin(H),
                          std::sin(d) * std::cos(phi) - std::cos(d) * std::cos(H) * std::sin(phi),
                          std::sin(d) * std::sin(phi) + std::cos(d) * std::cos(H) * std::cos(phi)};
            samples.push_back({p, Dot(sun, axes.normal)});
        }
    }
    if (samples.empty()) return false;
    double best = 0;
    for (const Sample& s : samples) best = std::max(best, s.elevation);
    const double limit = std::min(std::sin(15 * kDegree), 0.5 * best);
    left = right = top = bottom = 0;  // the foot is always part of it
    for (const Sample& s : samples) {
        if (s.elevation < limit) continue;
        left = std::min(left, s.p.x);
        right = std::max(right, s.p.x);
        top = std::min(top, s.p.y);
        bottom = std::max(bottom, s.p.y);
    }
    return true;
}

}  // namespace

bool DrawsOriginalWall(const DialWall& wall, const DialFace& face) {
    if (!face.fromBlock) return true;
    const double latitude = wall.latitude.value / kDegree;
    return !face.south && face.reclination.value == 0 && std::fabs(face.declination.value) <= 88 &&
           latitude > 23.45 + 1e-9 && latitude <= 80 + 1e-9 && face.nodusHeightMm == 0 &&
           !face.sunlitOnly;
}

bool UsesOriginalLayout(const DialWall& wall, const DialFace& face) {
    if (face.nodusHeightMm != 0) return false;
    DialFace thin = face;
    thin.sunlitOnly = false;
    return DrawsOriginalWall(wall, thin);
}

bool DrawsOriginalWall(const DialGeometry& geometry) {
    return DrawsOriginalWall(geometry.wall, geometry.face);
}

FaceOrientation FaceOrientationOf(const DialWall& wall, const DialFace& face) {
    FaceOrientation o;
    if (!face.fromBlock) {
        // The original wall: north, declining east of south by the record's declination.
        o.latitudeDeg = wall.latitude.value / kDegree;
        o.facingAzimuthDeg = 180 - wall.declination.value / kDegree;
        return o;
    }
    const double latitude = std::fabs(wall.latitude.value / kDegree);
    o.latitudeDeg = face.south ? -latitude : latitude;
    // East of the direction that faces the equator: from south towards east in the north
    // (azimuth 180 - d), from north towards east in the south (azimuth d).
    o.facingAzimuthDeg = face.south ? face.declination.value : 180 - face.declination.value;
    o.reclinationDeg = face.reclination.value;
    return o;
}

FaceAxes FaceAxesOf(const FaceOrientation& face) {
    const double a = face.facingAzimuthDeg * kDegree, r = face.reclinationDeg * kDegree;
    FaceAxes axes;
    axes.normal = {std::cos(r) * std::sin(a), std::cos(r) * std::cos(a), std::sin(r)};
    axes.up = {-std::sin(r) * std::sin(a), -std::sin(r) * std::cos(a), std::cos(r)};
    const Enu& u = axes.up;
    const Enu& n = axes.normal;
    axes.right = {u.north * n.up - u.up * n.north, u.up * n.east - u.east * n.up,
                  u.east * n.north - u.north * n.east};
    return axes;
}

bool SunReachesFace(const FaceOrientation& face, const SolarModel& sun) {
    return SunReachesFace(face.latitudeDeg, face.facingAzimuthDeg, face.reclinationDeg, sun);
}

NodusPlacement NodusPlacementOf(const DialGeometry& g) {
    NodusPlacement nodus;
    const FaceOrientation orientation = FaceOrientationOf(g.wall, g.face);
    const FaceAxes axes = FaceAxesOf(orientation);
    const double phi = orientation.latitudeDeg * kDegree;
    const Enu pole{0, std::cos(phi), std::sin(phi)};
    const double poleOnNormal = Dot(pole, axes.normal);
    const double poleRight = Dot(pole, axes.right), poleUp = Dot(pole, axes.up);
    nodus.sunReachesFace = SunReachesFace(orientation, *g.sun);
    nodus.styleHeightDeg = std::asin(std::min(1.0, std::fabs(poleOnNormal))) / kDegree;
    {
        // The pole seen square onto the face, pointing away from the style's foot.
        double dx = poleRight, dy = -poleUp;
        if (poleOnNormal < 0) dx = -dx, dy = -dy;
        const double length = std::hypot(dx, dy);
        nodus.hasSubstyle = length > 1e-9;
        if (nodus.hasSubstyle) nodus.substyleDirection = {dx / length, dy / length};
    }
    const Frame& f = g.frame;

    if (UsesOriginalLayout(g.wall, g.face)) {
        // The original layout: the style's foot at (footX, 0), the style as long as the frame's
        // gnomon; the nodus's foot lies along the substyle from it.
        nodus.hasStyleFoot = true;
        nodus.styleFoot = {f.footX, 0};
        nodus.height = f.gnomonLength * std::fabs(poleOnNormal);
        const double k = -nodus.height / poleOnNormal;  // from the nodus to the style's foot
        nodus.foot = {f.footX - k * poleRight, k * poleUp};
        return nodus;
    }

    double left = 0, right = 0, top = 0, bottom = 0;
    if (!FittedExtent(g, left, right, top, bottom)) {
        left = right = top = bottom = 0;
    }
    const double spanX = right - left, spanY = bottom - top;
    double scale = 0;
    if (g.face.nodusHeightMm > 0 && g.dialHeightMm > 0) {
        scale = g.face.nodusHeightMm * f.height / g.dialHeightMm;
    } else {
        const double byWidth = spanX > 1e-9 ? 0.9 * f.width / spanX : 0;
        const double byHeight = spanY > 1e-9 ? 0.9 * f.height / spanY : 0;
        scale =
            byWidth > 0 && byHeight > 0 ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
        if (!(scale > 0)) scale = 0.25 * std::min(f.width, f.height);
    }
    nodus.height = scale;
    nodus.foot = {f.width / 2 - scale * (left + right) / 2,
                  f.height / 2 - scale * (top + bottom) / 2};
    if (std::fabs(poleOnNormal) > 1e-9) {
        const double k = -nodus.height / poleOnNormal;
        nodus.hasStyleFoot = true;
        nodus.styleFoot = {nodus.foot.x + k * poleRight, nodus.foot.y - k * poleUp};
    }
    return nodus;
}

void ComputeFaceHourCurves(const DialGeometry& geometry, int firstDay, int lastDay,
                           DialDrawing& drawing) {
    const NodusPlacement nodus = NodusPlacementOf(geometry);
    if (!nodus.sunReachesFace || !(nodus.height > 0)) return;
    TraceFaceHourCurves(FaceSetting(geometry, nodus), firstDay, lastDay, drawing);
}

SubstyleLine SubstyleLineOf(const NodusPlacement& nodus) {
    if (!nodus.hasSubstyle) return {};
    const DrawingPoint d = nodus.substyleDirection;
    return {true, nodus.hasStyleFoot ? nodus.styleFoot : nodus.foot, DrawingPoint{d.y, -d.x}};
}

SubstyleLine SubstyleLineOf(const DialGeometry& geometry) {
    if (DrawsOriginalWall(geometry)) return OriginalSubstyleLine(geometry);
    return SubstyleLineOf(NodusPlacementOf(geometry));
}

DialDrawing ComputeFaceDrawing(const DialGeometry& geometry, const WorkingValues& start,
                               DrawingOrder order) {
    DialDrawing drawing;
    drawing.working = start;
    drawing.style = DrawingStyleOf(geometry);
    const NodusPlacement nodus = NodusPlacementOf(geometry);
    const FaceSetting s(geometry, nodus);
    const DrawingOptions& options = geometry.options;
    const bool lit = nodus.sunReachesFace && nodus.height > 0;
    auto footCross = [&] {
        drawing.BeginPart(DrawingPart::FootCross);
        if (lit) ComputeFaceFootCross(s, drawing);
    };
    auto substyle = [&] {
        drawing.BeginPart(DrawingPart::SubstyleAxis);
        if (lit) ComputeFaceSubstyle(s, drawing);
    };
    auto dateCurves = [&] {
        if (!options.dateCurves) return;
        drawing.BeginPart(DrawingPart::DateCurves);
        if (!lit) return;
        ComputeFaceDateCurves(s, 1, 4, drawing);
        ComputeFaceDateCurves(s, 7, 10, drawing);
    };
    auto hourLines = [&] {
        drawing.BeginPart(DrawingPart::HourLines);
        if (lit) ComputeFaceHourLines(s, drawing);
    };
    auto hourCurves = [&] {
        if (options.winterSpring) {
            drawing.BeginPart(DrawingPart::HourCurves);
            const std::size_t first = drawing.strokes.size();
            if (lit) TraceFaceHourCurves(s, -6, 171, drawing);
            MarkHalfYear(drawing, first, HalfYear::DecemberToJune);
        }
        if (options.summerAutumn) {
            drawing.BeginPart(DrawingPart::HourCurves);
            const std::size_t first = drawing.strokes.size();
            if (lit) TraceFaceHourCurves(s, 171, 360, drawing);
            MarkHalfYear(drawing, first, HalfYear::JuneToDecember);
        }
    };
    switch (order) {
        case DrawingOrder::Screen:
            substyle();
            footCross();
            dateCurves();
            hourLines();
            hourCurves();
            break;
        case DrawingOrder::Printer:
            footCross();
            substyle();
            dateCurves();
            hourLines();
            hourCurves();
            break;
        case DrawingOrder::Dxf:
            hourLines();
            dateCurves();
            hourCurves();
            footCross();
            break;
    }
    // The families, by the nodus's shadow.
    const TDialFamilies& families = geometry.families;
    if (lit && families.italianHours) {
        drawing.BeginPart(DrawingPart::ItalianHours);
        ComputeHorizonHours(geometry, StrokeKind::ItalianHour, drawing);
    }
    if (lit && families.babylonianHours) {
        drawing.BeginPart(DrawingPart::BabylonianHours);
        ComputeHorizonHours(geometry, StrokeKind::BabylonianHour, drawing);
    }
    if (lit && !families.dates.empty()) {
        drawing.BeginPart(DrawingPart::DateLines);
        ComputeFaceDateLines(s, drawing);
    }
    if (lit && families.zodiac) {
        drawing.BeginPart(DrawingPart::Zodiac);
        ComputeFaceZodiac(s, drawing);
    }
    if (!families.motto.empty()) {
        drawing.BeginPart(DrawingPart::Motto);
        ComputeMotto(geometry, drawing);
    }
    // A thick plate on the substyle: its line through the style's foot (through the nodus's foot
    // on a polar face); an equatorial face's rod has none.
    if (lit) {
        const SubstyleLine line = SubstyleLineOf(nodus);
        if (line.exists) SplitAtTheSubstyle(geometry, line.foot, line.across, drawing);
    }
    // The numbers stand on their lines, among the curves: they are written after every line,
    // which would otherwise cover them.
    for (HourNumber& number : drawing.numbers) number.strokesBefore = drawing.strokes.size();
    return drawing;
}

}  // namespace meridia
