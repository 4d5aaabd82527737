/*
 * Keeps one clock state for the program and moves each TXwdTimer between a real QTimer and a
 * deadline on the manual clock. A timer enters itself in that state when built and leaves it when
 * destroyed, which is how UseManualClock carries running timers over and Advance finds the next
 * one due. On the real clock QTimer fires and RealTimeout passes the signal on; on the manual
 * clock Advance calls FireManual.
 */
#include "XwdTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

struct TXwdTimerAccess {
    static void Switch(TXwdTimer *t, bool manual) { t->SwitchClock(manual); }
    static bool Due(const TXwdTimer *t, qint64 until) {
        return t->manualActive_ && t->manualDue_ <= until;
    }
    static bool Before(const TXwdTimer *a, const TXwdTimer *b) {
        return a->manualDue_ != b->manualDue_ ? a->manualDue_ < b->manualDue_
                                              : a->manualOrder_ < b->manualOrder_;
    }
    static qint64 DueAt(const TXwdTimer *t) { return t->manualDue_; }
    static void Fire(TXwdTimer *t) { t->FireManual(); }
};

namespace {

struct ClockState {
    QElapsedTimer real;
    qint64 realOffset = 0; // keeps the clock going on from the manual time
    bool manual = false;
    qint64 manualNow = 0;
    quint64 nextOrder = 0;
    std::vector<TXwdTimer *> timers; // every timer alive, in creation order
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

TXwdTimer::TXwdTimer(QObject *parent) : QObject(parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, &TXwdTimer::RealTimeout);
    State().timers.push_back(this);
}

TXwdTimer::~TXwdTimer() {
    auto &timers = State().timers;
    // Advance and UseManualClock follow these pointers, so a destroyed timer must not stay listed.
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void TXwdTimer::setInterval(int ms) {
    interval_ = std::max(ms, 0);
    restoreInterval_ = false;
    timer_->setInterval(interval_);
}

void TXwdTimer::setSingleShot(bool on) {
    singleShot_ = on;
    timer_->setSingleShot(on);
}

void TXwdTimer::setTimerType(Qt::TimerType type) { timer_->setTimerType(type); }

void TXwdTimer::start() {
    restoreInterval_ = false;
    // The interval is passed each time because timer_ may still hold the shortened one that
    // SwitchClock gave it.
    if (XwdTime::IsManual())
        StartManual(interval_);
    else
        timer_->start(interval_);
}

void TXwdTimer::start(int ms) {
    setInterval(ms);
    start();
}

void TXwdTimer::stop() {
    timer_->stop();
    restoreInterval_ = false;
    manualActive_ = false;
}

bool TXwdTimer::isActive() const { return manualActive_ || timer_->isActive(); }

int TXwdTimer::remainingTime() const {
    if (manualActive_)
        return static_cast<int>(std::max<qint64>(manualDue_ - XwdTime::NowMs(), 0));
    return timer_->remainingTime();
}

void TXwdTimer::StartManual(qint64 delay) {
    timer_->stop();
    manualActive_ = true;
    manualDue_ = XwdTime::NowMs() + std::max<qint64>(delay, 0);
    manualOrder_ = State().nextOrder++;
}

void TXwdTimer::SwitchClock(bool manual) {
    if (manual && timer_->isActive()) {
        // A coarse timer may report a little more than its interval.
        StartManual(std::clamp(timer_->remainingTime(), 0, interval_));
    } else if (!manual && manualActive_) {
        // With an interval of 100 and 30 left, the QTimer starts at 30, and RealTimeout sets it
        // back to 100 at the first shot.
        const qint64 left = std::max<qint64>(manualDue_ - XwdTime::NowMs(), 0);
        manualActive_ = false;
        // The first shot comes after the time left, later ones at the interval.
        timer_->start(static_cast<int>(left));
        restoreInterval_ = left != interval_;
    }
}

void TXwdTimer::RealTimeout() {
    // Restored before the signal, so that a handler that sets another interval has the last word.
    if (std::exchange(restoreInterval_, false))
        timer_->setInterval(interval_);
    emit timeout();
}

void TXwdTimer::FireManual() {
    // The state is brought up to date before the signal, so that a handler can stop or restart the
    // timer without being overruled afterwards.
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
    // This comes before the timers are switched, since they work out their time left from NowMs.
    // With the manual clock at 9000 and 6000 elapsed, the offset is 3000 and the real clock also
    // reads 9000.
    if (!on) // the real clock goes on from where the manual clock stood
        s.realOffset = s.manualNow - s.real.elapsed();
    const std::vector<TXwdTimer *> timers = s.timers;
    for (TXwdTimer *t : timers)
        TXwdTimerAccess::Switch(t, on);
}

void Advance(qint64 ms) {
    ClockState &s = State();
    if (!s.manual || ms < 0)
        return;
    const qint64 until = s.manualNow + ms;
    // Each round looks for the earliest due timer afresh, because a handler may start, stop,
    // create or destroy timers. A repeating timer of 30 started at 0 fires at 30, 60 and 90 within
    // Advance(100), and the clock then ends at 100.
    for (;;) {
        TXwdTimer *next = nullptr;
        for (TXwdTimer *t : s.timers)
            if (TXwdTimerAccess::Due(t, until) && (!next || TXwdTimerAccess::Before(t, next)))
                next = t;
        if (!next)
            break;
        s.manualNow = std::max(s.manualNow, TXwdTimerAccess::DueAt(next));
        TXwdTimerAccess::Fire(next);
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents();
        if (!s.manual)
            return; // a handler went back to the real clock
    }
    // In Advance(10) from 0, a handler at 5 that itself calls Advance(20) leaves the clock at 25;
    // it must not be set back to 10.
    s.manualNow = std::max(s.manualNow, until);
}

} // namespace XwdTime
