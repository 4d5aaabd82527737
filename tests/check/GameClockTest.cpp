// The game clock: counting ticks, pausing, showing and hiding from the main
// window, its place in the toolbar and its reset at an opening.
#include "CheckSupport.h"

#include <QProgressBar>
#include <QScreen>
#include <QWindow>

using namespace xwd;

namespace {

class GameClockTest : public CheckingTest {
protected:
    void OpenAndShowClock() {
        StartGame({WritePuzzle("a.xwd")});
        xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click();
        ASSERT_TRUE(Clock().isVisible());
    }
    QString Time() const { return Clock().ShownTime(); }
    QToolButton *PauseButton() const { return xwdtest::Child<QToolButton>(Clock(), "PauseBtn"); }
    void Ticks(qint64 n) { ProgramTime::Advance(n * 1000); }
};

TEST_F(GameClockTest, CountsTicksInHoursMinutesAndSeconds) {
    OpenAndShowClock();
    const struct {
        qint64 ticks;
        const char *shown;
    } cases[] = {
        {1, "0:00:01"},
        {61, "0:01:01"},
        {3599, "0:59:59"},
        {3600, "1:00:00"},
        {9 * 3600 + 3599, "9:59:59"},
        {10 * 3600, "0:00:00"},
        {10 * 3600 + 61, "0:01:01"},
    };
    for (const auto &c : cases) {
        Clock().ResetClock();
        EXPECT_EQ(Time(), "0:00:00");
        Ticks(c.ticks);
        EXPECT_EQ(Time(), c.shown) << c.ticks << " ticks";
    }
    // Less than a second since the last tick shows nothing new.
    Clock().ResetClock();
    ProgramTime::Advance(999);
    EXPECT_EQ(Time(), "0:00:00");
}

TEST_F(GameClockTest, ShowingAndHidingFollowTheButtonAndTheMenu) {
    StartGame({WritePuzzle("a.xwd")});
    EXPECT_TRUE(xwdtest::Child<QToolButton>(*form_, "ClockBtn")->isVisible());
    EXPECT_TRUE(xwdtest::Child<QAction>(*form_, "Clock1")->isEnabled());
    EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "ClockBtn")->toolTip(), "Show clock");
    EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Clock1")->text(), "Show &Clock...");

    xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click();
    EXPECT_TRUE(Clock().isVisible());
    EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "ClockBtn")->toolTip(), "Hide clock");
    EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Clock1")->text(), "Hide &Clock...");
    xwdtest::Child<QAction>(*form_, "Clock1")->trigger();
    EXPECT_FALSE(Clock().isVisible());
    EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "ClockBtn")->toolTip(), "Show clock");
    EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Clock1")->text(), "Show &Clock...");
    xwdtest::Child<QAction>(*form_, "Clock1")->trigger();
    EXPECT_TRUE(Clock().isVisible());
    EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Clock1")->text(), "Hide &Clock...");
}

TEST_F(GameClockTest, PauseStopsTheCountAndShowingAgainRestartsItFromZero) {
    OpenAndShowClock();
    Ticks(5);
    PauseButton()->click();
    EXPECT_EQ(PauseButton()->toolTip(), "Start clock");
    Ticks(5);
    EXPECT_EQ(Time(), "0:00:05");
    PauseButton()->click();
    EXPECT_EQ(PauseButton()->toolTip(), "Pause clock");
    Ticks(2);
    EXPECT_EQ(Time(), "0:00:07");

    PauseButton()->click();
    xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click(); // hide
    xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click(); // show
    EXPECT_EQ(Time(), "0:00:00");
    EXPECT_EQ(PauseButton()->toolTip(), "Pause clock");
    Ticks(3);
    EXPECT_EQ(Time(), "0:00:03") << "shown again, it runs";
}

TEST_F(GameClockTest, OpeningResetsTheShownClockAndKeepsItPaused) {
    OpenAndShowClock();
    Ticks(42);
    PauseButton()->click();
    ChooseInSolveDialog(WritePuzzle("b.xwd"));
    xwdtest::Child<QAction>(*form_, "Solve1")->trigger();
    ASSERT_EQ(Doc().Path(), env_.path("b.xwd"));
    EXPECT_EQ(Time(), "0:00:00");
    EXPECT_EQ(PauseButton()->toolTip(), "Start clock");
    Ticks(3);
    EXPECT_EQ(Time(), "0:00:00") << "still paused";

    // Saving, reverting and scoring leave it alone.
    PauseButton()->click();
    Ticks(4);
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    Score();
    EXPECT_EQ(Time().left(6), "0:00:0");
    EXPECT_GE(Time(), "0:00:04");
}

