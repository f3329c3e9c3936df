#include "qt_output/full_size_output.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "fileio/safe_file_writer.h"
#include "fullsize/gnomon_plate.h"
#include "qt_output/qt_file_output.h"
#include "text/translate.h"

namespace meridia {

using fullsize::FullSizeDrawing;
using fullsize::Layer;
using fullsize::LineDash;
using fullsize::PointMm;
using fullsize::RectMm;
using fullsize::Tile;
using fullsize::TilePlan;

namespace {

// A text of the templates in the program's language.
QString Tr(const char* source) {
    return QString::fromStdString(Translate("FullSizeTemplate", source));
}

// The PDF's dots per inch: positions come out to a fortieth of a millimetre.
constexpr int kPdfResolution = 1200;
// Texts on the sheets: an em of 4.2 mm gives digits about 3 mm high.
constexpr double kTextMm = 4.2;
constexpr double kSmallTextMm = 3.6;

QColor OriginalColourOf(Layer layer) {
    switch (layer) {
        case Layer::Frame:
            return QColor(110, 110, 110);
        case Layer::HourLines:
            return QColor(170, 0, 0);
        case Layer::HourLabels:
            return Qt::black;
        case Layer::DateCurves:
            return QColor(0, 0, 190);
        case Layer::ClockHourCurves:
            return QColor(0, 120, 0);
        case Layer::Gnomon:
            return Qt::black;
        case Layer::ItalianHours:
            return QColor(128, 0, 128);
        case Layer::BabylonianHours:
            return QColor(215, 105, 0);
        case Layer::DateLines:
            return QColor(0, 128, 128);
        case Layer::Motto:
            return Qt::black;
        case Layer::Zodiac:
            return QColor(0, 0, 190);
    }
    return Qt::black;
}

// The colour of a layer in the drawing's colours.
QColor ColourOf(Layer layer, ColourScheme colours) {
    if (colours == ColourScheme::Black) return Qt::black;
    if (colours == ColourScheme::Painted) {
        switch (layer) {
            case Layer::HourLines:
                return QColor(178, 34, 34);
            case Layer::HourLabels:
                return QColor(25, 25, 112);
            case Layer::DateCurves:
                return QColor(0, 100, 0);
            case Layer::ClockHourCurves:
                return QColor(184, 134, 11);
            case Layer::BabylonianHours:
                return QColor(210, 105, 30);
            case Layer::Motto:
                return QColor(25, 25, 112);
            case Layer::Zodiac:
                return QColor(0, 100, 0);
            default:
                break;
        }
    }
    return OriginalColourOf(layer);
}

// A line's colour: the one the user gave its family, or its layer's.
QColor LineColourOf(const FullSizeDrawing& d, const fullsize::PolylineMm& line) {
    if (line.family && LookOf(d.looks, *line.family).ownColour)
        return QColor::fromRgb(static_cast<QRgb>(LookOf(d.looks, *line.family).rgb));
    return ColourOf(line.layer, d.colours);
}

// The same for a text.
QColor LabelColourOf(const FullSizeDrawing& d, const fullsize::LabelMm& label) {
    const std::optional<LookFamily> family = fullsize::TextFamilyOfLayer(label.layer);
    if (family && LookOf(d.looks, *family).ownColour)
        return QColor::fromRgb(static_cast<QRgb>(LookOf(d.looks, *family).rgb));
    return ColourOf(label.layer, d.colours);
}

// The font of a text of the dial: the user's for the dial's own texts, the sheets' for the
// rest (the dimensions).
QString FontOf(const FullSizeDrawing& d, const fullsize::LabelMm& label) {
    if (!d.textFont.empty() && fullsize::TextFamilyOfLayer(label.layer))
        return QString::fromStdString(d.textFont);
    return QStringLiteral("DejaVu Sans");
}

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

RectMm BoundsOf(const std::vector<PointMm>& points) {
    RectMm box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (PointMm p : points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

// Painting in millimetres of the page on a device of any resolution.
class MmPainter {
  public:
    MmPainter(QPainter& painter, double dotsPerMm) : p_(painter), k_(dotsPerMm) {
        p_.setRenderHint(QPainter::Antialiasing);
    }
    QPainter& painter() { return p_; }
    double k() const { return k_; }
    QPointF At(double x, double y) const { return {x * k_, y * k_}; }

    void Pen(double widthMm, QColor colour = Qt::black, LineDash dash = LineDash::Solid) {
        QPen pen(colour, widthMm * k_, dash == LineDash::DashDot ? Qt::DashDotLine : Qt::SolidLine,
                 Qt::FlatCap, Qt::RoundJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }
    void Line(double x1, double y1, double x2, double y2) { p_.drawLine(At(x1, y1), At(x2, y2)); }
    void Polyline(const std::vector<PointMm>& points, double dx, double dy) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(points.size()));
        for (PointMm q : points) polygon << At(q.x + dx, q.y + dy);
        p_.drawPolyline(polygon);
    }
    void Font(double emMm, bool bold = false,
              const QString& family = QStringLiteral("DejaVu Sans")) {
        QFont font(family);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(emMm * k_))));
        font.setBold(bold);
        p_.setFont(font);
    }
    // A text with its top-left corner at (x, y) mm; returns its width in mm.
    double Text(double x, double y, const QString& text, QColor colour = Qt::black) {
        QFontMetricsF metrics(p_.font(), p_.device());
        p_.setPen(colour);
        p_.drawText(QPointF(x * k_, y * k_ + metrics.ascent()), text);
        return metrics.horizontalAdvance(text) / k_;
    }
    double TextWidth(const QString& text) const {
        return QFontMetricsF(p_.font(), p_.device()).horizontalAdvance(text) / k_;
    }
    // A text with its top-left corner at (x, y) mm, broken at blanks into lines no wider than
    // `widthMm`, `stepMm` apart, so that a long translation stays on the sheet; a text that fits
    // is drawn exactly as Text draws it. Returns the height taken.
    double WrappedText(double x, double y, double widthMm, double stepMm, const QString& text) {
        QStringList lines;
        QString line;
        bool first = true;
        // A unit stays on the line of its number.
        QStringList words;
        for (const QString& word : text.split(' ')) {
            if ((word == "mm" || word == "cm") && !words.isEmpty())
                words.back() += ' ' + word;
            else
                words << word;
        }
        for (const QString& word : words) {
            const QString longer = first ? word : line + ' ' + word;
            if (!first && !line.isEmpty() && TextWidth(longer) > widthMm) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
            first = false;
        }
        lines << line;
        for (int i = 0; i < lines.size(); ++i) Text(x, y + i * stepMm, lines[i]);
        return lines.size() * stepMm;
    }
    // A text turned a quarter anticlockwise, read from below, its baseline's start at (x, y).
    void UpText(double x, double y, const QString& text) {
        p_.save();
        p_.setPen(Qt::black);
        p_.translate(x * k_, y * k_);
        p_.rotate(-90);
        p_.drawText(QPointF(0, 0), text);
        p_.restore();
    }

