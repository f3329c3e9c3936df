#include "app/tverifydial.h"
#include "app/rod_marks_page.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "document/dial_data.h"
#include "document/properties_model.h"
#include "fullsize/full_size_dial.h"
#include "layout/dial_design.h"
#include "layout/working_values.h"
#include "tools/dial_reader.h"
#include "verify/dial_check.h"
#include "verify/error_budget.h"
#include "verify/report_text.h"

namespace meridia {
namespace {

constexpr int kReaderRows = 10;

QString Fixed(double value, int decimals) {
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0.00"
    return QString::number(value, 'f', decimals);
}

}  // namespace

TVerifyDial::TVerifyDial(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("VerifyDial");
    pages_ = new QTabWidget(this);
    pages_->setObjectName("Pages");
    pages_->addTab(createCheckPage(), QString());
    pages_->addTab(createReaderPage(), QString());
    rod_ = new RodMarksPage;
    pages_->addTab(rod_, QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    texts_.Set([this] {
        setWindowTitle(tr("Check and read a dial"));
        pages_->setTabText(0, tr("Check the dial"));
        pages_->setTabText(1, tr("Read a dial"));
        pages_->setTabText(2, tr("Rod marks"));
        check_->setText(tr("&Check"));
        budget_->setHorizontalHeaderLabels({tr("Error of"), tr("Minutes of time")});
        budget_->item(0, 0)->setText(tr("1 degree of wall declination"));
        budget_->item(1, 0)->setText(tr("1 degree of gnomon angle"));
        budget_->item(2, 0)->setText(tr("1 mm of nodus height"));
        budget_->resizeColumnToContents(0);
        lines_->setHorizontalHeaderLabels({tr("Solar hour"), tr("Angle (degrees)")});
        readerHelp_->setText(
            tr("Angles at the dial centre from the noon line running down from it, positive "
               "for lines left of it as one faces the dial; a line that leaves the centre "
               "upwards, as on a wall facing the pole, measures more than 90 degrees."));
        hemisphereLabel_->setText(tr("&Hemisphere of the dial:"));
        hemisphere_->setItemText(0, tr("North"));
        hemisphere_->setItemText(1, tr("South"));
        read_->setText(tr("&Read"));
    });
}

QWidget* TVerifyDial::createCheckPage() {
    auto* page = new QWidget;
    check_ = new QPushButton(page);
    check_->setObjectName("CheckButton");
    report_ = new QPlainTextEdit(page);
    report_->setObjectName("Report");
    report_->setReadOnly(true);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report_->setMinimumSize(640, 300);
    budget_ = new QTableWidget(3, 2, page);
    budget_->setObjectName("Budget");
    for (int row = 0; row < 3; ++row) {
        budget_->setItem(row, 0, new QTableWidgetItem);
        budget_->setItem(row, 1, new QTableWidgetItem);
    }
    budget_->horizontalHeader()->setStretchLastSection(true);
    budget_->verticalHeader()->hide();
    budget_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(check_);
    layout->addWidget(report_);
    layout->addWidget(budget_);
    connect(check_, &QPushButton::clicked, this, [this] { CheckDial(); });
    return page;
}

QWidget* TVerifyDial::createReaderPage() {
    auto* page = new QWidget;
    readerHelp_ = new QLabel(page);
    readerHelp_->setWordWrap(true);
    lines_ = new QTableWidget(kReaderRows, 2, page);
    lines_->setObjectName("Lines");
    lines_->horizontalHeader()->setStretchLastSection(true);
    hemisphereLabel_ = new QLabel(page);
    hemisphere_ = new QComboBox(page);
    hemisphere_->setObjectName("Hemisphere");
    hemisphere_->addItems({QString(), QString()});
    hemisphereLabel_->setBuddy(hemisphere_);
    auto* side = new QHBoxLayout;
    side->addWidget(hemisphereLabel_);
    side->addWidget(hemisphere_);
    side->addStretch();
    read_ = new QPushButton(page);
    read_->setObjectName("ReadButton");
    reading_ = new QLabel(page);
    reading_->setObjectName("Reading");
    reading_->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(readerHelp_);
    layout->addWidget(lines_);
    layout->addLayout(side);
    layout->addWidget(read_);
    layout->addWidget(reading_);
    connect(read_, &QPushButton::clicked, this, [this] { ReadDial(); });
    return page;
}

void TVerifyDial::CheckDial() {
    const DialDesign design =
        DialDesignOf(DialData, DialFamilies,
                     Properties.UnaHoraMas ? HourNumbering::PlusOne : HourNumbering::PlusTwo);
    try {
        const verify::DesignCheck check =
            verify::CheckDesignWithBudget(design, WorkingValuesOf(DialData));
        lastReport_ = check.report;
        lastBudget_ = check.budget;
    } catch (const fullsize::FullSizeError& error) {
        lastReport_.reset();
        lastError_ = QString::fromStdString(error.what());
    }
    checked_ = true;
    showCheck();
}

void TVerifyDial::showCheck() {
    if (!checked_) return;
    if (!lastReport_) {
        report_->setPlainText(tr("There is no dial to check: %1").arg(lastError_));
        for (int row = 0; row < 3; ++row) budget_->item(row, 1)->setText(QString());
        return;
    }
    report_->setPlainText(QString::fromStdString(
        verify::CheckReportText(*lastReport_, lastBudget_) + "\n" + verify::TolerancesText(true)));
    budget_->item(0, 1)->setText(Fixed(lastBudget_.minPerDegDeclination, 2));
    budget_->item(1, 1)->setText(Fixed(lastBudget_.minPerDegGnomon, 2));
    budget_->item(2, 1)->setText(Fixed(lastBudget_.minPerMmNodus, 2));
}

QString TVerifyDial::CheckText() const {
    return report_->toPlainText();
}

double TVerifyDial::BudgetCell(int row) const {
    return budget_->item(row, 1)->text().toDouble();
}

void TVerifyDial::SetLine(int row, double hour, double angle) {
    lines_->setItem(row, 0, new QTableWidgetItem(QString::number(hour)));
    lines_->setItem(row, 1, new QTableWidgetItem(QString::number(angle)));
}

void TVerifyDial::ReadDial() {
    std::vector<MeasuredHourLine> lines;
    for (int row = 0; row < kReaderRows; ++row) {
        QTableWidgetItem* hour = lines_->item(row, 0);
        QTableWidgetItem* angle = lines_->item(row, 1);
        QString h = hour ? hour->text().trimmed() : QString();
        QString a = angle ? angle->text().trimmed() : QString();
        if (h.isEmpty() && a.isEmpty()) continue;
        bool hourOk = false, angleOk = false;
        // A decimal comma is read as the point it stands for.
        double hv = QString(h).replace(',', '.').toDouble(&hourOk);
        double av = QString(a).replace(',', '.').toDouble(&angleOk);
        if (!hourOk || !angleOk) {
            reading_->setText(
                tr("Row %1: give the solar hour and the angle as numbers.").arg(row + 1));
            return;
        }
        lines.push_back({hv, av});
    }
    try {
        DialReading r =
            ReadVerticalDial(lines, hemisphere_->currentIndex() == 1 ? ReadingHemisphere::South
                                                                     : ReadingHemisphere::North);
        QString text =
            tr("Latitude %1° %2, declination %3° %4")
                .arg(Fixed(std::fabs(r.latitude), 2),
                     r.latitude < 0 ? tr("S", "south latitude") : tr("N", "north latitude"),
                     Fixed(std::fabs(r.declination), 2),
                     r.declination >= 0 ? tr("east") : tr("west"));
        QStringList residuals;
        for (std::size_t i = 0; i < lines.size(); ++i)
            residuals << tr("%1 h: %2°").arg(Fixed(lines[i].hour, 2), Fixed(r.residuals[i], 2));
        text += "\n" + tr("Residuals: %1").arg(residuals.join(", "));
        if (!r.vertical)
            text += "\n" + tr("These angles cannot come from a vertical dial.");
        else if (!r.determined)
            text += "\n" + tr("These lines fit many walls alike: the latitude and declination "
                              "given are but one of them. Measure a line of another hour too.");
        if (r.fitsFromTheUpwardVertical) {
            text += " " + tr("They fit one if measured from the vertical running up from the "
                             "centre, as on a wall facing the pole: give 180 minus each angle.");
        }
        reading_->setText(text);
    } catch (const DialReaderError& error) {
        reading_->setText(tr("Cannot read the dial: %1").arg(error.what()));
    }
}

QString TVerifyDial::ReadingText() const {
    return reading_->text();
}

void TVerifyDial::SetRodMarks(int day, int month, int h1, int m1, double x1, double y1, int h2,
                              int m2, double x2, double y2) {
    rod_->SetMarks(day, month, h1, m1, x1, y1, h2, m2, x2, y2);
}

void TVerifyDial::ReadRod() {
    rod_->ReadRod();
}

QString TVerifyDial::RodText() const {
    return rod_->Result();
}

void TVerifyDial::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.Retranslate();
        // The results on show, in the new language.
        showCheck();
        if (!reading_->text().isEmpty()) ReadDial();
    }
    QWidget::changeEvent(event);
}

}  // namespace meridia
