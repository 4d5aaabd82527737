#include "check/GameClock.h"

#include "platform/EmbeddedPicture.h"
#include "platform/LazyIcon.h"
#include "platform/ProgramClock.h"
#include "platform/SystemMetrics.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <QToolButton>

namespace xwd {

extern const EmbeddedPicture kClockFacePicture; // made from resources/pictures/clockface.png

namespace {

const QString kPauseHint = QStringLiteral("Pause clock");
const QString kStartHint = QStringLiteral("Start clock");

// The clock as an assistive technology sees it: named "Clock", its time the value.
class ClockAccessible : public QAccessibleWidget {
public:
    explicit ClockAccessible(GameClock *clock) : QAccessibleWidget(clock, QAccessible::Clock) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QStringLiteral("Clock");
        if (t == QAccessible::Value)
            return static_cast<GameClock *>(widget())->ShownTime();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *ClockFactory(const QString &className, QObject *object) {
    if (className == QLatin1String(GameClock::staticMetaObject.className()))
        if (auto *clock = qobject_cast<GameClock *>(object))
            return new ClockAccessible(clock);
    return nullptr;
}

void SetPauseHint(QToolButton *button, const QString &hint) {
    button->setToolTip(hint);
    button->setAccessibleName(hint);
}

} // namespace

GameClock::GameClock(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // Before anything here asks for the window's interface.
    static const bool accessible = (QAccessible::installFactory(ClockFactory), true);
    (void)accessible;
    setObjectName(QStringLiteral("GameClockForm"));
    setWindowTitle(QStringLiteral("Clock"));
    SetSilverFace(this);
    resize(104, 26);

    face_ = new QLabel(this);
    face_->setObjectName(QStringLiteral("Image1"));
    face_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    face_->setPixmap(QPixmap::fromImage(kClockFacePicture.Image()));
    face_->setGeometry(rect());

    timeText_ = new QLabel(QStringLiteral("0:00:00"), this);
    timeText_->setObjectName(QStringLiteral("TimeLbl"));
    timeText_->setGeometry(30, 2, 69, 22);
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(19);
    bold.setBold(true);
    timeText_->setFont(bold);
    timeText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette yellow = timeText_->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    timeText_->setPalette(yellow);

    pauseButton_ = new QToolButton(this);
    pauseButton_->setObjectName(QStringLiteral("PauseBtn"));
    pauseButton_->setGeometry(1, 3, 20, 20);
    pauseButton_->setAutoRaise(true);
    pauseButton_->setFocusPolicy(Qt::NoFocus);
    pauseButton_->setIcon(LazyIcon(QStringLiteral(":/pictures/pause.png")));
    pauseButton_->setIconSize(QSize(16, 16));
    pauseButton_->setShortcut(QKeySequence(kPauseClockKey));
    SetPauseHint(pauseButton_, kPauseHint);
    connect(pauseButton_, &QToolButton::clicked, this, &GameClock::TogglePause);

    // One tick a second exactly: the count is of ticks, not of elapsed time.
    ticker_ = new ProgramTimer(this);
    ticker_->setObjectName(QStringLiteral("Timer1"));
    ticker_->setTimerType(Qt::PreciseTimer);
    ticker_->setInterval(1000);
    connect(ticker_, &ProgramTimer::timeout, this, &GameClock::Tick);
    ticker_->start();
}

GameClock::~GameClock() = default;

QString GameClock::ClockText(int hours, int seconds) {
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void GameClock::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // A window shown again by the system (its top-level restored) is not shown by the player.
    if (!event->spontaneous())
        PrepareShowing();
}

void GameClock::resizeEvent(QResizeEvent *) { face_->setGeometry(rect()); }

QString GameClock::ShownTime() const { return timeText_->text(); }

void GameClock::PrepareShowing() {
    if (!ticker_->isActive())
        ticker_->start();
    ResetClock();
    SetPauseHint(pauseButton_, kPauseHint);
}

void GameClock::ResetClock() {
    seconds_ = 0;
    hours_ = 0;
    ShowCounters();
}

void GameClock::ShowCounters() {
    timeText_->setText(ClockText(hours_, seconds_));
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, timeText_->text());
        QAccessible::updateAccessibility(&event);
    }
}

void GameClock::Tick() {
    if (++seconds_ == 3600) {
        if (++hours_ == 10)
            hours_ = 0;
        seconds_ = 0;
    }
    ShowCounters();
}

void GameClock::TogglePause() {
    SetPauseHint(pauseButton_, pauseButton_->toolTip() == kPauseHint ? kStartHint : kPauseHint);
    if (ticker_->isActive())
        ticker_->stop();
    else
        ticker_->start();
}

} // namespace xwd