  private:
    QPainter& p_;
    double k_;
};

// The drawing's lines with the box of each, so that a sheet looks only at the lines that
// reach it.
struct IndexedDrawing {
    const FullSizeDrawing& drawing;
    std::vector<RectMm> boxes;
    explicit IndexedDrawing(const FullSizeDrawing& d) : drawing(d) {
        boxes.reserve(d.lines.size());
        for (const auto& line : d.lines) boxes.push_back(BoundsOf(line.points));
    }
};

void PaintDrawingOnSheet(MmPainter& m, const IndexedDrawing& indexed, const RectMm& wall,
                         double originX, double originY) {
    const FullSizeDrawing& d = indexed.drawing;
    double dx = originX - wall.left, dy = originY - wall.top;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        if (!indexed.boxes[i].Intersects(wall)) continue;
        const auto& line = d.lines[i];
        m.Pen(line.widthMm, LineColourOf(d, line), line.dash);
        for (const auto& piece : fullsize::ClipPolyline(line.points, wall))
            m.Polyline(piece, dx, dy);
    }
    QPainter& p = m.painter();
    p.save();
    p.setClipRect(
        QRectF(originX * m.k(), originY * m.k(), wall.Width() * m.k(), wall.Height() * m.k()));
    for (const auto& label : d.labels) {
        if (!fullsize::LabelBox(label).Intersects(wall)) continue;
        m.Font(label.heightMm, false, FontOf(d, label));
        m.Text(label.at.x + dx, label.at.y + dy, Q(label.text), LabelColourOf(d, label));
    }
    p.restore();
}

