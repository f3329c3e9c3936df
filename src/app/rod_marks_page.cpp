#include "app/rod_marks_page.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "document/dial_data.h"
#include "document/dial_extension.h"
#include "tools/rod_declination.h"
#include "verify/shadow_moment.h"

namespace meridia {

RodMarksPage::RodMarksPage(QWidget* parent) : QWidget(parent) {
    setObjectName("RodMarks");
    help_ = new QLabel(this);
    help_->setWordWrap(true);
    date_ = new QDateEdit(QDate(2027, 3, 21), this);
    date_->setObjectName("RodDate");
    date_->setDisplayFormat("dd-MM");
    time1_ = new QTimeEdit(QTime(10, 0), this);
    time1_->setObjectName("RodTime1");
    time2_ = new QTimeEdit(QTime(12, 0), this);
    time2_->setObjectName("RodTime2");
    auto* grid = new QGridLayout(this);
    grid->addWidget(help_, 0, 0, 1, 3);
    grid->addWidget(date_, 1, 0);
    grid->addWidget(time1_, 2, 0);
    grid->addWidget(time2_, 3, 0);
    for (int i = 0; i < 4; ++i) {
        coords_[i] = new QDoubleSpinBox(this);
        coords_[i]->setObjectName(QString("RodCoordinate%1").arg(i + 1));
        coords_[i]->setRange(-100000, 100000);
        coords_[i]->setDecimals(1);
        coords_[i]->setSuffix(" mm");
        grid->addWidget(coords_[i], 2 + i / 2, 1 + i % 2);
    }
    read_ = new QPushButton(this);
    read_->setObjectName("ReadRodButton");
    result_ = new QLabel(this);
    result_->setObjectName("RodReading");
    result_->setWordWrap(true);
    grid->addWidget(read_, 4, 0);
    grid->addWidget(result_, 5, 0, 1, 3);
    grid->setRowStretch(6, 1);
    connect(read_, &QPushButton::clicked, this, [this] { ReadRod(); });
    texts_.Set([this] {
        help_->setText(
            tr("Mark the shadow of a rod's tip at two clock times of one day; give "
               "each mark's distance right of and below any point of the wall."));
        read_->setText(tr("&Work out"));
    });
}

void RodMarksPage::SetMarks(int day, int month, int h1, int m1, double x1, double y1, int h2,
                            int m2, double x2, double y2) {
    date_->setDate(QDate(2027, month, day));
    time1_->setTime(QTime(h1, m1));
    time2_->setTime(QTime(h2, m2));
    coords_[0]->setValue(x1);
    coords_[1]->setValue(y1);
    coords_[2]->setValue(x2);
    coords_[3]->setValue(y2);
}

void RodMarksPage::ReadRod() {
    // The document's place and clock: its zone, or the original dial's; a southern document
    // keeps its latitude's side and its summer time in the block.
    const TDialExtension extension = DialExtensionOf(DialData);
    ObservationClock clock{extension.utcOffsetMinutes, extension.summerShiftMinutes};
    clock.sunTables = SolarModelOf(DialData);
    clock.sun = clock.sunTables.get();
    clock.south = extension.south;
    const double latitude = (clock.south ? -1 : 1) * RadToDeg(DialData.Latitude);
    const int day = verify::DayOfYear({2027, date_->date().month(), date_->date().day(), 0, 0});
    RodMark first{{day, time1_->time().hour(), time1_->time().minute()},
                  coords_[0]->value(),
                  coords_[1]->value()};
    RodMark second{{day, time2_->time().hour(), time2_->time().minute()},
                   coords_[2]->value(),
                   coords_[3]->value()};
    auto wall = [this](const RodReading& r) {
        return tr("%1° %2, the rod's tip %3 mm from it")
            .arg(QString::number(std::fabs(r.declination), 'f', 2),
                 r.declination >= 0 ? tr("east") : tr("west"),
                 QString::number(r.tipDistance, 'f', 1));
    };
    try {
        const std::vector<RodReading> walls =
            WallsFromRodMarks(first, second, latitude, DialData.Longitude, clock);
        const RodReading& r = walls.front();
        QString text = tr("The wall declines %1° %2; the rod's tip stands %3 mm from it.")
                           .arg(QString::number(std::fabs(r.declination), 'f', 2),
                                r.declination >= 0 ? tr("east") : tr("west"),
                                QString::number(r.tipDistance, 'f', 1));
        // Another wall would turn the marks' line so too: the rod's tip tells which.
        for (std::size_t i = 1; i < walls.size(); ++i)
            text += " " + tr("Or it declines %1.").arg(wall(walls[i]));
        result_->setText(text);
    } catch (const RodReadingError& error) {
        result_->setText(tr("Cannot work out the wall: %1").arg(error.what()));
    }
}

QString RodMarksPage::Result() const {
    return result_->text();
}

void RodMarksPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) texts_.Retranslate();
    QWidget::changeEvent(event);
}

}  // namespace meridia
