// The Tools menu and the dictionary button: which settings enable them, what a
// bad path reports, and, on a display with a window manager, that a tool
// still open is brought forward (restored when minimised) instead of started
// again. The tool is a copy of the stand-in program, which records its starts.
#include "ToolsSupport.h"
#include "platform/Settings.h"

#include <QProcess>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

using namespace xwd;

namespace {

class ToolCommands : public ToolsWindowTest {};

struct Command {
    const char *name;
    std::function<void(MainWindow *)> run;
};
const Command kDictionary1{
    "Dictionary1", [](MainWindow *f) { xwdtest::Child<QAction>(*f, "Dictionary1")->trigger(); }};
const Command kThesaurus1{
    "Thesaurus1", [](MainWindow *f) { xwdtest::Child<QAction>(*f, "Thesaurus1")->trigger(); }};
const Command kDictBtn{"DictBtn",
                       [](MainWindow *f) { xwdtest::Child<QToolButton>(*f, "DictBtn")->click(); }};

TEST_F(ToolCommands, EnabledExactlyWhenTheirPathIsSet) {
    const struct {
        const char *dict, *thes;
        bool dictOn, thesOn;
    } cases[] = {{"", "/opt/thes", false, true},
                 {"/opt/dict", "", true, false},
                 {"/opt/dict", "/opt/thes", true, true},
                 {"", "", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.dict) + " | " + c.thes);
        WriteSetting(QStringLiteral("DictPath"), c.dict);
        WriteSetting(QStringLiteral("ThesPath"), c.thes);
        StartWithTools();
        EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Dictionary1")->isEnabled(), c.dictOn);
        EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Thesaurus1")->isEnabled(), c.thesOn);
        EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "DictBtn")->isEnabled(), c.dictOn);
        EXPECT_EQ(xwdtest::Child<QToolButton>(*form_, "DictBtn")->toolTip(),
                  c.dictOn ? QStringLiteral("Open dictionary") : QString());
        EXPECT_EQ(xwdtest::Child<QAction>(*form_, "Dictionary1")->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::Key_D));
        form_ = nullptr;
        game_.reset();
    }
}

// A path that names no file, or a file that is not a program, reports the
// tool's own message and starts nothing.
TEST_F(ToolCommands, BadPathReportsTheToolAndStartsNothing) {
    const QString probe = InstallProbe(QStringLiteral("gone/thesaurus"));
    const QString text = env_.path("words.txt");
    procstest::WriteFile(text, "not a program\n");
    const QString script = env_.path("readable-only");
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TOOL_PROBE), script));
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner);
    const struct {
        const Command &command;
        const char *setting;
        QString path;
        const char *message;
    } cases[] = {
        {kThesaurus1, "ThesPath", probe, "Thesaurus has not been properly configured."},
        {kDictionary1, "DictPath", text, "Dictionary has not been properly configured."},
        {kDictionary1, "DictPath", script, "Dictionary has not been properly configured."},
        {kDictBtn, "DictPath", script, "Dictionary has not been properly configured."},
        {kDictBtn, "DictPath", env_.path("nothing-here"),
         "Dictionary has not been properly configured."},
        {kDictionary1, "DictPath", env_.root(), "Dictionary has not been properly configured."},
    };
    WriteSetting(QStringLiteral("DictPath"), "set");
    WriteSetting(QStringLiteral("ThesPath"), "set");
    StartWithTools();
    ASSERT_TRUE(QFile::remove(probe)); // deleted after it was chosen
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.command.name) + " " + c.path.toStdString());
        WriteSetting(QLatin1String(c.setting), c.path);
        Box box;
        AnswerBox(box);
        c.command.run(form_);
        ASSERT_TRUE(xwdtest::WaitFor([&] { return box.seen; }));
        EXPECT_EQ(box.text, QLatin1String(c.message));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
    }
    EXPECT_TRUE(Starts(probe).isEmpty());
    EXPECT_TRUE(Starts(script).isEmpty());
    for (const ToolWindow &w : Launcher().ToolWindows)
        EXPECT_TRUE(w.IsNull());
}

// Exactly the named file, with no arguments, the game's current folder and no
// descriptor of the game, in a session of its own and nobody's child, so it
// outlives the game; a shell would have split the path at the blank and
// started the decoy "my".
TEST_F(ToolCommands, PathWithBlanksStartsExactlyThatFile) {
    const QString decoy = InstallProbe(QStringLiteral("my"));
    const QString tool = InstallProbe(QStringLiteral("my tools/dict tool"));
    WriteSetting(QStringLiteral("DictPath"), tool);
    StartWithTools();
    // A descriptor the game holds without close-on-exec must not reach the tool.
    const int leaked = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaked, 0);
    Launcher().ReadyWaitMs = 0; // offscreen: no window will come
    xwdtest::Child<QAction>(*form_, "Dictionary1")->trigger();
    ::close(leaked);
    ASSERT_TRUE(StartsAre(tool, 1));
    const QString start = Starts(tool).constFirst();
    EXPECT_TRUE(start.contains(QStringLiteral(" argc=1 "))) << qPrintable(start);
    EXPECT_TRUE(start.contains(QStringLiteral(" cwd=") + QDir::currentPath() + ' '))
        << qPrintable(start);
    EXPECT_TRUE(start.endsWith(QStringLiteral(" fds=none"))) << qPrintable(start);
    const auto field = [&](const char *name) {
        return start.section(QLatin1String(" ") + QLatin1String(name) + '=', 1)
            .section(' ', 0, 0)
            .toLongLong();
    };
    EXPECT_NE(field("ppid"), QCoreApplication::applicationPid());
    EXPECT_NE(field("sid"), qint64(::getsid(0)));
    EXPECT_EQ(Launcher().ProcessInfo.ProcessId, Pids(tool).constFirst());
    EXPECT_TRUE(Starts(decoy).isEmpty());
}

