#pragma once
// The program's clock. Every wait, animation and game clock of the program
// reads this clock and arms its timers through ProgramTimer, so that a test can
// swap the real monotonic clock for a manual one that moves only when the
// test says so. Used from the GUI thread only.
#include <QObject>
#include <QtGlobal>

class QTimer;

namespace xwd {

// A timer in the manner of QTimer that runs on the program's clock. On the
// real clock it is a QTimer; on the manual clock it fires only from
// XwdTime::Advance. A timer that is running when the clock is switched goes
// on with the time it had left.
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
    friend struct ProgramTimerAccess;
    void StartManual(qint64 delay);
    void SwitchClock(bool manual);
    void FireManual();
    void RealTimeout();

    QTimer *timer_ = nullptr; // the real clock's timer
    int interval_ = 0;
    bool singleShot_ = false;
    bool restoreInterval_ = false; // the real timer runs a shortened first period
    bool manualActive_ = false;
    qint64 manualDue_ = 0;    // when it fires next on the manual clock
    quint64 manualOrder_ = 0; // start order, breaks ties between equal deadlines
};

namespace XwdTime {
// Milliseconds on the program's monotonic clock (only differences matter).
qint64 NowMs();
// Tests: on, the clock stands still until Advance moves it; off, it follows
// the real clock again from where it is.
void UseManualClock(bool on);
// Moves the manual clock forward by ms, firing the timers that fall due in
// the order of their deadlines, with posted events processed after each.
// A timer's handler may advance the clock itself; the clock never goes back.
// Advance(0) fires the timers already due. Does nothing on the real clock.
void Advance(qint64 ms);
bool IsManual();
} // namespace XwdTime

} // namespace xwd
