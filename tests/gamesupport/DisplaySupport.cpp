#include "DisplaySupport.h"

#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

DisplayTest::DisplayTest(QStringList tools) : tools_(std::move(tools)) {}

void DisplayTest::SetUp() {
    display_ = qEnvironmentVariable("XWD_TEST_DISPLAY");
    program_ = QStringLiteral(XWD_TEST_DATA_DIR "/../src/wordlatch5game");
    if (display_.isEmpty())
        GTEST_SKIP() << "XWD_TEST_DISPLAY is not set";
    bool missing = !QFile::exists(program_);
    for (const QString &tool : tools_)
        missing = missing || QStandardPaths::findExecutable(tool).isEmpty();
    if (missing)
        GTEST_SKIP() << tools_.join(", ").toStdString() << " or the program is missing";
}

void DisplayTest::TearDown() {
    if (game_.state() != QProcess::NotRunning) {
        game_.kill();
        game_.waitForFinished(3000);
    }
}

QByteArray DisplayTest::Run(const QString &tool, const QStringList &args, int timeoutMs) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    p.setProcessEnvironment(env);
    p.start(tool, args);
    p.waitForFinished(timeoutMs);
    return p.readAllStandardOutput();
}

QImage DisplayTest::Shot(const QString &window) {
    return QImage::fromData(Run("import", {"-window", window, "png:-"}))
        .convertToFormat(QImage::Format_RGB32);
}

QImage DisplayTest::ShotUntil(const QString &window,
                              const std::function<bool(const QImage &)> &done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QImage img = Shot(window);
    while (!done(img) && !deadline.hasExpired())
        img = Shot(window);
    return img;
}

bool DisplayTest::Until(const std::function<bool()> &done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        Run("xdotool", {"getmouselocation"}); // paces the polling
    }
    return true;
}

void DisplayTest::Keep(const QImage &img, const char *step) {
    const QString dir = qEnvironmentVariable("XWD_TEST_SHOTS");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        img.save(QDir(dir).filePath(QLatin1String(step) + QStringLiteral(".png")));
}

void DisplayTest::ClickAt(const QString &window, int x, int y) {
    Xdo({"windowraise", window});
    Xdo({"mousemove", "--window", window, QString::number(x), QString::number(y)});
    Xdo({"click", "1"});
}

bool DisplayTest::StartGame(QProcess &game, const QString &workDir, const QStringList &args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString &pair : gameEnv_)
        env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(workDir);
    game.start(program_, args);
    return game.waitForStarted(5000);
}

void DisplayTest::StartGameWindow(const QString &workDir, const QStringList &args, QString &window,
                                  int timeoutMs) {
    ASSERT_TRUE(StartGame(workDir, args));
    window = FindWindow("Wordlatch 5 Game Edition", timeoutMs);
    ASSERT_FALSE(window.isEmpty()) << "the main window did not appear";
}

QString DisplayTest::FindWindow(const QProcess &game, const QString &title, int timeoutMs) {
    const QString pid = QString::number(game.processId());
    QString id;
    xwdtest::WaitFor(
        [&] {
            id = QString::fromLatin1(Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                                     pid, "--name", "^" + title + "$"}))
                     .section('\n', 0, 0)
                     .trimmed();
            return !id.isEmpty();
        },
        timeoutMs);
    return id;
}

bool GridDisplayTest::FindGrid(const QImage &img, const QColor &line) {
    for (int y = 0; y < img.height(); ++y) {
        int run = 0;
        for (int x = 0; x < img.width(); ++x) {
            run = img.pixelColor(x, y) == line ? run + 1 : 0;
            if (run == 200) {
                x0_ = x - 199;
                y0_ = y;
                for (int sx = x0_ + 1; sx < img.width(); ++sx)
                    if (img.pixelColor(sx, y0_ + 3) == line) {
                        s_ = sx - x0_;
                        return s_ > 4;
                    }
                return false;
            }
        }
    }
    return false;
}

bool GridDisplayTest::FindSmallGrid(const QImage &img, int squares) {
    for (int y = 0; y < img.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= img.width(); ++x) {
            if (x < img.width() && img.pixelColor(x, y) == Qt::black) {
                ++run;
                continue;
            }
            if (run >= 100) {
                x0_ = x - run;
                y0_ = y;
                s_ = (run - 1) / squares;
                return true;
            }
            run = 0;
        }
    }
    return false;
}

bool GridDisplayTest::HasInk(const QImage &img, int x, int y) const {
    const QColor fill = Fill(img, x, y);
    for (int py = y0_ + (y - 1) * s_ + 2; py < y0_ + y * s_ - 1; ++py)
        for (int px = x0_ + (x - 1) * s_ + 2; px < x0_ + x * s_ - 1; ++px)
            if (img.pixelColor(px, py) != fill)
                return true;
    return false;
}
