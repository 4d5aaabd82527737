#pragma once
// The program's clock. Every wait, animation and game clock of the program
// reads this clock and arms its timers through ProgramTimer, so that a test can
// swap the real monotonic clock for a manual one that moves only when the
// test says so. Used from the GUI thread only.
//
// The clock belongs to the application object, as its child: the program's
// application makes one, and so does every test program's main. Timers and
// readers find it there. Without one (a program that never makes it) every
// reading and every timer follows the real clock, and there is no manual
// clock.
#include <QObject>
#include <QtGlobal>

#include <vector>

class QCoreApplication;
class QTimer;

namespace xwd {

class ProgramTimer;

class ProgramClock : public QObject {
    Q_OBJECT
public:
    // The clock of app, owned by it as its child; one an application.
    explicit ProgramClock(QCoreApplication *app);
    // The timers that are still running go on as timers of the real clock.
    ~ProgramClock() override;
    ProgramClock(const ProgramClock &) = delete;
    ProgramClock &operator=(const ProgramClock &) = delete;

    // The clock of the running application; null when it has none.
    static ProgramClock *Current();

    // Milliseconds on this clock (only differences matter).
    qint64 NowMs() const;
    bool IsManual() const { return manual_; }
    // See ProgramTime::UseManualClock and ProgramTime::Advance.
    void UseManual(bool on);
    void Advance(qint64 ms);

private:
    friend class ProgramTimer;
    qint64 RealNow() const;

    qint64 realOffset_ = 0; // keeps the clock going on from the manual time
    bool manual_ = false;
    qint64 manualNow_ = 0;
    quint64 nextOrder_ = 0;
    std::vector<ProgramTimer *> timers_; // every timer of this clock, in creation order
};

// A timer in the manner of QTimer that runs on the program's clock (the one
// of the application when the timer is made). On the real clock it is a
// QTimer; on the manual clock it fires only from ProgramTime::Advance. A timer
// that is running when the clock is switched goes on with the time it had
// left.
class ProgramTimer : public QObject {
    Q_OBJECT
public:
    explicit ProgramTimer(QObject *parent = nullptr);
    ~ProgramTimer() override;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setSingleShot(bool on);
    bool isSingleShot() const { return singleShot_; }
    void setTimerType(Qt::TimerType type);
    void start();       // (re)starts with the current interval
    void start(int ms); // sets the interval, then starts
    void stop();
    bool isActive() const;
    int remainingTime() const; // milliseconds left, -1 when not running

signals:
    void timeout();

private:
    friend class ProgramClock;
    void StartManual(qint64 delay);
    void SwitchClock(bool manual);
    void FireManual();
    void RealTimeout();

    ProgramClock *clock_ = nullptr; // null: the real clock only
    QTimer *timer_ = nullptr;       // the real clock's timer
    int interval_ = 0;
    bool singleShot_ = false;
    bool restoreInterval_ = false; // the real timer runs a shortened first period
    bool manualActive_ = false;
    qint64 manualDue_ = 0;    // when it fires next on the manual clock
    quint64 manualOrder_ = 0; // start order, breaks ties between equal deadlines
};

// The clock of the running application (ProgramClock::Current).
namespace ProgramTime {
// Milliseconds on the program's monotonic clock (only differences matter).
qint64 NowMs();
// Tests: on, the clock stands still until Advance moves it; off, it follows
// the real clock again from where it is. The application must have a clock.
void UseManualClock(bool on);
// Moves the manual clock forward by ms, firing the timers that fall due in
// the order of their deadlines, with posted events processed after each.
// A timer's handler may advance the clock itself; the clock never goes back.
// Advance(0) fires the timers already due. Does nothing on the real clock.
void Advance(qint64 ms);
bool IsManual();
} // namespace ProgramTime

} // namespace xwd
