#include "output/canvas_sink.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "numeric/device_rounding.h"
#include "output/progress_panel.h"

namespace meridia {

namespace {

// Cuts the segment, in device units, to the square of kMaxDeviceCoordinate either way; ends
// inside it stay exactly as they are. False when no part of it lies there.
bool CutToDeviceRange(double& x1, double& y1, double& x2, double& y2) {
    constexpr double m = kMaxDeviceCoordinate;
    if (std::fabs(x1) <= m && std::fabs(y1) <= m && std::fabs(x2) <= m && std::fabs(y2) <= m)
        return true;
    double dx = x2 - x1;
    double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    // Keeps the part of the parameter range where p * t <= q.
    auto keep = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        double r = q / p;
        if (p < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!keep(-dx, x1 + m) || !keep(dx, m - x1) || !keep(-dy, y1 + m) || !keep(dy, m - y1))
        return false;
    double nx1 = t0 == 0.0 ? x1 : x1 + t0 * dx;
    double ny1 = t0 == 0.0 ? y1 : y1 + t0 * dy;
    double nx2 = t1 == 1.0 ? x2 : x1 + t1 * dx;
    double ny2 = t1 == 1.0 ? y2 : y1 + t1 * dy;
    if (!std::isfinite(nx1) || !std::isfinite(ny1) || !std::isfinite(nx2) || !std::isfinite(ny2))
        return false;
    x1 = std::clamp(nx1, -m, m);
    y1 = std::clamp(ny1, -m, m);
    x2 = std::clamp(nx2, -m, m);
    y2 = std::clamp(ny2, -m, m);
    return true;
}

// The dial's texts in their font while one is alive; the canvas's font as it was after them.
class TextFont {
  public:
    TextFont(Canvas& canvas, const std::string& family) : canvas_(canvas) {
        if (family.empty()) return;
        set_ = true;
        before_ = canvas.GetFontFamily();
        canvas.SetFontFamily(family);
    }
    ~TextFont() {
        if (set_) canvas_.SetFontFamily(before_);
    }
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

