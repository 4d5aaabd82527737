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

    // "H:MM:SS" of the counters.
    static QString ClockText(int hours, int seconds);

    // The time as the clock shows it.
    QString ShownTime() const;

    void PrepareShowing();
    void ResetClock();
    void Tick();
    void TogglePause();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowCounters(); // the counters on the label

    QLabel *face_ = nullptr;             // Image1: the background picture, filling the window
    QLabel *timeText_ = nullptr;         // TimeLbl
    QToolButton *pauseButton_ = nullptr; // PauseBtn
    ProgramTimer *ticker_ = nullptr;     // Timer1: ticks every 1000 ms while running
    int seconds_ = 0;
    int hours_ = 0;
};

} // namespace xwd
