#include "layout/dial_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "astro/dial_constants.h"
#include "document/dial_data.h"
#include "layout/face_dial.h"
#include "layout/line_families.h"
#include "layout/thick_style.h"
#include "numeric/real6.h"

namespace meridia {

void MarkHalfYear(Drawing& drawing, std::size_t firstStroke, HalfYear halfYear) {
    for (std::size_t i = firstStroke; i < drawing.strokes.size(); ++i)
        drawing.strokes[i].halfYear = halfYear;
}

DialGeometry GeometryOf(const DialDesign& design, const Frame& frame) {
    const double heightMm = design.dialHeightCm * 10;
    const double unitsPerMm = heightMm > 0 && std::isfinite(heightMm) ? frame.height / heightMm : 0;
    return {design.wall,
            frame,
            design.options,
            design.sun,
            design.sunTables,
            design.hourAngleOffsetDegrees,
            design.face,
            heightMm,
            design.exactClockHours,
            design.families,
            unitsPerMm};
}

DialWall DialWallOf(const TDialData& record) {
    return {Radians(record.Latitude), Radians(record.Declination), Degrees(record.Longitude),
            Radians(record.StyleAngle), Radians(record.SubstyleAngle)};
}

Frame FrameOf(const TDialData& record) {
    const DrawingRect rect = DrawingRectOf(record);
    return {rect.width, rect.height, record.FootX, record.GnomonLength};
}

DrawingOptions DrawingOptionsOf(const TDialData& record, int hourNumberOffset) {
    DrawingOptions options;
    options.firstHour = std::clamp<std::int32_t>(record.FirstHour, -8, 0);
    options.lastHour = std::clamp<std::int32_t>(record.LastHour, 0, 9);
    options.subdivisions = std::clamp<std::int32_t>(record.Subdivisions, 0, 4);
    options.dayStep = std::clamp<std::int32_t>(record.DayStep, 1, 3);
    options.monthDivisions = std::clamp<std::int32_t>(record.MonthDivisions, 0, 4);
    options.dateCurves = record.DrawHyperbolas;
    options.winterSpring = record.WinterSpring;
    options.summerAutumn = record.SummerAutumn;
    options.completeLines = record.CompleteLines;
    options.hourNumberOffset = hourNumberOffset;
    return options;
}

DialGeometry DialGeometryOf(const TDialData& record, int hourNumberOffset) {
    return GeometryOf(DialDesignOf(record, HourNumberingOf(hourNumberOffset)), FrameOf(record));
}

Frame FrameForRectangle(double width, double height, double latitude) {
    // As a layout stores them: through the record's 6-byte reals.
    auto stored = [](double value) { return FitsReal6(value) ? RoundToReal6(value) : 0.0; };
    double gnomon = 0;
    try {
        gnomon = DrawnGnomonLength(height, latitude);
    } catch (const GnomonLengthError&) {
        gnomon = 0;
    }
    return {width, height, stored(width * 0.5), stored(gnomon)};
}

DrawingStyle DrawingStyleOf(const DialGeometry& geometry) {
    const TDialFamilies& f = geometry.families;
    const double unitsPerMm = geometry.unitsPerMm;
    return {f.numerals,          f.colours,
            f.numberSizePercent, f.looks,
            f.textFont,          unitsPerMm > 0 && std::isfinite(unitsPerMm) ? 1 / unitsPerMm : 0};
}

DialDrawing ComputeDialDrawing(const DialGeometry& geometry, const WorkingValues& start,
                               DrawingOrder order) {
    if (!DrawsOriginalWall(geometry)) return ComputeFaceDrawing(geometry, start, order);
    DialDrawing drawing;
    drawing.working = start;
    drawing.style = DrawingStyleOf(geometry);
    const DrawingOptions& options = geometry.options;
    const double h = geometry.frame.height;
    auto footCross = [&] {
        drawing.BeginPart(DrawingPart::FootCross);
        ComputeFootCross(geometry, drawing);
    };
    auto dateCurves = [&] {
        if (!options.dateCurves) return;
        drawing.BeginPart(DrawingPart::DateCurves);
        ComputeDateCurves(geometry, 1, 4, drawing);
        ComputeDateCurves(geometry, 7, 10, drawing);
    };
    auto hourLines = [&] {
        drawing.BeginPart(DrawingPart::HourLines);
        ComputeHourLines(geometry, drawing);
    };
    auto hourCurves = [&] {
        if (options.winterSpring) {
            drawing.BeginPart(DrawingPart::HourCurves);
            const std::size_t first = drawing.strokes.size();
            ComputeHourCurves(geometry, -6, 171, drawing);
            MarkHalfYear(drawing, first, HalfYear::DecemberToJune);
        }
        if (options.summerAutumn) {
            drawing.BeginPart(DrawingPart::HourCurves);
            const std::size_t first = drawing.strokes.size();
            ComputeHourCurves(geometry, 171, 360, drawing);
            MarkHalfYear(drawing, first, HalfYear::JuneToDecember);
        }
    };
    switch (order) {
        case DrawingOrder::Screen:
            drawing.BeginPart(DrawingPart::SubstyleAxis);
            ComputeSubstyleAxis(geometry, 0, 0.8 * h, drawing);
            ComputeSubstyleAxis(geometry, 0, -0.8 * h, drawing);
            footCross();
            dateCurves();
            hourLines();
            hourCurves();
            break;
        case DrawingOrder::Printer:
            footCross();
            drawing.BeginPart(DrawingPart::SubstyleAxis);
            ComputeSubstyleAxis(geometry, 0, h, drawing);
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
    ComputeLineFamilies(geometry, drawing);
    SplitAtTheSubstyle(geometry, drawing);
    return drawing;
}

void ComputeSubstyleAxis(const DialGeometry& geometry, double fromY, double toY,
                         DialDrawing& drawing) {
    const DialPlane plane(geometry.wall.substyleAngle.value, geometry.frame.footX);
    const double c = drawing.working.CurveCentre;
    DrawingPoint from = plane.ToDrawing(0, fromY, c);
    DrawingPoint to = plane.ToDrawing(0, toY, c);
    ClipSegmentTo(geometry.frame.width, geometry.frame.height, from.x, from.y, to.x, to.y);
    drawing.BeginStroke(StrokeKind::SubstyleAxis);
    drawing.AddSegment(from, to, true);
}

void ComputeFootCross(const DialGeometry& geometry, DialDrawing& drawing) {
    const double w = geometry.frame.width;
    const double h = geometry.frame.height;
    drawing.BeginStroke(StrokeKind::FootCross);
    drawing.AddSegment({0.95 * w / 2, 0}, {1.05 * w / 2, 0}, false);
    drawing.BeginStroke(StrokeKind::FootCross);
    drawing.AddSegment({w / 2, -0.02 * h}, {w / 2, 0.02 * h}, false);
}

}  // namespace meridia
