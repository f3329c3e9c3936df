#include "app/tshadowpreview.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/dial_image.h"
#include "app/shadow_overlay_of.h"
#include "document/dial_data.h"
#include "document/dial_families.h"
#include "document/properties_model.h"
#include "verify/screen_shadow.h"

namespace meridia {
namespace {

constexpr int kFrameMilliseconds = 33;  // 30 frames a second

verify::ClockMoment MomentOf(const QDateTime& t) {
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
}

QDateTime DateTimeOf(const verify::ClockMoment& m) {
    return QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute), Qt::UTC);
}

HourNumbering NumberingOfProperties() {
    return Properties.UnaHoraMas ? HourNumbering::PlusOne : HourNumbering::PlusTwo;
}

}  // namespace

TShadowPreview::TShadowPreview(DialImage& image, QWidget* parent)
    : QWidget(parent, Qt::Tool), image_(image) {
    setObjectName("ShadowPreview");
    moment_ = new QDateTimeEdit(this);
    moment_->setObjectName("MomentEdit");
    moment_->setDisplayFormat("yyyy-MM-dd HH:mm");
    // The zone's wall clock, kept as plain numbers: no time zone of the machine's.
    moment_->setTimeSpec(Qt::UTC);
    moment_->setDateTime(DateTimeOf({2027, 6, 21, 12, 0}));
    now_ = new QPushButton(this);
    now_->setObjectName("NowButton");
    playMode_ = new QComboBox(this);
    playMode_->setObjectName("PlayMode");
    playMode_->addItems({QString(), QString()});
    play_ = new QPushButton(this);
    play_->setObjectName("PlayButton");
    play_->setCheckable(true);
    reading_ = new QLabel(this);
    reading_->setObjectName("Reading");
    reading_->setWordWrap(true);
    reading_->setMinimumWidth(360);
    reading_->setMinimumHeight(3 * reading_->fontMetrics().lineSpacing());
    timer_ = new QTimer(this);
    timer_->setInterval(kFrameMilliseconds);

    auto* grid = new QGridLayout(this);
    grid->addWidget(moment_, 0, 0);
    grid->addWidget(now_, 0, 1);
    grid->addWidget(playMode_, 1, 0);
    grid->addWidget(play_, 1, 1);
    grid->addWidget(reading_, 2, 0, 1, 2);

    connect(moment_, &QDateTimeEdit::dateTimeChanged, this, [this] { Refresh(); });
    connect(now_, &QPushButton::clicked, this, [this] { ShowNow(); });
    connect(play_, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            StartPlaying(playMode_->currentIndex() == 1 ? Play::Year : Play::Day);
        else
            StopPlaying();
    });
    connect(timer_, &QTimer::timeout, this, [this] { PlayFrame(); });
    // Another drawing (a changed design, a resized window) moves the shadow with it.
    connect(&image_, &DialImage::PictureChanged, this, [this] { Refresh(); });

    texts_.Set([this] {
        setWindowTitle(tr("Shadow preview"));
        now_->setText(tr("&Now"));
        playMode_->setItemText(0, tr("Through the day"));
        playMode_->setItemText(1, tr("Through the year"));
        play_->setText(tr("&Play"));
        moment_->setToolTip(
            tr("Date and clock time in the design's time zone (summer time "
               "included). Arrows: minutes; Up/Down: hours; Page Up/Down: days"));
        Refresh();
    });
}

verify::ClockMoment TShadowPreview::Moment() const {
    return MomentOf(moment_->dateTime());
}

void TShadowPreview::SetMoment(const verify::ClockMoment& moment) {
    moment_->setDateTime(DateTimeOf(moment));
}

void TShadowPreview::ShowNow() {
    // The system clock in UTC, then the zone's clock: its offset and, on the summer days, the
    // summer shift.
    const verify::ZoneClock zone = verify::ZoneClockOf(DialData);
    QDateTime utc = Now();
    verify::ClockMoment m = MomentOf(utc);
    verify::ClockMoment standard = verify::AddMinutes(m, zone.utcOffsetMinutes);
    int day = verify::DayOfYear(standard);
    SetMoment(verify::AddMinutes(standard,
                                 verify::KeepsSummerTime(zone, day) ? zone.summerShiftMinutes : 0));
}

void TShadowPreview::Step(long long minutes) {
    SetMoment(verify::AddMinutes(Moment(), minutes));
}

void TShadowPreview::StartPlaying(Play play) {
    playMode_->setCurrentIndex(play == Play::Year ? 1 : 0);
    if (!play_->isChecked()) {
        play_->setChecked(true);  // comes back here through toggled
        return;
    }
    timer_->start();
}

void TShadowPreview::StopPlaying() {
    timer_->stop();
    if (play_->isChecked()) play_->setChecked(false);
}

bool TShadowPreview::Playing() const {
    return timer_->isActive();
}

void TShadowPreview::PlayFrame() {
    Step(playMode_->currentIndex() == 1 ? 24 * 60 : 5);
}

void TShadowPreview::Refresh() {
    const QImage& picture = image_.Picture();
    if (picture.isNull() || !isVisible()) {
        reading_->setText(picture.isNull() ? tr("Draw the dial first.") : QString());
        if (!isVisible()) image_.SetOverlay(std::nullopt);
        if (picture.isNull()) image_.SetOverlay(std::nullopt);
        return;
    }
    const verify::ScreenShadow s =
        verify::ScreenShadowOf(DialData, DialFamilies, NumberingOfProperties(), picture.width(),
                               picture.height(), Moment());
    image_.SetOverlay(ShadowOverlayOf(s, picture.height()));
    reading_->setText(QString::fromStdString(verify::DescribeShadowMoment(s.moment)));
}

QString TShadowPreview::Reading() const {
    return reading_->text();
}

void TShadowPreview::keyPressEvent(QKeyEvent* event) {
    const bool coarse = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
        case Qt::Key_Right:
            Step(coarse ? 10 : 1);
            break;
        case Qt::Key_Left:
            Step(coarse ? -10 : -1);
            break;
        case Qt::Key_Up:
            Step(60);
            break;
        case Qt::Key_Down:
            Step(-60);
            break;
        case Qt::Key_PageUp:
            Step(24 * 60);
            break;
        case Qt::Key_PageDown:
            Step(-24 * 60);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void TShadowPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void TShadowPreview::hideEvent(QHideEvent* event) {
    StopPlaying();
    image_.SetOverlay(std::nullopt);
    QWidget::hideEvent(event);
}

void TShadowPreview::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) texts_.Retranslate();
    QWidget::changeEvent(event);
}

}  // namespace meridia
