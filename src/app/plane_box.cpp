#include "app/plane_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "astro/face_sunlight.h"

namespace meridia {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

struct V {
    double e = 0, n = 0, u = 0;
};
V operator+(V a, V b) {
    return {a.e + b.e, a.n + b.n, a.u + b.u};
}
V operator*(double k, V a) {
    return {k * a.e, k * a.n, k * a.u};
}
double Dot(V a, V b) {
    return a.e * b.e + a.n * b.n + a.u * b.u;
}
V Cross(V a, V b) {
    return {a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e};
}

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

PlaneFigure::PlaneFigure(QWidget* parent) : QWidget(parent) {
    setObjectName("PlaneFigure");
    setFixedSize(220, 150);
}

void PlaneFigure::SetView(const PlaneView& view) {
    view_ = view;
    update();
}

void PlaneFigure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(250, 250, 245));
    if (!view_.readable) return;
    const double phi = view_.latitudeDeg * kDegree, a = view_.facingAzimuthDeg * kDegree;
    const double r = view_.reclinationDeg * kDegree;
    const V normal{std::cos(r) * std::sin(a), std::cos(r) * std::cos(a), std::sin(r)};
    const V up{-std::sin(r) * std::sin(a), -std::sin(r) * std::cos(a), std::cos(r)};
    const V right = Cross(up, normal);
    const V pole{0, std::cos(phi), std::sin(phi)};
    // Seen from in front of the face, turned 35 degrees to one side and 25 degrees up.
    const double look = a + 35 * kDegree, rise = 25 * kDegree;
    const V camera{std::cos(rise) * std::sin(look), std::cos(rise) * std::cos(look),
                   std::sin(rise)};
    const V screenRight{-std::cos(look), std::sin(look), 0};
    const V screenUp = Cross(camera, screenRight);
    const double scale = height() / 4.2;
    const QPointF centre(width() / 2.0, height() / 2.0 + 8);
    auto at = [&](V p) {
        return QPointF(centre.x() + scale * Dot(p, screenRight),
                       centre.y() - scale * Dot(p, screenUp));
    };

    // The horizon and the four directions.
    QPainterPath horizon;
    for (int i = 0; i <= 72; ++i) {
        const double t = i * 5 * kDegree;
        const QPointF p = at({1.7 * std::sin(t), 1.7 * std::cos(t), 0});
        i == 0 ? horizon.moveTo(p) : horizon.lineTo(p);
    }
    painter.setPen(QPen(QColor(170, 170, 170), 1));
    painter.setBrush(QColor(225, 235, 215));
    painter.drawPath(horizon);
    painter.setPen(QColor(110, 110, 110));
    const struct {
        const char* name;
        V where;
    } directions[] = {{QT_TR_NOOP("N"), {0, 1.95, 0}},
                      {QT_TR_NOOP("E"), {1.95, 0, 0}},
                      {QT_TR_NOOP("S"), {0, -1.95, 0}},
                      {QT_TR_NOOP("W"), {-1.95, 0, 0}}};
    // The compass in the program's language (west is O in Spanish).
    for (const auto& d : directions) painter.drawText(at(d.where) - QPointF(4, -4), tr(d.name));

    // The face, from the front seen lighter than from the back.
    QPolygonF face;
    for (auto [x, y] : {std::pair{-0.8, -0.55}, {0.8, -0.55}, {0.8, 0.55}, {-0.8, 0.55}})
        face << at(x * right + y * up);
    const bool front = Dot(normal, camera) > 0;
    painter.setPen(QPen(QColor(90, 80, 60), 1.5));
    painter.setBrush(front ? QColor(245, 230, 180) : QColor(200, 190, 160));
    painter.drawPolygon(face);

    // The polar style: from its foot on the face to the nodus, or parallel to a polar face.
    const double h = 0.35;
    const V nodus = h * normal;
    const double poleOnFace = Dot(pole, normal);
    V foot = nodus + -0.7 * pole;
    if (std::fabs(poleOnFace) > 1e-3) {
        const double t = -h / poleOnFace;
        foot = std::fabs(t) > 1.3 ? nodus + (t > 0 ? 1.3 : -1.3) * pole : nodus + t * pole;
    }
    painter.setPen(QPen(QColor(40, 40, 40), 2.5));
    painter.drawLine(at(foot), at(nodus));
    painter.setBrush(QColor(40, 40, 40));
    painter.drawEllipse(at(nodus), 2.5, 2.5);

    // The sun's paths on the solstices and an equinox, round the nodus.
    const double limit = std::sin(kSunAllowanceDeg * kDegree);
    for (double declination : {23.44, 0.0, -23.44}) {
        const double d = declination * kDegree;
        bool previous = false;
        QPointF last;
        for (int i = -180; i <= 180; i += 3) {
            const double t = i * kDegree;
            const V sun{-std::cos(d) * std::sin(t),
                        std::sin(d) * std::cos(phi) - std::cos(d) * std::cos(t) * std::sin(phi),
                        std::sin(d) * std::sin(phi) + std::cos(d) * std::cos(t) * std::cos(phi)};
            const bool upNow = sun.u >= 0;
            const QPointF p = at(nodus + 1.35 * sun);
            if (upNow && previous) {
                const bool lit = sun.u >= limit && Dot(sun, normal) >= limit;
                painter.setPen(lit ? QPen(QColor(230, 130, 0), 2)
                                   : QPen(QColor(150, 150, 150), 1, Qt::DotLine));
                painter.drawLine(last, p);
            }
            previous = upNow;
            last = p;
        }
    }
}

