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
            return static_cast<GameClock *>(widget())->TimeLbl->text();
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

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(kClockFacePicture.Image()));
    Image1->setGeometry(rect());

    TimeLbl = new QLabel(QStringLiteral("0:00:00"), this);
    TimeLbl->setObjectName(QStringLiteral("TimeLbl"));
    TimeLbl->setGeometry(30, 2, 69, 22);
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(19);
    bold.setBold(true);
    TimeLbl->setFont(bold);
    TimeLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette yellow = TimeLbl->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    TimeLbl->setPalette(yellow);

    PauseBtn = new QToolButton(this);
    PauseBtn->setObjectName(QStringLiteral("PauseBtn"));
    PauseBtn->setGeometry(1, 3, 20, 20);
    PauseBtn->setAutoRaise(true);
    PauseBtn->setFocusPolicy(Qt::NoFocus);
    PauseBtn->setIcon(LazyIcon(QStringLiteral(":/pictures/pause.png")));
    PauseBtn->setIconSize(QSize(16, 16));
    PauseBtn->setShortcut(QKeySequence(kPauseClockKey));
    SetPauseHint(PauseBtn, kPauseHint);
    connect(PauseBtn, &QToolButton::clicked, this, &GameClock::TogglePause);

    // One tick a second exactly: the count is of ticks, not of elapsed time.
    Timer1 = new ProgramTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);
    connect(Timer1, &ProgramTimer::timeout, this, &GameClock::Tick);
    Timer1->start();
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

void GameClock::resizeEvent(QResizeEvent *) { Image1->setGeometry(rect()); }

void GameClock::PrepareShowing() {
    if (!Timer1->isActive())
        Timer1->start();
    ResetClock();
    SetPauseHint(PauseBtn, kPauseHint);
}

void GameClock::ResetClock() {
    seconds_ = 0;
    hours_ = 0;
    ShowTime();
}

void GameClock::ShowTime() {
    TimeLbl->setText(ClockText(hours_, seconds_));
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, TimeLbl->text());
        QAccessible::updateAccessibility(&event);
    }
}

void GameClock::Tick() {
    if (++seconds_ == 3600) {
        if (++hours_ == 10)
            hours_ = 0;
        seconds_ = 0;
    }
    ShowTime();
}

void GameClock::TogglePause() {
    SetPauseHint(PauseBtn, PauseBtn->toolTip() == kPauseHint ? kStartHint : kPauseHint);
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}

} // namespace xwd
