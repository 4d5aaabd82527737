// The real program on a virtual X display: its placing once maximised, a
// click, a typed word, a revealed letter and the held answers button, read
// back from the window's pixels.
// Runs only where XWD_TEST_DISPLAY names a display (scripts/test.sh starts one);
// with XWD_TEST_SHOTS naming a folder, the pictures of the steps stay there.
#include "DisplaySupport.h"
#include "TestSupport.h"
#include "solve/GridWindow.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

using namespace xwd;

namespace {

class GameOnDisplay : public GridDisplayTest {
protected:
    // Takes pictures of the window until one shows what the input asked for
    // (the program draws in its own time), or the limit passes; returns the last.
    QImage ShotWhen(const std::function<bool(const QImage &)> &shows, int timeoutMs = 10000) {
        QImage img;
        xwdtest::WaitFor([&] { return shows(img = Shot(window_)); }, timeoutMs);
        return img;
    }
    void ClickAt(int x, int y) { GridDisplayTest::ClickAt(window_, x, y); }

    // The child area's rows: the first run of its background colour (the
    // default BackgroundColor) in the column left of the grid window.
    bool FindChildArea(const QImage &img) {
        const QColor background(0, 192, 192);
        area0_ = area1_ = -1;
        for (int y = 0; y < img.height(); ++y) {
            if (img.pixelColor(2, y) == background) {
                if (area0_ < 0)
                    area0_ = y;
                area1_ = y;
            } else if (area0_ >= 0) {
                break;
            }
        }
        return area0_ >= 0;
    }
    bool Maximised() {
        const QByteArray state = Run("xprop", {"-id", window_, "_NET_WM_STATE"});
        return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") &&
               state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
    }

    QString window_;
    int area0_ = -1, area1_ = -1;
};

// A start on a puzzle draws the clue list once: the window manager's
// maximising comes before its first painting, not after it. Once the window
// shows the grid placed by the maximised client, every painting of the
// opening has been reported (each is reported before it reaches the screen).
TEST_F(GameOnDisplay, StartOnAPuzzlePaintsTheClueListOnce) {
    xwdtest::TempEnv env;
    const QString puzzle = env.path("Sunday.xwd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/Sunday.xwd"), puzzle));
    gameEnv_ << QStringLiteral("XWD_PAINT_REPORT=1");
    ASSERT_NO_FATAL_FAILURE(StartGameWindow(env.root(), {puzzle}, window_));
    const auto placed = [&](const QImage &shot) {
        return FindGrid(shot) && FindChildArea(shot) &&
               s_ == DefaultSquareSize(15, area1_ - area0_ + 1 - 4, 16);
    };
    const QImage img =
        ShotWhen([&](const QImage &shot) { return Maximised() && placed(shot); }, 20000);
    ASSERT_TRUE(placed(img)) << "the grid was not placed by the maximised window";
    // What was reported before that picture is in the pipe by now.
    QByteArray report;
    xwdtest::WaitFor(
        [&] {
            game_.waitForReadyRead(50);
            report += game_.readAllStandardOutput();
            return report.contains("painted ClueList viewport\n");
        },
        10000);
    while (game_.waitForReadyRead(0))
        report += game_.readAllStandardOutput();
    const QList<QByteArray> lines = report.split('\n');
    EXPECT_EQ(lines.count("painted ClueList viewport"), 1) << report.constData();
}

TEST_F(GameOnDisplay, ClickTypeRevealAndHoldTheAnswers) {
    xwdtest::TempEnv env;
    const QString puzzle = env.path("Sunday.xwd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/Sunday.xwd"), puzzle));
    ASSERT_NO_FATAL_FAILURE(StartGameWindow(env.root(), {puzzle}, window_));
    // Once the window manager has maximised the window, the grid is placed by
    // the client it really got: GridAreaHeight is the client height less the
    // toolbar, the clue bar and 4 (the child area's height less 4), and the
    // grid's window fits in the area with room below it. Sunday is 15 squares
    // a side; the small caption is 16 high.
    const int n = 15;
    const auto placed = [&](const QImage &shot) {
        return FindGrid(shot) && FindChildArea(shot) &&
               s_ == DefaultSquareSize(n, area1_ - area0_ + 1 - 4, 16);
    };
    QImage img = ShotWhen([&](const QImage &shot) { return Maximised() && placed(shot); }, 20000);
    ASSERT_GT(s_, 4) << "no grid on the window";
    EXPECT_TRUE(Maximised());
    EXPECT_TRUE(placed(img)) << "square " << s_ << ", child area rows " << area0_ << " to "
                             << area1_;
    int below = y0_ + n * s_ + 1;
    while (below <= area1_ && img.pixelColor(x0_ + 2, below) != QColor(0, 192, 192))
        ++below;
    EXPECT_LE(below, area1_) << "the grid window reaches the bottom of the child area";
    const QColor yellow(255, 255, 0), white(255, 255, 255);
    Keep(img, "step0");

    ClickAt(Centre(1, 1).x(), Centre(1, 1).y());
    img = ShotWhen(
        [&](const QImage &i) { return Fill(i, 1, 1) == yellow && Fill(i, 2, 1) == yellow; });
    Keep(img, "step1");
    EXPECT_EQ(Fill(img, 1, 1), yellow);
    EXPECT_EQ(Fill(img, 2, 1), yellow);

    Xdo({"type", "--delay", "50", "tyres"});
    img = ShotWhen([&](const QImage &i) { return Fill(i, 6, 1) == yellow && HasInk(i, 5, 1); });
    Keep(img, "step2");
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(Fill(img, x, 1), white) << x;
        EXPECT_TRUE(HasInk(img, x, 1)) << x;
    }
    EXPECT_EQ(Fill(img, 6, 1), yellow);

    // Solve letter, then the answers button (toolbar buttons at 60 and 110,
    // the toolbar 30 pixels high right above the child area).
    const int buttonY = y0_ - 8 - 16 - 30 + 2 + 13;
    ClickAt(Centre(1, 3).x(), Centre(1, 3).y());
    ClickAt(60 + 12, buttonY);
    img = ShotWhen([&](const QImage &i) { return HasInk(i, 1, 3) && Fill(i, 2, 3) == yellow; });
    Keep(img, "step3");
    EXPECT_TRUE(HasInk(img, 1, 3));
    EXPECT_EQ(Fill(img, 2, 3), yellow);

    Xdo({"windowraise", window_});
    Xdo({"mousemove", "--window", window_, QString::number(110 + 12), QString::number(buttonY)});
    Xdo({"mousedown", "1"});
    img = ShotWhen([&](const QImage &i) { return Fill(i, 2, 3) == white && HasInk(i, 6, 1); });
    Keep(img, "step4");
    EXPECT_EQ(Fill(img, 2, 3), white);
    EXPECT_TRUE(HasInk(img, 6, 1)) << "the answer letters show";
    Xdo({"mouseup", "1"});
    img = ShotWhen([&](const QImage &i) { return Fill(i, 2, 3) == yellow && !HasInk(i, 6, 1); });
    Keep(img, "step5");
    EXPECT_EQ(Fill(img, 2, 3), yellow);
    EXPECT_FALSE(HasInk(img, 6, 1));
}

} // namespace