PlaneBox::PlaneBox(QWidget* parent) : QGroupBox(parent) {
    setObjectName("PlaneBox");
    usePlane_ = new QCheckBox(this);
    usePlane_->setObjectName("CheckUsarPlano");
    reclination_ = new QLineEdit(this);
    reclination_->setObjectName("EdReclinacion");
    reclination_->setFixedWidth(56);
    nodusHeight_ = new QLineEdit(this);
    nodusHeight_->setObjectName("EdAlturaNodo");
    nodusHeight_->setFixedWidth(56);
    sunlitOnly_ = new QCheckBox(this);
    sunlitOnly_->setObjectName("CheckSoloSoleado");
    figure_ = new PlaneFigure(this);
    noSun_ = new QLabel(this);
    noSun_->setObjectName("LbSinSol");
    noSun_->setWordWrap(true);
    noSun_->setStyleSheet("color: #b00000;");
    noSun_->setTextFormat(Qt::PlainText);

    auto* reclinationCaption = new QLabel(this);
    auto* reclinationUnit = new QLabel(this);
    auto* nodusCaption = new QLabel(this);
    auto* nodusUnit = new QLabel(this);
    texts_.Set([=, this] {
        setTitle(tr("Plane"));
        usePlane_->setText(tr("Any plane, either hemisphere"));
        usePlane_->setToolTip(
            tr("Reclining and inclining faces, horizontal dials, the southern "
               "hemisphere and the tropics; off: the vertical wall in the "
               "north"));
        reclinationCaption->setText(tr("Reclination:"));
        reclinationUnit->setText(tr("degrees"));
        reclination_->setToolTip(
            tr("0 vertical; 90 a horizontal dial facing up; negative "
               "leaning forward, -90 facing down"));
        nodusCaption->setText(tr("Nodus height:"));
        nodusUnit->setText(tr("mm"));
        nodusHeight_->setToolTip(
            tr("Height of the style's tip above the face; empty: the height that fits the "
               "drawing"));
        sunlitOnly_->setText(tr("Only where the sun shines"));
        ShowView(figure_->View());
    });

    auto* values = new QGridLayout;
    values->addWidget(usePlane_, 0, 0, 1, 3);
    values->addWidget(reclinationCaption, 1, 0);
    values->addWidget(reclination_, 1, 1);
    values->addWidget(reclinationUnit, 1, 2);
    values->addWidget(nodusCaption, 2, 0);
    values->addWidget(nodusHeight_, 2, 1);
    values->addWidget(nodusUnit, 2, 2);
    values->addWidget(sunlitOnly_, 3, 0, 1, 3);
    values->addWidget(noSun_, 4, 0, 1, 3);
    values->setRowStretch(5, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(values, 1);
    layout->addWidget(figure_);

    connect(usePlane_, &QCheckBox::toggled, this, [this] {
        EnableValues();
        emit changed();
    });
    connect(reclination_, &QLineEdit::textChanged, this, &PlaneBox::changed);
    connect(nodusHeight_, &QLineEdit::textChanged, this, &PlaneBox::changed);
    connect(sunlitOnly_, &QCheckBox::toggled, this, &PlaneBox::changed);
    EnableValues();
}

void PlaneBox::EnableValues() {
    const bool on = usePlane_->isChecked();
    reclination_->setEnabled(on);
    nodusHeight_->setEnabled(on);
    sunlitOnly_->setEnabled(on);
}

void PlaneBox::ShowModel(const TPropertiesModel& model) {
    usePlane_->setChecked(model.UsePlane);
    reclination_->setText(Q(model.EdReclinacion));
    nodusHeight_->setText(Q(model.EdAlturaNodo));
    sunlitOnly_->setChecked(model.CheckSoloSoleado);
    EnableValues();
}

void PlaneBox::StoreControls(TPropertiesModel& model) const {
    model.UsePlane = usePlane_->isChecked();
    model.EdReclinacion = reclination_->text().toStdString();
    model.EdAlturaNodo = nodusHeight_->text().toStdString();
    model.CheckSoloSoleado = sunlitOnly_->isChecked();
}

void PlaneBox::ShowView(const PlaneView& view) {
    figure_->SetView(view);
    const bool dark = view.readable && !view.sunReachesFace;
    noSun_->setText(dark ? tr("The sun never reaches this face, on any day at any hour: there "
                              "is nothing to draw.")
                         : QString());
    noSun_->setVisible(dark);
}

void PlaneBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) texts_.Retranslate();
    QGroupBox::changeEvent(event);
}

}  // namespace meridia
