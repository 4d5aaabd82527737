#pragma once
// The real program on the virtual X display that XWD_TEST_DISPLAY names
// (scripts/test.sh starts one): a fixture that skips where there is no
// display, no program or a missing tool, starts the game there and kills it
// after the test, and drives it with xdotool and reads it back with import.
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

class DisplayTest : public ::testing::Test {
protected:
    // tools: the programs the test runs on the display besides the game.
    explicit DisplayTest(QStringList tools = {"xdotool", "import"});

    void SetUp() override;
    void TearDown() override;

    // Runs tool on the display; returns what it wrote.
    QByteArray Run(const QString &tool, const QStringList &args, int timeoutMs = 10000);
    void Xdo(const QStringList &args) { Run("xdotool", args); }
    // A picture of window ("root" for the whole screen).
    QImage Shot(const QString &window);
    // Takes pictures of window until done(picture) holds or timeoutMs pass;
    // the last one.
    QImage ShotUntil(const QString &window, const std::function<bool(const QImage &)> &done,
                     int timeoutMs = 15000);
    // Waits until done() holds, up to timeoutMs; whether it holds.
    bool Until(const std::function<bool()> &done, int timeoutMs = 15000);
    // The picture of a step, kept in the folder XWD_TEST_SHOTS names (if any)
    // for a person to look at.
    void Keep(const QImage &img, const char *step);
    // Other programs may share the display: the window is raised before the
    // click so that the click is its own.
    void ClickAt(const QString &window, int x, int y);

    // Starts the game on the display in workDir; true once it runs.
    bool StartGame(const QString &workDir, const QStringList &args) {
        return StartGame(game_, workDir, args);
    }
    // The same for another copy of the game, run by game.
    bool StartGame(QProcess &game, const QString &workDir, const QStringList &args);
    // Starts the game as StartGame does and finds its main window (window)
    // as FindWindow does; fails the test where either does not happen.
    void StartGameWindow(const QString &workDir, const QStringList &args, QString &window,
                         int timeoutMs = 10000);
    // The first visible window of the game whose whole title is title (a
    // regular expression), waiting up to timeoutMs; empty if none came.
    QString FindWindow(const QString &title, int timeoutMs = 10000) {
        return FindWindow(game_, title, timeoutMs);
    }
    // The same for the copy of the game that game runs.
    QString FindWindow(const QProcess &game, const QString &title, int timeoutMs = 10000);

    QString display_, program_;
    QStringList gameEnv_; // NAME=value pairs the game gets besides the test's own
    QProcess game_;

private:
    QStringList tools_;
};

// A display test that reads the game's grid from its pictures: the top-left
// of the grid's outline and the square size.
class GridDisplayTest : public DisplayTest {
protected:
    // The grid's top outline is the first run of 200 pixels of its line
    // colour; the next pixel of that colour along the first row of squares is
    // the next square's outline.
    bool FindGrid(const QImage &img, const QColor &line = Qt::black);
    // The same for a small grid of `squares` a side, whose top outline is the
    // first black run of at least 100 pixels, one pixel longer than its squares.
    bool FindSmallGrid(const QImage &img, int squares = 5);
    QPoint Centre(int x, int y) const {
        return {x0_ + (x - 1) * s_ + s_ / 2, y0_ + (y - 1) * s_ + s_ / 2};
    }
    // The colour square (x, y) is filled with.
    QColor Fill(const QImage &img, int x, int y) const {
        return img.pixelColor(x0_ + (x - 1) * s_ + 3, y0_ + (y - 1) * s_ + 3);
    }
    // Whether square (x, y) holds a pixel unlike its fill inside its outline.
    bool HasInk(const QImage &img, int x, int y) const;

    int x0_ = 0, y0_ = 0, s_ = 0;
};
