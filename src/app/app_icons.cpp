#include "app/app_icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace meridia {

namespace {

constexpr int kIconSize = 32;

// Hour lines fanning out from the gnomon foot at (cx, cy) over a plate of the given radius.
void DrawHourFan(QPainter& p, QPointF foot, double radius, int lines) {
    for (int i = 0; i <= lines; ++i) {
        const double angle = qDegreesToRadians(180.0 * i / lines);
        p.drawLine(foot, foot + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
}

QPixmap DialPixmap() {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 20), 1.5));
    p.setBrush(QColor(245, 222, 160));
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
    p.setPen(QPen(QColor(60, 40, 10), 1));
    DrawHourFan(p, QPointF(16, 7), 20, 8);
    p.setPen(QPen(QColor(200, 30, 30), 2.5));
    p.drawLine(QPointF(16, 7), QPointF(22, 19));
    return pixmap;
}

QPixmap DrawTool(ToolPicture picture) {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(30, 30, 60), 2);
    p.setPen(ink);
    switch (picture) {
        case ToolPicture::New: {
            QPainterPath sheet;
            sheet.moveTo(7, 3);
            sheet.lineTo(19, 3);
            sheet.lineTo(25, 9);
            sheet.lineTo(25, 29);
            sheet.lineTo(7, 29);
            sheet.closeSubpath();
            p.setBrush(Qt::white);
            p.drawPath(sheet);
            p.drawLine(19, 3, 19, 9);
            p.drawLine(19, 9, 25, 9);
            break;
        }
        case ToolPicture::Open:
            p.setBrush(QColor(240, 200, 80));
            p.drawRect(3, 9, 26, 18);
            p.drawRect(3, 6, 10, 3);
            break;
        case ToolPicture::Save:
            p.setBrush(QColor(70, 110, 200));
            p.drawRect(4, 4, 24, 24);
            p.setBrush(Qt::white);
            p.drawRect(9, 4, 14, 9);
            p.drawRect(8, 18, 16, 10);
            break;
        case ToolPicture::Print:
            p.setBrush(Qt::white);
            p.drawRect(9, 3, 14, 10);
            p.setBrush(QColor(150, 150, 160));
            p.drawRect(3, 12, 26, 12);
            p.setBrush(Qt::white);
            p.drawRect(9, 20, 14, 9);
            break;
        case ToolPicture::Properties:
            p.setBrush(QColor(220, 220, 230));
            p.drawEllipse(QPointF(16, 16), 9, 9);
            p.drawEllipse(QPointF(16, 16), 3, 3);
            for (int i = 0; i < 8; ++i) {
                const double a = qDegreesToRadians(45.0 * i);
                p.drawLine(QPointF(16 + 9 * std::cos(a), 16 + 9 * std::sin(a)),
                           QPointF(16 + 13 * std::cos(a), 16 + 13 * std::sin(a)));
            }
            break;
        case ToolPicture::Redraw:
            p.setPen(QPen(QColor(30, 120, 40), 3));
            p.drawArc(QRectF(6, 6, 20, 20), 30 * 16, 300 * 16);
            p.setBrush(QColor(30, 120, 40));
            p.drawPolygon(QPolygonF({QPointF(24, 2), QPointF(28, 12), QPointF(18, 11)}));
            break;
        case ToolPicture::Help:
            p.setBrush(QColor(60, 120, 220));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            p.setPen(Qt::white);
            p.setFont(QFont("Sans", 16, QFont::Bold));
            p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, "?");
            break;
        case ToolPicture::Exit:
            p.setBrush(QColor(160, 110, 60));
            p.drawRect(6, 3, 16, 26);
            p.setPen(QPen(QColor(200, 30, 30), 3));
            p.drawLine(16, 16, 29, 16);
            p.drawLine(24, 11, 29, 16);
            p.drawLine(24, 21, 29, 16);
            break;
        case ToolPicture::Map:
            p.setBrush(QColor(120, 190, 120));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            p.setPen(QPen(QColor(30, 60, 30), 1));
            p.drawLine(3, 16, 29, 16);
            p.drawLine(16, 3, 16, 29);
            p.drawEllipse(QPointF(16, 16), 6, 13);
            break;
    }
    p.end();
    return pixmap;
}

const char* ThemeName(ToolPicture picture) {
    switch (picture) {
        case ToolPicture::New:
            return "document-new";
        case ToolPicture::Open:
            return "document-open";
        case ToolPicture::Save:
            return "document-save-as";
        case ToolPicture::Print:
            return "document-print";
        case ToolPicture::Properties:
            return "document-properties";
        case ToolPicture::Redraw:
            return "view-refresh";
        case ToolPicture::Help:
            return "help-contents";
        case ToolPicture::Exit:
            return "application-exit";
        case ToolPicture::Map:
            return "applications-internet";
    }
    return "";
}

}  // namespace

QIcon ApplicationIcon() {
    return QIcon(DialPixmap());
}

QIcon ToolIcon(ToolPicture picture) {
    return QIcon::fromTheme(ThemeName(picture), QIcon(DrawTool(picture)));
}

QImage StartUpPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(250, 230, 180));
    p.fillRect(image.rect(), sky);
    // The sun low on the left, its rays crossing the wall.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(width * 0.12, height * 0.78), height * 0.12, height * 0.12);
    // A wall with a dial plate and its hour lines.
    p.setBrush(QColor(225, 205, 165));
    p.drawRect(QRectF(width * 0.45, height * 0.42, width * 0.5, height * 0.55));
    p.setPen(QPen(QColor(110, 80, 40), 1));
    DrawHourFan(p, QPointF(width * 0.7, height * 0.47), height * 0.45, 12);
    p.setPen(QPen(QColor(60, 40, 20), 3));
    p.drawLine(QPointF(width * 0.7, height * 0.47), QPointF(width * 0.76, height * 0.62));
    return image;
}

QImage ProgressPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, QColor(255, 244, 200));
    band.setColorAt(1, QColor(200, 220, 250));
    p.fillRect(image.rect(), band);
    return image;
}

}  // namespace meridia