// A modal box does not stop the clock: its ticks arrive while the box waits.
TEST_F(GameClockTest, KeepsCountingWhileAModalBoxIsOpen) {
    OpenAndShowClock();
    QString during;
    xwdtest::AnswerNextModal([&](QWidget *w) {
        Ticks(3);
        during = Time();
        qobject_cast<QMessageBox *>(w)->button(QMessageBox::No)->click();
    });
    xwdtest::Child<QAction>(*form_, "ReverttoSaved1")->trigger();
    EXPECT_EQ(during, "0:00:03");
}

// Showing the toolbar's buttons at a later first opening (after the player
// restored the window) leaves a hidden clock hidden.
TEST_F(GameClockTest, FirstOpeningStepsDoNotShowTheHiddenClock) {
    OpenAndShowClock();
    xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click();
    ASSERT_FALSE(Clock().isVisible());
    form_->showNormal();
    ASSERT_TRUE(xwdtest::WaitFor([&] { return !form_->isMaximized(); }, kPatienceMs));
    ChooseInSolveDialog(WritePuzzle("b.xwd"));
    xwdtest::Child<QAction>(*form_, "Solve1")->trigger();
    ASSERT_TRUE(form_->isMaximized());
    EXPECT_FALSE(Clock().isVisible());
    EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "ClockBtn")->toolTip(), "Show clock");
    EXPECT_TRUE(xwdtest::Child<QToolButton>(*form_, "SaveBtn")->isVisible());
    EXPECT_TRUE(xwdtest::Child<QToolButton>(*form_, "ClockBtn")->isVisible());
    EXPECT_FALSE(xwdtest::Child<QProgressBar>(*form_, "ProgBar")->isVisible());
}

// The clock as designed, in its place at the toolbar's right end.
TEST_F(GameClockTest, ClockLooksAsDesignedInTheToolbar) {
    StartGame({WritePuzzle("a.xwd")});
    EXPECT_EQ(Clock().windowTitle(), "Clock");
    EXPECT_EQ(Clock().size(), QSize(104, 26)) << "its size before it is first shown";
    ASSERT_TRUE(FiguresMatchClient());
    xwdtest::Child<QToolButton>(*form_, "ClockBtn")->click();
    EXPECT_EQ(Clock().parentWidget(), xwdtest::Child<QFrame>(*form_, "ToolBar1"));
    const int client = form_->centralWidget()->width();
    EXPECT_EQ(Clock().geometry(), QRect(client - 110, 2, 112, 26));
    const QLabel *face = xwdtest::Child<QLabel>(Clock(), "Image1");
    const QLabel *time = xwdtest::Child<QLabel>(Clock(), "TimeLbl");
    ASSERT_TRUE(face && time);
    EXPECT_EQ(face->geometry(), Clock().rect());
    EXPECT_FALSE(face->pixmap().isNull());
    EXPECT_EQ(time->geometry(), QRect(30, 2, 69, 22));
    EXPECT_EQ(PauseButton()->geometry(), QRect(1, 3, 20, 20));
    const QFont f = time->font();
    EXPECT_EQ(f.family(), "Arial");
    EXPECT_EQ(f.pixelSize(), 19);
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(time->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(PauseButton()->toolTip(), "Pause clock");
    EXPECT_EQ(Clock().palette().color(QPalette::Window), QColor(192, 192, 192));

    // On the screen: yellow figures right of the pause button, none left of it.
    Ticks(1);
    const QPoint at = Clock().mapTo(form_, QPoint(0, 0));
    QImage shot;
    const auto count = [&](const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += shot.pixelColor(x, y) == QColor(255, 255, 0);
        return n;
    };
    ASSERT_TRUE(xwdtest::WaitFor(
        [&] {
            shot = form_->windowHandle()
                       ->screen()
                       ->grabWindow(form_->winId(), at.x(), at.y(), 104, 26)
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
            return count(QRect(30, 2, 69, 22)) > 50;
        },
        kPatienceMs));
    EXPECT_EQ(count(QRect(0, 0, 30, 26)), 0);
    // Resizing the main window leaves the clock where it is.
    const QRect place = Clock().geometry();
    form_->showNormal();
    ASSERT_TRUE(
        xwdtest::WaitFor([&] { return form_->centralWidget()->width() != client; }, kPatienceMs));
    EXPECT_EQ(Clock().geometry(), place);
}

} // namespace