void ScaleBars(MmPainter& m, const TilePlan& plan) {
    const double margin = plan.marginMm, h = plan.pageHeightMm;
    m.Pen(0.3);
    // Horizontal: below the drawing, ticks every 10 mm.
    double y = h - margin + 2.5;
    m.Line(margin, y, margin + 100, y);
    for (int i = 0; i <= 10; ++i) {
        double tick = (i % 5 == 0) ? 2.0 : 1.0;
        m.Line(margin + 10 * i, y, margin + 10 * i, y + tick);
    }
    m.Font(kSmallTextMm);
    m.Text(margin + 103, y - 0.6 * kSmallTextMm + 1, Tr(fullsize::kScaleCheck));
    // Vertical: left of the drawing.
    double x = margin - 2.5;
    m.Line(x, margin, x, margin + 100);
    for (int i = 0; i <= 10; ++i) {
        double tick = (i % 5 == 0) ? 2.0 : 1.0;
        m.Line(x, margin + 10 * i, x - tick, margin + 10 * i);
    }
    double up = m.TextWidth(Tr(fullsize::kScaleCheck));
    m.UpText(x - 0.6, margin + 103 + up, Tr(fullsize::kScaleCheck));
}

void RegistrationAndTrim(MmPainter& m, const TilePlan& plan, const Tile& tile) {
    const double margin = plan.marginMm, ov = plan.overlapMm;
    const double cw = plan.pageWidthMm - 2 * margin, ch = plan.pageHeightMm - 2 * margin;
    double arm = std::clamp(ov / 2, 3.0, 6.0);
    m.Pen(0.2);
    for (double cx : {margin + ov / 2, margin + cw - ov / 2}) {
        for (double cy : {margin + ov / 2, margin + ch - ov / 2}) {
            m.Line(cx - arm, cy, cx + arm, cy);
            m.Line(cx, cy - arm, cx, cy + arm);
        }
    }
    // Trim lines through the middle of the left and top overlaps: cut there and lay the sheet
    // over its neighbour, so that the half crosses at the cut edge complete those beneath.
    QPen dashed(Qt::black, 0.2 * m.k(), Qt::DashLine);
    m.painter().setPen(dashed);
    m.Font(kSmallTextMm);
    if (plan.Find(tile.row, tile.column - 1)) {
        double x = margin + ov / 2;
        m.painter().setPen(dashed);
        m.Line(x, 0, x, plan.pageHeightMm);
    }
    if (plan.Find(tile.row - 1, tile.column)) {
        double y = margin + ov / 2;
        m.painter().setPen(dashed);
        m.Line(0, y, plan.pageWidthMm, y);
    }
}

void SheetMargins(MmPainter& m, const TilePlan& plan, const Tile& tile, const QString& what) {
    const double margin = plan.marginMm, w = plan.pageWidthMm, h = plan.pageHeightMm;
    const double textTop = std::max(0.5, (margin - kTextMm * 1.2) / 2);
    m.Font(kTextMm, true);
    double x = margin + m.Text(margin, textTop, what + " " + Q(tile.label));
    m.Font(kSmallTextMm);
    QString where =
        Tr(Translatable("FullSizeTemplate", " — row %1, column %2 of %3 × %4 — 1:1, %5"))
            .arg(Q(fullsize::RowName(tile.row)))
            .arg(tile.column + 1)
            .arg(plan.rows)
            .arg(plan.columns)
            .arg(Tr(fullsize::kPrintAtFullSize));
    m.Text(x, textTop + 0.4, where);
    auto neighbour = [&](int dr, int dc) -> QString {
        const Tile* t = plan.Find(tile.row + dr, tile.column + dc);
        return t ? Q(t->label) : QString();
    };
    m.Font(kTextMm, true);
    if (QString up = neighbour(-1, 0); !up.isEmpty()) {
        QString s = "\u2191 " + up;
        m.Text(w - margin - m.TextWidth(s), textTop, s);
    }
    if (QString down = neighbour(1, 0); !down.isEmpty()) {
        QString s = "\u2193 " + down;
        m.Text(w - margin - m.TextWidth(s), h - margin + textTop, s);
    }
    if (QString left = neighbour(0, -1); !left.isEmpty()) {
        QString s = "\u2190 " + left;
        m.UpText(margin - textTop - 0.25 * kTextMm, h - margin - 5, s);
    }
    if (QString right = neighbour(0, 1); !right.isEmpty()) {
        QString s = "\u2192 " + right;
        m.UpText(w - textTop - 0.25 * kTextMm, h / 2 + m.TextWidth(s) / 2, s);
    }
}

