#include "platform/ProgramClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace xwd {

struct ProgramTimerAccess {
    static void Switch(ProgramTimer *t, bool manual) { t->SwitchClock(manual); }
    static bool Due(const ProgramTimer *t, qint64 until) {
        return t->manualActive_ && t->manualDue_ <= until;
    }
    static bool Before(const ProgramTimer *a, const ProgramTimer *b) {
        return a->manualDue_ != b->manualDue_ ? a->manualDue_ < b->manualDue_
                                              : a->manualOrder_ < b->manualOrder_;
    }
    static qint64 DueAt(const ProgramTimer *t) { return t->manualDue_; }
    static void Fire(ProgramTimer *t) { t->FireManual(); }
};

namespace {

struct ClockState {
    QElapsedTimer real;
    qint64 realOffset = 0; // keeps the clock going on from the manual time
    bool manual = false;
    qint64 manualNow = 0;
    quint64 nextOrder = 0;
    std::vector<ProgramTimer *> timers; // every timer alive, in creation order
};

// Never destroyed: a timer that outlives the others at exit still finds it.
ClockState &State() {
    static ClockState *const state = [] {
        auto *s = new ClockState;
        s->real.start();
        return s;
    }();
    return *state;
}

qint64 RealNow() { return State().realOffset + State().real.elapsed(); }

} // namespace

ProgramTimer::ProgramTimer(QObject *parent) : QObject(parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &ProgramTimer::RealTimeout);
    State().timers.push_back(this);
}

ProgramTimer::~ProgramTimer() {
    auto &timers = State().timers;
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
    if (XwdTime::IsManual())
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
        return static_cast<int>(std::max<qint64>(manualDue_ - XwdTime::NowMs(), 0));
    return timer_->remainingTime();
}

void ProgramTimer::StartManual(qint64 delay) {
    timer_->stop();
    manualActive_ = true;
    manualDue_ = XwdTime::NowMs() + std::max<qint64>(delay, 0);
    manualOrder_ = State().nextOrder++;
}

void ProgramTimer::SwitchClock(bool manual) {
    if (manual && timer_->isActive()) {
        // A coarse timer may report a little more than its interval.
        StartManual(std::clamp(timer_->remainingTime(), 0, interval_));
    } else if (!manual && manualActive_) {
        const qint64 left = std::max<qint64>(manualDue_ - XwdTime::NowMs(), 0);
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
        manualOrder_ = State().nextOrder++;
    }
    emit timeout();
}

namespace XwdTime {

qint64 NowMs() {
    ClockState &s = State();
    return s.manual ? s.manualNow : RealNow();
}

bool IsManual() { return State().manual; }

void UseManualClock(bool on) {
    ClockState &s = State();
    if (s.manual == on)
        return;
    if (on)
        s.manualNow = RealNow();
    s.manual = on;
    if (!on) // the real clock goes on from where the manual clock stood
        s.realOffset = s.manualNow - s.real.elapsed();
    const std::vector<ProgramTimer *> timers = s.timers;
    for (ProgramTimer *t : timers)
        ProgramTimerAccess::Switch(t, on);
}

void Advance(qint64 ms) {
    ClockState &s = State();
    if (!s.manual || ms < 0)
        return;
    const qint64 until = s.manualNow + ms;
    for (;;) {
        ProgramTimer *next = nullptr;
        for (ProgramTimer *t : s.timers)
            if (ProgramTimerAccess::Due(t, until) && (!next || ProgramTimerAccess::Before(t, next)))
                next = t;
        if (!next)
            break;
        s.manualNow = std::max(s.manualNow, ProgramTimerAccess::DueAt(next));
        ProgramTimerAccess::Fire(next);
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents();
        if (!s.manual)
            return; // a handler went back to the real clock
    }
    s.manualNow = std::max(s.manualNow, until);
}

} // namespace XwdTime

} // namespace xwd