  private:
    Canvas& canvas_;
    bool set_ = false;
    std::string before_;
};

}  // namespace

CanvasSink::CanvasSink(Canvas& canvas, DrawingRect rect, double footX, ProgressPanel* panel)
    : canvas_(canvas), rect_(rect), footX_(footX), panel_(panel) {}

void CanvasSink::BeginStroke(const Stroke& stroke) {
    LineLook look = LineLookOf(stroke, style_);
    if (!look.own) SetLook(look);
}

void CanvasSink::AddSegment(const Segment& s) {
    DrawSegment(s.from.x, s.from.y, s.to.x, s.to.y);
}

void CanvasSink::DrawSegment(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    double ax = x1 + rect_.left;
    double ay = y1 + rect_.top;
    double bx = x2 + rect_.left;
    double by = y2 + rect_.top;
    if (!CutToDeviceRange(ax, ay, bx, by)) return;
    canvas_.MoveTo(RoundToInt32(ax), RoundToInt32(ay));
    canvas_.LineTo(RoundToInt32(bx), RoundToInt32(by));
}

void CanvasSink::AddHourNumber(const HourNumber& number) {
    DrawHourLabel(number.hour, number.at.x, number.at.y, number.outward);
}

void CanvasSink::DrawHourLabel(double hour, double x, double y, DrawingPoint outward) {
    if (hour <= 0) hour += 12;
    const bool onLine = outward.x != 0 || outward.y != 0;
    if (!onLine && (x == 0 || y == 0)) return;
    if (!std::isfinite(hour) || !std::isfinite(x) || !std::isfinite(y)) return;
    // The original dial's numbers are the canvas's own black.
    const FamilyLook& own = LookOf(style_.looks, LookFamily::Numbers);
    const bool coloured = style_.colours != ColourScheme::Original || own.ownColour;
    if (coloured) {
        LineLook look;
        look.screenColour = NumberColourOf(style_.colours);
        if (own.ownColour) look.userColour = RgbOf(own.rgb);
        canvas_.SetTextColour(TextColourOf(look));
    }
    const TextFont font(canvas_, style_.textFont);
    // The numbers in their size, the canvas's font as it was after them.
    const int points = canvas_.GetFontSize();
    const bool sized = style_.numberSizePercent != 100 && points > 0;
    if (sized)
        canvas_.SetFontSize(
            std::max(1, static_cast<int>(std::lround(points * style_.numberSizePercent / 100.0))));
    const std::string text = HourNumberText(hour, style_.numerals);
    if (onLine) {
        const double width = canvas_.TextWidth(text), height = canvas_.TextHeight();
        for (int step = 0; step < kNumberSteps; ++step) {
            const BoxCorner c = NumberBoxOnLine(x, y, outward.x, outward.y, width, height, step,
                                                rect_.width, rect_.height);
            if (PlaceText(text, c.x, c.y, false)) break;
        }
    } else {
        PlaceText(text, x, y, true);
    }
    if (sized) canvas_.SetFontSize(points);
    if (coloured) canvas_.SetTextColour(kBlackRgb);
}

bool CanvasSink::PlaceText(const std::string& text, double x, double y, bool clearOfFoot) {
    double height = canvas_.TextHeight();
    if (clearOfFoot && IsOnTheFoot(x, y, footX_, height)) return false;
    double deviceX = NumberCoordinate(x, rect_.left);
    double deviceY = NumberCoordinate(y, rect_.top);
    if (std::fabs(deviceX) > kMaxDeviceCoordinate || std::fabs(deviceY) > kMaxDeviceCoordinate)
        return false;
    if (!numbers_.Place(deviceX, deviceY, canvas_.TextWidth(text), height)) return false;
    canvas_.TextOut(static_cast<int>(deviceX), static_cast<int>(deviceY), text);
    return true;
}

void CanvasSink::AddLabel(const DrawingLabel& label) {
    if (!std::isfinite(label.at.x) || !std::isfinite(label.at.y)) return;
    Stroke stroke;
    stroke.kind = label.kind;
    const TextFont font(canvas_, style_.textFont);
    const LineLook look = LineLookOf(stroke, style_);
    if (label.centred) {
        // The motto, written whatever stands there, on the drawing.
        double width = canvas_.TextWidth(label.text);
        double x = std::max(0.0, std::min(label.at.x - width / 2, rect_.width - width));
        double y = std::max(0.0, std::min(label.at.y, rect_.height - canvas_.TextHeight()));
        double deviceX = NumberCoordinate(x, rect_.left), deviceY = NumberCoordinate(y, rect_.top);
        if (std::fabs(deviceX) > kMaxDeviceCoordinate || std::fabs(deviceY) > kMaxDeviceCoordinate)
            return;
        canvas_.SetTextColour(TextColourOf(look));
        canvas_.TextOut(static_cast<int>(deviceX), static_cast<int>(deviceY), label.text);
        canvas_.SetTextColour(kBlackRgb);
        return;
    }
    // A label at the edge where its line leaves stays inside the drawing.
    double x = std::max(0.0, std::min(label.at.x, rect_.width - canvas_.TextWidth(label.text)));
    double y = std::max(0.0, std::min(label.at.y, rect_.height - canvas_.TextHeight()));
    canvas_.SetTextColour(TextColourOf(look));
    for (double shift : kLabelShifts) {
        double shifted = y + shift * canvas_.TextHeight();
        if (shifted < 0 || shifted > rect_.height - canvas_.TextHeight()) continue;
        if (PlaceText(label.text, x, shifted, true)) break;
    }
    canvas_.SetTextColour(kBlackRgb);
}

void CanvasSink::ReportProgress(const ProgressMark& mark) {
    ReportProgressTo(panel_, mark);
}

void ScreenSink::BeginPart(DrawingPart part) {
    if (part == DrawingPart::SubstyleAxis) {
        canvas().SetPenWidth(1);
        canvas().SetPenStyle(PenStyle::DashDot);
    } else if (part == DrawingPart::FootCross) {
        canvas().SetPenWidth(1);
        canvas().SetPenStyle(PenStyle::Solid);
    }
}

void ScreenSink::SetLook(const LineLook& look) {
    canvas().SetPenWidth(look.screenWidth);
    canvas().SetPenColour(look.userColour ? *look.userColour : ToRgb(look.screenColour));
}

Rgb ScreenSink::TextColourOf(const LineLook& look) const {
    return look.userColour ? *look.userColour : ToRgb(look.screenColour);
}

double ScreenSink::NumberCoordinate(double v, double offset) const {
    return RoundHalfEven(v) + offset;
}

void PrinterSink::BeginPart(DrawingPart part) {
    if (part == DrawingPart::FootCross) {
        canvas().SetPenWidth(1);
    } else if (part == DrawingPart::SubstyleAxis) {
        canvas().SetPenWidth(1);
        canvas().SetPenStyle(PenStyle::DashDot);
    } else if (!marksDone_) {
        marksDone_ = true;
        canvas().SetPenStyle(PenStyle::Solid);
        canvas().SetPenWidth(2);
        AfterTheMarks();
    }
}

void PrinterSink::SetLook(const LineLook& look) {
    canvas().SetPenWidth(look.printerWidth);
    // The page is black but for the colours the user chose.
    if (look.userColour) {
        canvas().SetPenColour(*look.userColour);
        coloured_ = true;
    } else if (coloured_) {
        canvas().SetPenColour(kBlackRgb);
        coloured_ = false;
    }
}

Rgb PrinterSink::TextColourOf(const LineLook& look) const {
    return look.userColour ? *look.userColour : kBlackRgb;
}

double PrinterSink::NumberCoordinate(double v, double offset) const {
    return RoundHalfEven(v + offset);
}

}  // namespace meridia