void PaintSheet(MmPainter& m, const IndexedDrawing& drawing, const TilePlan& plan, const Tile& tile,
                const QString& what) {
    PaintDrawingOnSheet(m, drawing, tile.wall, plan.marginMm, plan.marginMm);
    if (plan.rows * plan.columns > 1) RegistrationAndTrim(m, plan, tile);
    SheetMargins(m, plan, tile, what);
    ScaleBars(m, plan);
}

// The rectangles the grid's cells own, without the overlaps.
RectMm CellOf(const TilePlan& plan, int row, int column) {
    double stepX = plan.pageWidthMm - 2 * plan.marginMm - plan.overlapMm;
    double stepY = plan.pageHeightMm - 2 * plan.marginMm - plan.overlapMm;
    RectMm cell{plan.area.left + column * stepX, plan.area.top + row * stepY, 0, 0};
    cell.right =
        column + 1 == plan.columns ? std::max(plan.area.right, cell.left) : cell.left + stepX;
    cell.bottom = row + 1 == plan.rows ? std::max(plan.area.bottom, cell.top) : cell.top + stepY;
    return cell;
}

// The drawing and its grid, scaled into the rectangle at (x, y) of w x h mm.
void PaintOverview(MmPainter& m, const FullSizeDrawing& d, const TilePlan& plan, double x, double y,
                   double w, double h) {
    RectMm area = plan.area;
    double scale = std::min(w / area.Width(), h / area.Height());
    double ox = x + (w - area.Width() * scale) / 2, oy = y + (h - area.Height() * scale) / 2;
    QPainter& p = m.painter();
    auto at = [&](PointMm q) {
        return m.At(ox + (q.x - area.left) * scale, oy + (q.y - area.top) * scale);
    };
    for (const auto& line : d.lines) {
        m.Pen(std::clamp(line.widthMm * scale * 4, 0.08, 0.3), LineColourOf(d, line));
        QPolygonF polygon;
        for (PointMm q : line.points) polygon << at(q);
        p.drawPolyline(polygon);
    }
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < plan.columns; ++c) {
            RectMm cell = CellOf(plan, r, c);
            QRectF box(at({cell.left, cell.top}), at({cell.right, cell.bottom}));
            bool printed = plan.Find(r, c) != nullptr;
            QPen pen(printed ? QColor(0, 0, 0) : QColor(170, 170, 170), 0.25 * m.k(),
                     printed ? Qt::SolidLine : Qt::DotLine);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
            if (!printed) continue;
            double em = std::clamp(std::min(box.width(), box.height()) / m.k() / 3, 1.5, 9.0);
            m.Font(em, true);
            QString label = Q(fullsize::TileLabel(r, c));
            p.setPen(QColor(0, 0, 0));
            p.drawText(box, Qt::AlignCenter, label);
        }
    }
}

void PaintAssembly(MmPainter& m, const TemplateContent& c) {
    const fullsize::TemplatePlan& plan = *c.plan;
    const double w = plan.paperWidthMm, h = plan.paperHeightMm, margin = plan.dial.marginMm;
    double y = margin;
    m.Font(6, true);
    m.Text(margin, y, Tr(Translatable("FullSizeTemplate", "Meridia — full-size template")));
    y += 9;
    const double width = w - 2 * margin;
    m.Font(kTextMm);
    for (const auto& line : c.summary) y += m.WrappedText(margin, y, width, kTextMm * 1.3, Q(line));
    m.Font(kTextMm, true);
    // One sheet has no grid and nothing to overlap.
    QString sheets =
        plan.dial.tiles.size() == 1
            ? Tr(Translatable("FullSizeTemplate", "1 sheet of %1 × %2 mm"))
                  .arg(plan.dial.pageWidthMm, 0, 'f', 0)
                  .arg(plan.dial.pageHeightMm, 0, 'f', 0)
            : Tr(Translatable(
                     "FullSizeTemplate",
                     "%1 sheets of %2 × %3 mm, in %4 × %5 (rows × columns), overlap %6 mm"))
                  .arg(plan.dial.tiles.size())
                  .arg(plan.dial.pageWidthMm, 0, 'f', 0)
                  .arg(plan.dial.pageHeightMm, 0, 'f', 0)
                  .arg(plan.dial.rows)
                  .arg(plan.dial.columns)
                  .arg(plan.dial.overlapMm, 0, 'g', 4);
    y += m.WrappedText(margin, y, width, kTextMm * 1.3, sheets);
    y += m.WrappedText(margin, y, width, kTextMm * 1.3, Tr(fullsize::kPrintAtFullSize));
    m.Font(kSmallTextMm);
    y += m.WrappedText(
        margin, y, width, kSmallTextMm * 1.3,
        Tr(Translatable(
            "FullSizeTemplate",
            "Check the 100 mm bars of every sheet. Cut each sheet along its dashed lines on the "
            "left and top,")));
    // The lines after the first, then the gap above the overview.
    y += m.WrappedText(margin, y, width, kSmallTextMm * 1.3,
                       Tr(Translatable("FullSizeTemplate",
                                       "lay it over its neighbours so that the half crosses at the "
                                       "cut meet those beneath, "
                                       "and tape it."))) -
         kSmallTextMm * 1.3;
    y += kSmallTextMm * 2;
    PaintOverview(m, c.dial->drawing, plan.dial, margin, y, w - 2 * margin, h - margin - y);
}