// --- on a display with a window manager ------------------------------------

class ToolsOnDisplay : public ToolsWindowTest {
protected:
    // The top-level window of process pid (null when it has none).
    static ToolWindow WindowOf(qint64 pid) {
        ToolWindow found;
        EnumToolWindows([&](const ToolWindow &w) {
            if (w.ProcessId == pid)
                found = w;
            return found.IsNull();
        });
        return found;
    }
    // Whether a is above b in the stacking order.
    static bool Above(const ToolWindow &a, const ToolWindow &b) {
        int ia = -1, ib = -1, i = 0;
        EnumToolWindows([&](const ToolWindow &w) {
            if (w == a)
                ia = i;
            if (w == b)
                ib = i;
            ++i;
            return true;
        });
        return ia >= 0 && ib >= 0 && ia < ib;
    }
    static bool OnTopOf(const ToolWindow &a, const ToolWindow &b) {
        return xwdtest::WaitFor([&] { return Above(a, b) && !ToolWindowIsMinimised(a); }, 10000);
    }
    static void Minimise(const ToolWindow &w) {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowminimize"), QString::number(w.Window)});
    }
    void SetUpTools() {
        dict_ = InstallProbe(QStringLiteral("tools/dictionary"));
        thes_ = InstallProbe(QStringLiteral("tools/thesaurus"));
        WriteSetting(QStringLiteral("DictPath"), dict_);
        WriteSetting(QStringLiteral("ThesPath"), thes_);
        StartWithTools();
        ASSERT_TRUE(ToolWindowsAvailable());
    }
    QString dict_, thes_;
};

TEST_F(ToolsOnDisplay, SecondCommandBringsTheOpenToolForwardRestoredWhenMinimised) {
    XWD_RUN_ON_TEST_DISPLAY();
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    SetUpTools();
    kDictionary1.run(form_);
    ASSERT_TRUE(StartsAre(dict_, 1));
    const ToolWindow dict = Launcher().ToolWindows[0];
    ASSERT_FALSE(dict.IsNull());
    EXPECT_EQ(dict.ProcessId, Pids(dict_).constFirst());

    kThesaurus1.run(form_);
    ASSERT_TRUE(StartsAre(thes_, 1));
    const ToolWindow thes = Launcher().ToolWindows[1];
    ASSERT_FALSE(thes.IsNull());
    ASSERT_TRUE(OnTopOf(thes, dict));

    kDictionary1.run(form_);
    EXPECT_TRUE(OnTopOf(dict, thes));
    kThesaurus1.run(form_);
    EXPECT_TRUE(OnTopOf(thes, dict));

    // Minimised, then the button: the dictionary again, restored, never the thesaurus.
    Minimise(dict);
    ASSERT_TRUE(xwdtest::WaitFor([&] { return ToolWindowIsMinimised(dict); }, 10000));
    kDictBtn.run(form_);
    EXPECT_TRUE(OnTopOf(dict, thes));
    EXPECT_FALSE(ToolWindowIsMinimised(thes));

    EXPECT_TRUE(StartsAre(dict_, 1));
    EXPECT_TRUE(StartsAre(thes_, 1));
    EXPECT_EQ(Launcher().ToolWindows[0], dict);
    EXPECT_EQ(Launcher().ToolWindows[1], thes);
}

TEST_F(ToolsOnDisplay, ToolClosedByThePlayerIsStartedAgain) {
    XWD_RUN_ON_TEST_DISPLAY();
    SetUpTools();
    kDictionary1.run(form_);
    ASSERT_TRUE(StartsAre(dict_, 1));
    const ToolWindow first = Launcher().ToolWindows[0];
    ASSERT_FALSE(first.IsNull());
    ::kill(pid_t(first.ProcessId), SIGTERM);
    ASSERT_TRUE(xwdtest::WaitFor([&] { return WindowOf(first.ProcessId).IsNull(); }, 10000));
    EXPECT_FALSE(ToolWindowExists(first));

    kDictBtn.run(form_);
    ASSERT_TRUE(StartsAre(dict_, 2));
    const ToolWindow second = Launcher().ToolWindows[0];
    EXPECT_EQ(second.ProcessId, Pids(dict_).at(1));
    EXPECT_NE(second.ProcessId, first.ProcessId);
    EXPECT_EQ(WindowOf(second.ProcessId), second);
}

// A program whose window does not name its process is still found, through
// the X server's own record of the window's client.
TEST_F(ToolsOnDisplay, WindowWithoutItsProcessPropertyIsFound) {
    XWD_RUN_ON_TEST_DISPLAY();
    dict_ = InstallProbe(QStringLiteral("tools/nopid dictionary"));
    WriteSetting(QStringLiteral("DictPath"), dict_);
    StartWithTools();
    kDictionary1.run(form_);
    ASSERT_TRUE(StartsAre(dict_, 1));
    const ToolWindow window = Launcher().ToolWindows[0];
    ASSERT_FALSE(window.IsNull());
    EXPECT_EQ(window.ProcessId, Pids(dict_).constFirst());
    const QString props = [&] {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.Window),
                                              QStringLiteral("_NET_WM_PID")});
        xprop.waitForFinished(10000);
        return QString::fromLocal8Bit(xprop.readAllStandardOutput());
    }();
    EXPECT_TRUE(props.contains(QStringLiteral("not found"))) << qPrintable(props);
    kDictionary1.run(form_);
    EXPECT_TRUE(StartsAre(dict_, 1));
}

} // namespace
