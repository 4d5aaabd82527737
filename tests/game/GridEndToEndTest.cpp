// The real program on a virtual X display: its placing once maximised, a
// click, a typed word, a revealed letter and the held answers button, read
// back from the window's pixels.
// Runs only where XWD_TEST_DISPLAY names a display (scripts/test.sh starts one);
// with XWD_TEST_SHOTS naming a folder, the pictures of the steps stay there.
#include "TestSupport.h"
#include "XwdGameGridUnit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>

namespace {

class GameOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = qEnvironmentVariable("XWD_TEST_DISPLAY");
        program_ = QStringLiteral(XWD_TEST_DATA_DIR "/../src/wordlatch5game");
        if (display_.isEmpty())
            GTEST_SKIP() << "XWD_TEST_DISPLAY is not set";
        if (QStandardPaths::findExecutable("xdotool").isEmpty() ||
            QStandardPaths::findExecutable("import").isEmpty() || !QFile::exists(program_))
            GTEST_SKIP() << "xdotool, import or the program is missing";
    }
    void TearDown() override {
        if (game_.state() != QProcess::NotRunning) {
            game_.kill();
            game_.waitForFinished(3000);
        }
    }

    QByteArray Run(const QString &tool, const QStringList &args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        p.setProcessEnvironment(env);
        p.start(tool, args);
        p.waitForFinished(10000);
        return p.readAllStandardOutput();
    }
    QImage Shot() {
        return QImage::fromData(Run("import", {"-window", window_, "png:-"}))
            .convertToFormat(QImage::Format_RGB32);
    }
    // Takes pictures of the window until one shows what the input asked for
    // (the program draws in its own time), or the limit passes; returns the last.
    QImage ShotWhen(const std::function<bool(const QImage &)> &shows, int timeoutMs = 10000) {
        QImage img;
        xwdtest::WaitFor([&] { return shows(img = Shot()); }, timeoutMs);
        return img;
    }
    void Xdo(const QStringList &args) { Run("xdotool", args); }
    // The picture of a step, kept in the folder XWD_TEST_SHOTS names (if any)
    // for a person to look at.
    void Keep(const QImage &img, const char *step) {
        const QString dir = qEnvironmentVariable("XWD_TEST_SHOTS");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            img.save(QDir(dir).filePath(QLatin1String(step) + QStringLiteral(".png")));
    }
    // Other programs may share the display: the window is raised before each
    // step so that the clicks and the pictures are its own.
    void ClickAt(int x, int y) {
        Xdo({"windowraise", window_});
        Xdo({"mousemove", "--window", window_, QString::number(x), QString::number(y)});
        Xdo({"click", "1"});
    }
    QPoint Centre(int x, int y) const {
        return {x0_ + (x - 1) * s_ + s_ / 2, y0_ + (y - 1) * s_ + s_ / 2};
    }
    QColor Fill(const QImage &img, int x, int y) const {
        return img.pixelColor(x0_ + (x - 1) * s_ + 3, y0_ + (y - 1) * s_ + 3);
    }
    bool HasInk(const QImage &img, int x, int y) const {
        const QColor fill = Fill(img, x, y);
        for (int py = y0_ + (y - 1) * s_ + 2; py < y0_ + y * s_ - 1; ++py)
            for (int px = x0_ + (x - 1) * s_ + 2; px < x0_ + x * s_ - 1; ++px)
                if (img.pixelColor(px, py) != fill)
                    return true;
        return false;
    }
    // The grid's top outline is the first long black run; its next black
    // pixel along the first row of squares is the next square's outline.
    bool FindGrid(const QImage &img) {
        for (int y = 0; y < img.height(); ++y) {
            int run = 0;
            for (int x = 0; x < img.width(); ++x) {
                run = img.pixelColor(x, y) == Qt::black ? run + 1 : 0;
                if (run == 200) {
                    x0_ = x - 199;
                    y0_ = y;
                    for (int sx = x0_ + 1; sx < img.width(); ++sx)
                        if (img.pixelColor(sx, y0_ + 3) == Qt::black) {
                            s_ = sx - x0_;
                            return s_ > 4;
                        }
                    return false;
                }
            }
        }
        return false;
    }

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

    QString display_, program_, window_;
    QProcess game_;
    int x0_ = 0, y0_ = 0, s_ = 0;
    int area0_ = -1, area1_ = -1;
};

TEST_F(GameOnDisplay, ClickTypeRevealAndHoldTheAnswers) {
    xwdtest::TempEnv env;
    const QString puzzle = env.path("Sunday.xwd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/Sunday.xwd"), puzzle));
    QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
    penv.insert("DISPLAY", display_);
    penv.insert("QT_QPA_PLATFORM", "xcb");
    game_.setProcessEnvironment(penv);
    game_.setWorkingDirectory(env.root());
    game_.start(program_, {puzzle});
    ASSERT_TRUE(game_.waitForStarted(5000));

    const QString pid = QString::number(game_.processId());
    xwdtest::WaitFor(
        [&] {
            window_ = QString::fromLatin1(Run("xdotool", {"search", "--onlyvisible", "--pid", pid,
                                                          "--name", "^Wordlatch 5 Game Edition$"}))
                          .section('\n', 0, 0)
                          .trimmed();
            return !window_.isEmpty();
        },
        10000);
    ASSERT_FALSE(window_.isEmpty()) << "the main window did not appear";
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