void PaintMounting(MmPainter& m, const TemplateContent& c) {
    const fullsize::TemplatePlan& plan = *c.plan;
    const double w = plan.paperWidthMm, margin = fullsize::kDefaultMarginMm;
    double y = margin;
    m.Font(6, true);
    m.Text(margin, y, Tr(Translatable("FullSizeTemplate", "Mounting the gnomon")));
    y += 10;
    m.Font(kTextMm);
    QPainter& p = m.painter();
    std::vector<std::string> items = fullsize::MountingText(c.dial->mounting);
    items.insert(items.end(), c.mountingNotes.begin(), c.mountingNotes.end());
    for (const auto& line : items) {
        QRectF box(margin * m.k(), y * m.k(), (w - 2 * margin) * m.k(), 80 * m.k());
        QRectF used;
        p.setPen(Qt::black);
        p.drawText(box, Qt::TextWordWrap, "\u2022 " + Q(line), &used);
        y += used.height() / m.k() + 2.5;
    }
    y += 4;
    m.Font(kSmallTextMm);
    for (const auto& line : c.summary)
        y += m.WrappedText(margin, y, w - 2 * margin, kSmallTextMm * 1.3, Q(line));
}

void SetPage(QPagedPaintDevice& device, double widthMm, double heightMm) {
    QPageSize size(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QString(),
                   QPageSize::ExactMatch);
    device.setPageLayout(
        QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

}  // namespace

int PaintTemplate(QPagedPaintDevice& device, const TemplateContent& c) {
    const fullsize::TemplatePlan& plan = *c.plan;
    struct Page {
        double w, h;
        int kind;  // 0 assembly, 1 dial sheet, 2 plate sheet, 3 mounting
        const Tile* tile;
    };
    std::vector<Page> pages;
    if (!plan.gnomonOnly) {
        if (!plan.singlePage) pages.push_back({plan.paperWidthMm, plan.paperHeightMm, 0, nullptr});
        for (const Tile& t : plan.dial.tiles)
            pages.push_back({plan.dial.pageWidthMm, plan.dial.pageHeightMm, 1, &t});
    }
    for (const Tile& t : plan.plateSheets.tiles)
        pages.push_back({plan.plateSheets.pageWidthMm, plan.plateSheets.pageHeightMm, 2, &t});
    pages.push_back({plan.paperWidthMm, plan.paperHeightMm, 3, nullptr});

    IndexedDrawing dial(c.dial->drawing);
    IndexedDrawing plate(plan.plate);
    SetPage(device, pages[0].w, pages[0].h);
    QPainter painter;
    if (!painter.begin(&device)) throw std::runtime_error("the page cannot be painted on");
    MmPainter m(painter, device.logicalDpiX() / 25.4);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page& page = pages[i];
        if (i > 0) {
            SetPage(device, page.w, page.h);
            if (!device.newPage()) throw std::runtime_error("a new page cannot be begun");
        }
        switch (page.kind) {
            case 0:
                PaintAssembly(m, c);
                break;
            case 1:
                PaintSheet(m, dial, plan.dial, *page.tile,
                           Tr(Translatable("FullSizeTemplate", "Sheet")));
                break;
            case 2:
                // What is built: a rod square to an equatorial face, a plate on any other.
                PaintSheet(
                    m, plate, plan.plateSheets, *page.tile,
                    fullsize::GnomonBuildOf(c.dial->mounting) == fullsize::GnomonBuild::SquareRod
                        ? Tr(Translatable("FullSizeTemplate", "Gnomon rod"))
                        : Tr(Translatable("FullSizeTemplate", "Gnomon plate")));
                break;
            default:
                PaintMounting(m, c);
                break;
        }
    }
    // A PDF whose painting did not end cleanly is not complete: it must not be put in place.
    if (!painter.end()) throw std::runtime_error("the pages could not be finished");
    return static_cast<int>(pages.size());
}

