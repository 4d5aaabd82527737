#include "platform/ProgramClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace xwd {

namespace {

// The system's monotonic clock in milliseconds.
qint64 MonotonicMs() { return QDeadlineTimer::current(Qt::PreciseTimer).deadline(); }

} // namespace

// --- the clock ---------------------------------------------------------------

ProgramClock::ProgramClock(QCoreApplication *app) : QObject(app) {}

ProgramClock::~ProgramClock() {
    UseManual(false);
    for (ProgramTimer *t : timers_)
        t->clock_ = nullptr;
}

ProgramClock *ProgramClock::Current() {
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->findChild<ProgramClock *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

qint64 ProgramClock::RealNow() const { return realOffset_ + MonotonicMs(); }

qint64 ProgramClock::NowMs() const { return manual_ ? manualNow_ : RealNow(); }

void ProgramClock::UseManual(bool on) {
    if (manual_ == on)
        return;
    if (on)
        manualNow_ = RealNow();
    manual_ = on;
    if (!on) // the real clock goes on from where the manual clock stood
        realOffset_ = manualNow_ - MonotonicMs();
    const std::vector<ProgramTimer *> timers = timers_;
    for (ProgramTimer *t : timers)
        t->SwitchClock(on);
}

void ProgramClock::Advance(qint64 ms) {
    if (!manual_ || ms < 0)
        return;
    const qint64 until = manualNow_ + ms;
    for (;;) {
        ProgramTimer *next = nullptr;
        for (ProgramTimer *t : timers_) {
            if (!t->manualActive_ || t->manualDue_ > until)
                continue;
            if (!next || t->manualDue_ < next->manualDue_ ||
                (t->manualDue_ == next->manualDue_ && t->manualOrder_ < next->manualOrder_))
                next = t;
        }
        if (!next)
            break;
        manualNow_ = std::max(manualNow_, next->manualDue_);
        next->FireManual();
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents();
        if (!manual_)
            return; // a handler went back to the real clock
    }
    manualNow_ = std::max(manualNow_, until);
}

// --- the timers --------------------------------------------------------------

ProgramTimer::ProgramTimer(QObject *parent)
    : QObject(parent), clock_(ProgramClock::Current()), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &ProgramTimer::RealTimeout);
    if (clock_)
        clock_->timers_.push_back(this);
}

ProgramTimer::~ProgramTimer() {
    if (!clock_)
        return;
    auto &timers = clock_->timers_;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void ProgramTimer::setInterval(int ms) {
    interval_ = std::max(ms, 0);
    restoreInterval_ = false;
    timer_->setInterval(interval_);
}

void ProgramTimer::setSingleShot(bool on) {
    singleShot_ = on;
    timer_->setSingleShot(on);
}

void ProgramTimer::setTimerType(Qt::TimerType type) { timer_->setTimerType(type); }

void ProgramTimer::start() {
    restoreInterval_ = false;
    if (clock_ && clock_->IsManual())
        StartManual(interval_);
    else
        timer_->start(interval_);
}

void ProgramTimer::start(int ms) {
    setInterval(ms);
    start();
}

void ProgramTimer::stop() {
    timer_->stop();
    restoreInterval_ = false;
    manualActive_ = false;
}

bool ProgramTimer::isActive() const { return manualActive_ || timer_->isActive(); }

int ProgramTimer::remainingTime() const {
    if (manualActive_)
        return static_cast<int>(std::max<qint64>(manualDue_ - clock_->NowMs(), 0));
    return timer_->remainingTime();
}

// Only on a timer of a clock.
void ProgramTimer::StartManual(qint64 delay) {
    timer_->stop();
    manualActive_ = true;
    manualDue_ = clock_->NowMs() + std::max<qint64>(delay, 0);
    manualOrder_ = clock_->nextOrder_++;
}

void ProgramTimer::SwitchClock(bool manual) {
    if (manual && timer_->isActive()) {
        // A coarse timer may report a little more than its interval.
        StartManual(std::clamp(timer_->remainingTime(), 0, interval_));
    } else if (!manual && manualActive_) {
        const qint64 left = std::max<qint64>(manualDue_ - clock_->NowMs(), 0);
        manualActive_ = false;
        // The first shot comes after the time left, later ones at the interval.
        timer_->start(static_cast<int>(left));
        restoreInterval_ = left != interval_;
    }
}

void ProgramTimer::RealTimeout() {
    if (std::exchange(restoreInterval_, false))
        timer_->setInterval(interval_);
    emit timeout();
}

void ProgramTimer::FireManual() {
    if (singleShot_) {
        manualActive_ = false;
    } else {
        // A repeating timer of interval 0 still lets the clock move on.
        manualDue_ += std::max(interval_, 1);
        manualOrder_ = clock_->nextOrder_++;
    }
    emit timeout();
}

// --- the clock of the running application ------------------------------------

namespace ProgramTime {

qint64 NowMs() {
    const ProgramClock *clock = ProgramClock::Current();
    return clock ? clock->NowMs() : MonotonicMs();
}

bool IsManual() {
    const ProgramClock *clock = ProgramClock::Current();
    return clock && clock->IsManual();
}

void UseManualClock(bool on) {
    ProgramClock *clock = ProgramClock::Current();
    if (!clock)
        qFatal("ProgramTime::UseManualClock: the application has no program clock");
    clock->UseManual(on);
}

void Advance(qint64 ms) {
    if (ProgramClock *clock = ProgramClock::Current())
        clock->Advance(ms);
}

} // namespace ProgramTime

} // namespace xwd
