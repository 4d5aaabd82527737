// The real program on a virtual X display with a window manager: open a
// puzzle, choose layout 3, red blocks and a larger grid font in Preferences,
// Save; the grid moves to the right in its new colours. Then a dragged grid
// window goes back on F9.
// Runs only where XWD_TEST_DISPLAY names a display (scripts/test.sh starts one);
// with XWD_TEST_SHOTS naming a folder, the pictures of the steps stay there.
#include "DisplaySupport.h"
#include "TestSupport.h"
#include "platform/Settings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

// Places in the preferences dialog's client area (it has a fixed size).
const QPoint kViewChk(24, 35), kArrangeBtn(252, 55), kViewTab(105, 12), kRedCell(234, 93),
    kFontBtn(246, 153), kSaveBtn(269, 287);

class PrefsOnDisplay : public GridDisplayTest {
protected:
    // Takes pictures of the main window until done(picture) holds or 15 s pass.
    QImage ShotUntil(const std::function<bool(const QImage &)> &done) {
        QDeadlineTimer deadline(15000);
        QImage img;
        do
            img = Shot(window_);
        while (!done(img) && !deadline.hasExpired());
        return img;
    }
    // The number of the program's visible windows (menus included).
    int VisibleWindows() {
        const QString pid = QString::number(game_.processId());
        return int(Run("xdotool", {"search", "--all", "--onlyvisible", "--pid", pid, "--name", ""})
                       .trimmed()
                       .split('\n')
                       .size());
    }
    // Waits until a window of the program shows something at all: a window
    // that is mapped but not yet drawn takes no clicks.
    bool Drawn(const QString &window, QPoint at, const QColor &colour) {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            const QImage img = Shot(window);
            if (img.valid(at) && img.pixelColor(at) == colour)
                return true;
        }
        return false;
    }
    void ClickIn(const QString &window, QPoint at) {
        Xdo({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())});
        Xdo({"click", "1"});
    }
    // The height of the ink in square (x, y): rows with a pixel unlike its fill.
    int InkHeight(const QImage &img, int x, int y) const {
        const QColor fill = Fill(img, x, y);
        int top = -1, bottom = -1;
        for (int py = y0_ + (y - 1) * s_ + 2; py < y0_ + y * s_ - 1; ++py)
            for (int px = x0_ + (x - 1) * s_ + 2; px < x0_ + x * s_ - 1; ++px)
                if (img.pixelColor(px, py) != fill) {
                    if (top < 0)
                        top = py;
                    bottom = py;
                    break;
                }
        return top < 0 ? 0 : bottom - top + 1;
    }

    QString window_;
};