int WriteTemplatePdf(const std::string& path, const TemplateContent& content) {
    SafeFileDevice file(path);
    file.DropPdfCreationDate();
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setCreator("Meridia");
        writer.setTitle("Meridia full-size template");
        pages = PaintTemplate(writer, content);
    }
    file.Commit();
    return pages;
}

void PaintTilingPreview(QPainter& painter, const FullSizeDrawing& drawing, const TilePlan& plan,
                        double width, double height) {
    // One "millimetre" a pixel: the overview fills the area.
    MmPainter m(painter, 1.0);
    PaintOverview(m, drawing, plan, 2, 2, width - 4, height - 4);
}

namespace {

// Which lines and texts of a layer a body paints: all of them, or those of one family (none:
// those of no family).
struct BodyPart {
    bool all = true;
    std::optional<LookFamily> family;

    bool Takes(std::optional<LookFamily> f) const { return all || f == family; }
};

std::optional<LookFamily> FamilyOfLabel(const fullsize::LabelMm& label) {
    return fullsize::TextFamilyOfLayer(label.layer);
}

// One layer painted on its own SVG generator: what lies between the generator's opening group
// and the end of the document.
QByteArray LayerBody(const FullSizeDrawing& d, Layer layer, QByteArray* head, BodyPart part = {}) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // 100 dots a millimetre: the size is given in whole dots, and written out in mm.
    svg.setResolution(2540);
    svg.setSize(QSize(static_cast<int>(std::lround(d.widthMm * 100)),
                      static_cast<int>(std::lround(d.heightMm * 100))));
    svg.setViewBox(QRectF(0, 0, d.widthMm, d.heightMm));
    svg.setTitle("Meridia dial at 1:1");
    svg.setDescription("Units: millimetres of the wall");
    QPainter p;
    p.begin(&svg);
    for (const auto& line : d.lines) {
        if (line.layer != layer || !part.Takes(line.family)) continue;
        QPen pen(LineColourOf(d, line), line.widthMm,
                 line.dash == LineDash::DashDot ? Qt::DashDotLine : Qt::SolidLine, Qt::FlatCap,
                 Qt::RoundJoin);
        p.setPen(pen);
        QPolygonF polygon;
        for (PointMm q : line.points) polygon << QPointF(q.x, q.y);
        p.drawPolyline(polygon);
    }
    for (const auto& label : d.labels) {
        if (label.layer != layer || !part.Takes(FamilyOfLabel(label))) continue;
        // Fonts take whole pixel sizes: the text is drawn 100 times larger and scaled down.
        p.save();
        p.translate(label.at.x, label.at.y);
        p.scale(label.heightMm / 100, label.heightMm / 100);
        QFont font(FontOf(d, label));
        font.setPixelSize(100);
        p.setFont(font);
        p.setPen(LabelColourOf(d, label));
        p.drawText(QPointF(0, QFontMetricsF(font).ascent()), Q(label.text));
        p.restore();
    }
    p.end();
    QByteArray all = buffer.data();
    int bodyStart = all.indexOf("</desc>");
    bodyStart = bodyStart < 0 ? 0 : bodyStart + 7;
    int bodyEnd = all.lastIndexOf("</svg>");
    if (head) *head = all.left(bodyStart);
    return all.mid(bodyStart, bodyEnd - bodyStart);
}

