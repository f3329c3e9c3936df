#include "app/tbackdrop.h"

#include <QEvent>
#include <QPainter>

namespace meridia {

TBackDrop::TBackDrop(QWidget* parent, TDirection direction, TBackClrs color)
    : QWidget(parent), direction_(direction), color_(color) {
    // Clicks and keys belong to what lies over it or to the parent.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (parent) {
        parent->installEventFilter(this);
        FillParent();
    }
    lower();
}

void TBackDrop::SetDirection(TDirection direction) {
    direction_ = direction;
    update();
}

void TBackDrop::SetColor(TBackClrs color) {
    color_ = color;
    update();
}

void TBackDrop::FillParent() {
    setGeometry(parentWidget()->contentsRect());
}

bool TBackDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) FillParent();
    return QWidget::eventFilter(watched, event);
}

void TBackDrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const GradientBand& band : GradientBands(direction_, color_, width(), height())) {
        if (band.Empty()) continue;
        painter.fillRect(QRect(band.left, band.top, band.right - band.left, band.bottom - band.top),
                         QColor(band.colour.red, band.colour.green, band.colour.blue));
    }
}

}  // namespace meridia
