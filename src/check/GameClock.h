#pragma once
// The game clock: a small stopwatch shown in the main window's toolbar. It
// counts ticks of its one-second timer in hours (0 to 9, then round again),
// minutes and seconds, and can be paused and resumed.
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace xwd {

// Pauses and starts the clock while it is shown, as its pause button does.
inline constexpr QKeyCombination kPauseClockKey = Qt::CTRL | Qt::Key_T;

class ProgramTimer;

class GameClock : public QWidget {
    Q_OBJECT
public:
    // Created hidden; the timer runs from now on.
    explicit GameClock(QWidget *parent = nullptr);
    ~GameClock() override;

    QLabel *Image1 = nullptr;  // the background picture, filling the window
    QLabel *TimeLbl = nullptr; // the time text
    QToolButton *PauseBtn = nullptr;
    ProgramTimer *Timer1 = nullptr; // ticks every 1000 ms while enabled

    // "H:MM:SS" of the counters.
    static QString ClockText(int hours, int seconds);

    void PrepareShowing();
    void ResetClock();
    void Tick();
    void TogglePause();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowTime(); // the counters on the label
    int seconds_ = 0;
    int hours_ = 0;
};

} // namespace xwd