TEST_F(PrefsOnDisplay, Layout3RedBlocksLargerFontThenF9AfterADrag) {
    xwdtest::TempEnv env;
    const QString puzzle = env.path("Sunday.xwd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/Sunday.xwd"), puzzle));
    ASSERT_NO_FATAL_FAILURE(StartGameWindow(env.root(), {puzzle}, window_));

    const QColor black(0, 0, 0), red(255, 0, 0), white(255, 255, 255);
    // Sunday is 15 squares a side with a block at (8, 1); the grid starts on
    // the left. A typed T in (1, 1) shows the letters' size.
    QImage img =
        ShotUntil([&](const QImage &i) { return FindGrid(i, black) && x0_ < i.width() / 4; });
    ASSERT_TRUE(FindGrid(img, black)) << "no grid on the window";
    Xdo({"windowactivate", "--sync", window_});
    ClickIn(window_, {x0_ + s_ / 2, y0_ + s_ / 2});
    Xdo({"type", "t"});
    img = ShotUntil([&](const QImage &i) {
        return FindGrid(i, black) && InkHeight(i, 1, 1) > 0 && Fill(i, 1, 1) == white;
    });
    const int inkBefore = InkHeight(img, 1, 1);
    ASSERT_GT(inkBefore, 0);
    const int leftBefore = x0_;
    Keep(img, "prefs0");

    // Options, Preferences, once the menu is up.
    const int windows = VisibleWindows();
    Xdo({"key", "alt+o"});
    QDeadlineTimer menu(10000);
    while (VisibleWindows() == windows && !menu.hasExpired()) {
    }
    Xdo({"key", "p"});
    const QString prefs = FindWindow("Wordlatch Preferences");
    ASSERT_FALSE(prefs.isEmpty()) << "the preferences dialog did not appear";
    const QColor silver(192, 192, 192);
    ASSERT_TRUE(Drawn(prefs, {4, 300}, silver)) << "the dialog is not drawn";
    ClickIn(prefs, kViewChk);
    ClickIn(prefs, kArrangeBtn);
    ClickIn(prefs, kArrangeBtn);
    ClickIn(prefs, kViewTab);
    Xdo({"mousemove", "--window", prefs, QString::number(kRedCell.x()),
         QString::number(kRedCell.y())});
    Xdo({"click", "3"});
    ClickIn(prefs, kFontBtn);
    const QString font = FindWindow("Font");
    ASSERT_FALSE(font.isEmpty()) << "the font chooser did not appear";
    ASSERT_TRUE(Drawn(font, {2, 2}, QColor(239, 239, 239))) << "the font chooser is not drawn";
    // Family list, style list, size.
    Xdo({"windowactivate", "--sync", font});
    Xdo({"key", "Tab", "Tab", "ctrl+a"});
    Xdo({"type", "22"});
    Xdo({"key", "Return"});
    QDeadlineTimer gone(10000);
    while (!Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                            QString::number(game_.processId()), "--name", "^Font$"})
                .trimmed()
                .isEmpty() &&
           !gone.hasExpired()) {
    }
    Keep(Shot(prefs), "prefs1");
    ClickIn(prefs, kSaveBtn);

    // The grid on the right, its blocks and lines red, its letters larger.
    const int n = 15;
    const auto onRight = [&](const QImage &i) {
        return x0_ > leftBefore + 50 && x0_ + n * s_ > i.width() * 3 / 4;
    };
    img = ShotUntil([&](const QImage &i) { return FindGrid(i, red) && onRight(i); });
    Keep(img, "prefs2");
    ASSERT_TRUE(FindGrid(img, red)) << "no red grid";
    EXPECT_TRUE(onRight(img)) << "the grid is on the right: " << x0_ << " + " << n << " x " << s_;
    EXPECT_EQ(Fill(img, 8, 1), red);
    EXPECT_EQ(Fill(img, 1, 1), white);
    EXPECT_GT(InkHeight(img, 1, 1), inkBefore);
    EXPECT_EQ(ReadSetting(QStringLiteral("AutoArrange"), 0), 3);
    EXPECT_EQ(ReadSetting(QStringLiteral("FontSize"), 0), 22);
    EXPECT_EQ(ReadSetting(QStringLiteral("FilledSqColor"), ""), QStringLiteral("clRed"));
    const QPoint placed(x0_, y0_);
    ASSERT_NE(placed.x(), leftBefore);

    // Drag the grid window by its caption to the left, then F9.
    const QPoint caption(x0_ + 60, y0_ - 10);
    Xdo({"mousemove", "--window", window_, QString::number(caption.x()),
         QString::number(caption.y())});
    Xdo({"mousemove", "--window", window_, QString::number(caption.x() + 1),
         QString::number(caption.y())});
    Xdo({"mousedown", "1"});
    for (int step = 1; step <= 10; ++step)
        Xdo({"mousemove", "--window", window_, QString::number(caption.x() - step * 30),
             QString::number(caption.y() + step * 5)});
    Xdo({"mouseup", "1"});
    img =
        ShotUntil([&](const QImage &i) { return FindGrid(i, red) && QPoint(x0_, y0_) != placed; });
    Keep(img, "prefs3");
    ASSERT_NE(QPoint(x0_, y0_), placed) << "the drag did not move the grid window";

    Xdo({"windowactivate", "--sync", window_});
    Xdo({"key", "F9"});
    img =
        ShotUntil([&](const QImage &i) { return FindGrid(i, red) && QPoint(x0_, y0_) == placed; });
    Keep(img, "prefs4");
    EXPECT_EQ(QPoint(x0_, y0_), placed) << "F9 puts the grid window back";
}

} // namespace
