// The real program on a virtual X display with a window manager, from a
// solved grid to the trash: the bundled 5 by 5 typed in, scored, celebrated,
// recycled; a copy reopened from the recent items; the clock counting in the
// toolbar. Runs only where XWD_TEST_DISPLAY names a display (scripts/test.sh
// starts one); with XWD_TEST_SHOTS naming a folder, the pictures of the steps
// stay there.
#include "DisplaySupport.h"
#include "TestSupport.h"
#include "platform/SettingNames.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

const QColor kBackground(0, 192, 192); // the child area's default colour
const QColor kNavy(0, 0, 128);

class FinishingOnDisplay : public GridDisplayTest {
protected:
    // The first row of the child area (its background in the window's second column).
    int AreaTop(const QImage &img) const {
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(2, y) == kBackground)
                return y;
        return -1;
    }
    int Count(const QImage &img, const QRect &r,
              const std::function<bool(const QColor &)> &pred) const {
        int n = 0;
        for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
                n += pred(img.pixelColor(x, y));
        return n;
    }
};

TEST_F(FinishingOnDisplay, SolveScoreRecycleReopenAndTime) {
    xwdtest::TempEnv env;
    const QString puzzle = env.path("Mini.xwd"), copy = env.path("Copy.xwd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/Mini.xwd"), puzzle));
    ASSERT_TRUE(QFile::copy(puzzle, copy));
    WriteSetting(xwd::setting::HistoryPuzzle1, copy + " /s");
    QString main;
    ASSERT_NO_FATAL_FAILURE(StartGameWindow(env.root(), {puzzle}, main, 15000));

    QImage img =
        ShotUntil(main, [&](const QImage &i) { return FindSmallGrid(i) && AreaTop(i) > 0; });
    ASSERT_TRUE(FindSmallGrid(img)) << "no grid on the window";
    Keep(img, "finish0-opened");
    const int toolbarMiddle = AreaTop(img) - 16;

    // Every answer, a row at a time from its first letter square.
    const struct {
        int x, y;
        const char *word;
    } rows[] = {{2, 1, "lamp"}, {1, 2, "mania"}, {1, 3, "angel"}, {1, 4, "scene"}, {1, 5, "hers"}};
    for (const auto &r : rows) {
        ClickAt(main, Centre(r.x, r.y).x(), Centre(r.x, r.y).y());
        Xdo({"type", "--delay", "40", QString::fromLatin1(r.word)});
        const int last = r.x + int(std::strlen(r.word)) - 1;
        img = ShotUntil(main, [&](const QImage &i) { return HasInk(i, last, r.y); });
        EXPECT_TRUE(HasInk(img, last, r.y)) << r.word;
    }
    Keep(img, "finish1-typed");

    // Score: the celebration's coloured letters over the grid, then the card.
    const auto celebrating = [&](const QImage &i) {
        return Count(i, QRect(x0_, y0_, 5 * s_, 5 * s_), [](const QColor &c) {
                   return c == QColor(0, 255, 0) || c == QColor(0, 0, 255) ||
                          c == QColor(255, 0, 255) || c == QColor(0, 255, 255) ||
                          c == QColor(128, 0, 128) || c == QColor(0, 128, 128);
               }) > 0;
    };
    ClickAt(main, 135 + 12, toolbarMiddle);
    img = ShotUntil(main, celebrating);
    Keep(img, "finish2-celebration");
    EXPECT_TRUE(celebrating(img)) << "no coloured letters seen";
    const QString card = FindWindow("Score Card", 15000);
    ASSERT_FALSE(card.isEmpty()) << "no score card";
    img = ShotUntil(card, [&](const QImage &i) {
        return Count(i, QRect(8, 86, 243, 27), [](const QColor &c) { return c == kNavy; }) > 200;
    });
    Keep(img, "finish3-card");
    EXPECT_EQ(img.size(), QSize(330, 179));
    EXPECT_GT(Count(img, QRect(8, 86, 243, 27), [](const QColor &c) { return c == kNavy; }), 200)
        << "no navy banner (CONGRATULATIONS!)";
    EXPECT_EQ(
        Count(img, QRect(8, 86, 243, 27), [](const QColor &c) { return c == QColor(255, 0, 0); }),
        0)
        << "the banner of an incorrect puzzle";

    // Recycle Bin: the file goes to this test's trash with its restore information.
    ClickAt(card, 168 + 37, 148 + 12);
    const QString trashed = env.dataHome() + "/Trash/files/Mini.xwd";
    EXPECT_TRUE(Until([&] { return QFileInfo::exists(trashed); })) << "nothing in the trash";
    EXPECT_FALSE(QFileInfo::exists(puzzle));
    QFile info(env.dataHome() + "/Trash/info/Mini.xwd.trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_TRUE(info.readAll().contains("Path=" + QFile::encodeName(puzzle)));
    img = Shot(main);
    Keep(img, "finish4-recycled");

    // The copy from the recent items: Puzzle menu, item 1.
    Xdo({"windowactivate", "--sync", main});
    Xdo({"key", "--window", main, "alt+p"});
    // The open menu is a window of its own over the toolbar's left end: it
    // shows on the screen's picture once it has drawn itself.
    QPoint origin;
    for (const QByteArray &line :
         Run("xdotool", {"getwindowgeometry", "--shell", main}).split('\n')) {
        if (line.startsWith("X="))
            origin.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            origin.setY(line.mid(2).toInt());
    }
    img = ShotUntil("root", [&](const QImage &i) {
        return Count(i, QRect(origin + QPoint(8, 30), QSize(100, 60)),
                     [](const QColor &c) { return c.lightness() > 200; }) > 3000;
    });
    Keep(img, "finish5-menu");
    Xdo({"key", "--window", main, "1"});
    EXPECT_TRUE(Until([&] { return ReadSetting(xwd::setting::CurrentPuzzle) == copy; }))
        << "the copy was not opened";
    img = ShotUntil(main, [&](const QImage &i) { return FindSmallGrid(i) && !HasInk(i, 2, 1); });
    Keep(img, "finish6-reopened");
    EXPECT_FALSE(HasInk(img, 2, 1)) << "the copy's grid is empty";

    // The clock at the toolbar's right end, counting.
    ClickAt(main, 168 + 12, toolbarMiddle);
    const QRect figures(img.width() - 110 + 30, toolbarMiddle - 11, 69, 22);
    const auto yellow = [](const QColor &c) { return c == QColor(255, 255, 0); };
    img = ShotUntil(main, [&](const QImage &i) { return Count(i, figures, yellow) > 30; });
    Keep(img, "finish7-clock");
    ASSERT_GT(Count(img, figures, yellow), 30) << "no clock figures in the toolbar";
    EXPECT_EQ(Count(img, QRect(0, toolbarMiddle - 11, img.width() - 110, 22), yellow), 0);
    const QImage first = img.copy(figures);
    img = ShotUntil(main, [&](const QImage &i) { return i.copy(figures) != first; });
    Keep(img, "finish8-clock-counted");
    EXPECT_NE(img.copy(figures), first) << "the clock did not count";
}

} // namespace
