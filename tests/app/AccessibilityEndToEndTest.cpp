// The real program through the real accessibility bus: a screen reader's
// view of it, read by the accessibility library's own bindings
// (tests/a11y/atspi_probe.py). Runs where XWD_TEST_A11Y_BUS names a session
// bus with the accessibility bus on it (scripts/test.sh starts one) and
// XWD_TEST_DISPLAY a display.
#include "DisplaySupport.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const QString kProbe = QStringLiteral(XWD_TEST_SOURCE_DIR "/tests/a11y/atspi_probe.py");
// Debian's own Python, which the bindings' packages install into.
const QString kPython = QStringLiteral("/usr/bin/python3");

class AccessibilityOnDisplay : public DisplayTest {
protected:
    AccessibilityOnDisplay() : DisplayTest({"xdotool", kPython}) {}

    void SetUp() override {
        DisplayTest::SetUp();
        if (IsSkipped())
            return;
        bus_ = qEnvironmentVariable("XWD_TEST_A11Y_BUS");
        if (bus_.isEmpty())
            GTEST_SKIP() << "XWD_TEST_A11Y_BUS is not set: no accessibility bus to test on "
                            "(scripts/test.sh starts one)";
        if (Probe({"check"}).exitCode != 0)
            GTEST_SKIP() << "python3 lacks the accessibility bindings (python3-gi, "
                            "gir1.2-atspi-2.0)";
        gameEnv_ << "DBUS_SESSION_BUS_ADDRESS=" + bus_;
    }

    struct Result {
        int exitCode = -1;
        QString out;
    };
    Result Probe(const QStringList &args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus_);
        p.setProcessEnvironment(env);
        p.start(kPython, QStringList{kProbe} + args);
        if (!p.waitForFinished(20000))
            p.kill();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput())};
    }
    // The lines of the probe's reading that start with what.
    static QStringList Lines(const QString &out, const QString &what) {
        QStringList found;
        for (const QString &line : out.split('\n'))
            if (line.startsWith(what + ' '))
                found << line.mid(what.size() + 1);
        return found;
    }

    QString bus_;
};

TEST_F(AccessibilityOnDisplay, AScreenReaderFindsTheGridTheTypedLetterAndEveryButton) {
    // A screen reader announces itself on the bus before the program starts.
    ASSERT_EQ(Probe({"enable"}).exitCode, 0);
    xwdtest::TempEnv env;
    const QString puzzle = env.path("Sunday.xwd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/Sunday.xwd"), puzzle));
    QString window;
    ASSERT_NO_FATAL_FAILURE(StartGameWindow(env.root(), {puzzle}, window));
    const QStringList pid{"read", QString::number(game_.processId())};

    // The grid is a table as soon as the program has registered.
    Result seen;
    xwdtest::WaitFor([&] { return (seen = Probe(pid)).exitCode == 0; }, 20000);
    ASSERT_EQ(seen.exitCode, 0) << seen.out.toStdString();
    ASSERT_EQ(Lines(seen.out, "table").size(), 1);
    EXPECT_TRUE(Lines(seen.out, "table")[0].startsWith("15 15 SUNDAY - by "))
        << seen.out.toStdString();

    // Ctrl+G takes the keyboard into the grid at the first word; a typed
    // letter fills its first square, and the next square has the focus.
    Xdo({"windowactivate", "--sync", window});
    Xdo({"key", "--window", window, "ctrl+g"});
    Xdo({"key", "--window", window, "t"});
    xwdtest::WaitFor(
        [&] {
            seen = Probe(pid);
            return Lines(seen.out, "cell").value(0).contains("letter T") &&
                   !Lines(seen.out, "focused").isEmpty();
        },
        20000);
    EXPECT_EQ(Lines(seen.out, "cell"), QStringList{"0 0 Row 1, column 1, 1 Across and 1 Down, "
                                                   "letter T"})
        << seen.out.toStdString();
    EXPECT_EQ(Lines(seen.out, "focused"), QStringList{"0 1 Row 1, column 2, 1 Across, empty"})
        << seen.out.toStdString();
    EXPECT_TRUE(
        Lines(seen.out, "table")
            .value(0)
            .contains(
                "; Across, 7 letters: Tyres with cords set across the tread, 1 letter filled"))
        << seen.out.toStdString();

    EXPECT_EQ(Lines(seen.out, "button"),
              QStringList({"Solve", "Save", "Reveal letter", "Reveal word", "Show answers", "Score",
                           "Clock", "Print", "Dictionary", "Exit"}));
}

} // namespace
