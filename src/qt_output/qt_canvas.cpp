#include "qt_output/qt_canvas.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QString>

namespace meridia {

namespace {

QColor ToQColor(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace

void PreparePrinter(QPrinter& printer) {
    printer.setResolution(kPrintResolution);
    printer.setFullPage(false);
}

QtCanvas::QtCanvas(QImage& image) : device_(&image), bitmap_(true) {
    fontSize_ = QFont().pointSize();
    BeginDocument();
}

QtCanvas::QtCanvas(QPagedPaintDevice& page) : device_(&page), bitmap_(false) {
    fontSize_ = QFont().pointSize();
}

QtCanvas::~QtCanvas() {
    FlushLines();
    if (Active()) painter_->end();
}

void QtCanvas::BeginDocument() {
    if (Active()) return;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_)) {
        painter_.reset();
        throw PrintJobError("Cannot start painting on the page or bitmap");
    }
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    ApplyPen();
    ApplyFont();
}

bool QtCanvas::EndDocument() {
    if (!Active()) return true;
    FlushLines();
    bool ended = painter_->end();
    painter_.reset();
    return ended;
}

bool QtCanvas::Active() const {
    return painter_ != nullptr && painter_->isActive();
}

int QtCanvas::Width() const {
    return device_->width();
}

int QtCanvas::Height() const {
    return device_->height();
}

// Every stroke of a drawing sets its width and then its colour, most often to what the pen
// already is: the pen is built and handed to the painter only when one of them changes. The
// lines so far are painted either way, so that a new stroke never continues the last one's
// polyline (the cosmetic stroker paints a joint differently from two ends).
void QtCanvas::SetPenWidth(int width) {
    if (width == penWidth_) return FlushLines();
    penWidth_ = width;
    ApplyPen();
}

void QtCanvas::SetPenColour(Rgb colour) {
    if (colour == penColour_) return FlushLines();
    penColour_ = colour;
    ApplyPen();
}

void QtCanvas::SetPenStyle(PenStyle style) {
    if (style == penStyle_) return FlushLines();
    penStyle_ = style;
    ApplyPen();
}

void QtCanvas::SetFontSize(int points) {
    fontSize_ = points;
    ApplyFont();
}

void QtCanvas::SetFontFamily(const std::string& family) {
    fontFamily_ = family;
    ApplyFont();
}

void QtCanvas::ApplyPen() {
    if (!Active()) return;
    FlushLines();
    // Wide pens end and join round on the page, as the platform's wide pens do. On the
    // bitmap they are 2 or 3 pixels wide, where a square end looks the same and costs the
    // raster engine a fifth less than a round one.
    QPen pen(ToQColor(penColour_), std::max(penWidth_, 0),
             penStyle_ == PenStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine,
             bitmap_ ? Qt::SquareCap : Qt::RoundCap, bitmap_ ? Qt::MiterJoin : Qt::RoundJoin);
    painter_->setPen(pen);
}

void QtCanvas::ApplyFont() {
    if (!Active()) return;
    FlushLines();
    QFont font = painter_->font();
    if (fontSize_ > 0) font.setPointSize(fontSize_);
    // A family the machine lacks is matched to the nearest it has, as Qt does.
    if (!fontFamily_.empty()) {
        if (defaultFamily_.empty()) defaultFamily_ = font.family().toStdString();
        font.setFamily(QString::fromStdString(fontFamily_));
    } else if (!defaultFamily_.empty()) {
        font.setFamily(QString::fromStdString(defaultFamily_));
    }
    painter_->setFont(font);
}

void QtCanvas::FlushLines() {
    if (pending_.size() >= 2 && Active())
        painter_->drawPolyline(pending_.data(), static_cast<int>(pending_.size()));
    pending_.clear();
}

void QtCanvas::MoveTo(int x, int y) {
    QPoint to(x, y);
    if (pending_.empty() || pending_.back() != to) FlushLines();
    position_ = to;
}

void QtCanvas::LineTo(int x, int y) {
    QPoint to(x, y);
    if (!Active()) {
        position_ = to;
        return;
    }
    if (pending_.size() >= 4096) {
        FlushLines();
    }
    if (pending_.empty()) pending_.push_back(position_);
    pending_.push_back(to);
    position_ = to;
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!Active()) return;
    FlushLines();
    QRect rect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    painter_->setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter_->drawRect(rect);
    painter_->setBrush(Qt::NoBrush);
}

void QtCanvas::TextOut(int x, int y, std::string_view utf8) {
    if (!Active()) return;
    FlushLines();
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QFontMetrics metrics(painter_->font(), device_);
    QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (brushStyle_ == BrushStyle::Solid) painter_->fillRect(box, Qt::white);
    // The text is black whatever the pen's colour, as the platform's default font is, unless a
    // line family gives its texts their own.
    QPen pen = painter_->pen();
    painter_->setPen(QColor(textColour_.red, textColour_.green, textColour_.blue));
    painter_->drawText(QPoint(x, y + metrics.ascent()), text);
    painter_->setPen(pen);
}

int QtCanvas::TextWidth(std::string_view utf8) const {
    if (!Active()) return Canvas::TextWidth(utf8);
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return QFontMetrics(painter_->font(), device_).horizontalAdvance(text);
}

int QtCanvas::TextHeight() const {
    if (!Active()) return Canvas::TextHeight();
    return QFontMetrics(painter_->font(), device_).height();
}

}  // namespace meridia