// The families a layer's lines and texts belong to, in the families' order.
std::vector<LookFamily> FamiliesOnLayer(const FullSizeDrawing& d, Layer layer) {
    std::vector<bool> on(kLookFamilyCount, false);
    for (const auto& line : d.lines)
        if (line.layer == layer && line.family) on[static_cast<std::size_t>(*line.family)] = true;
    for (const auto& label : d.labels)
        if (label.layer == layer && FamilyOfLabel(label))
            on[static_cast<std::size_t>(*FamilyOfLabel(label))] = true;
    std::vector<LookFamily> families;
    for (std::size_t i = 0; i < kLookFamilyCount; ++i)
        if (on[i]) families.push_back(static_cast<LookFamily>(i));
    return families;
}

}  // namespace

// One rule a group: the colour its lines and texts are drawn in, which an editor changes in
// one place to restyle the whole group (a style sheet's rule outweighs the drawing's own). A
// drawing with looks of the user's has a group per family inside its layer's, with a rule of
// the family's colour and width (and the texts' font).
QByteArray GroupStyles(const FullSizeDrawing& d) {
    QByteArray styles = "\n<style type=\"text/css\"><![CDATA[\n";
    for (Layer layer : fullsize::LayersOf(d)) {
        const QByteArray id = fullsize::LayerName(layer);
        const QByteArray colour = ColourOf(layer, d.colours).name().toLatin1();
        styles += "#" + id + " polyline, #" + id + " path { stroke: " + colour + " }\n";
        styles += "#" + id + " text { fill: " + colour + " }\n";
    }
    if (!fullsize::HasOwnLooks(d)) return styles + "]]></style>";
    for (Layer layer : fullsize::LayersOf(d)) {
        // Inside the layer's group: a rule that outweighs the layer's own.
        for (LookFamily family : FamiliesOnLayer(d, layer)) {
            const QByteArray name =
                "#" + QByteArray(fullsize::LayerName(layer)) + " ." + LookFamilyName(family);
            const auto line = std::find_if(d.lines.begin(), d.lines.end(), [&](const auto& l) {
                return l.layer == layer && l.family == family;
            });
            if (line != d.lines.end()) {
                styles += name + " polyline, " + name +
                          " path { stroke: " + LineColourOf(d, *line).name().toLatin1() +
                          "; stroke-width: " + QByteArray::number(line->widthMm, 'g', 6) + " }\n";
            }
            const auto label = std::find_if(d.labels.begin(), d.labels.end(), [&](const auto& l) {
                return l.layer == layer && FamilyOfLabel(l) == family;
            });
            if (label != d.labels.end()) {
                styles += name + " text { fill: " + LabelColourOf(d, *label).name().toLatin1();
                if (!d.textFont.empty())
                    styles += "; font-family: '" + QByteArray::fromStdString(d.textFont) + "'";
                styles += " }\n";
            }
        }
    }
    return styles + "]]></style>";
}

// Whether the drawing has colours or line families beyond the original dial's: only then does
// the SVG carry its style rules, so that a document without them keeps the SVG it always had.
bool HasLooksOfItsOwn(const FullSizeDrawing& d) {
    if (d.colours != ColourScheme::Original || fullsize::HasOwnLooks(d)) return true;
    for (Layer layer : fullsize::LayersOf(d))
        for (Layer family : fullsize::kFamilyLayers)
            if (layer == family) return true;
    return false;
}

std::string FullSizeSvg(const FullSizeDrawing& d) {
    QByteArray head;
    QByteArray out;
    const bool byFamily = fullsize::HasOwnLooks(d);
    for (Layer layer : fullsize::LayersOf(d)) {
        QByteArray body =
            LayerBody(d, layer, out.isEmpty() ? &head : nullptr, BodyPart{!byFamily, std::nullopt});
        if (byFamily) {
            for (LookFamily family : FamiliesOnLayer(d, layer))
                body += "\n<g class=\"" + QByteArray(LookFamilyName(family)) + "\">" +
                        LayerBody(d, layer, nullptr, BodyPart{false, family}) + "</g>";
        }
        if (out.isEmpty()) out = head + (HasLooksOfItsOwn(d) ? GroupStyles(d) : QByteArray());
        out += "\n<g id=\"";
        out += fullsize::LayerName(layer);
        out += "\">";
        out += body;
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out.toStdString();
}

void WriteFullSizeSvg(const FullSizeDrawing& drawing, const std::string& path) {
    fileio::WriteFileSafely(path, FullSizeSvg(drawing));
}

}  // namespace meridia
