// Playing clips: requests are observed, nothing breaks where nothing can play,
// and the audio stack is loaded only once a clip is asked for.
#include "platform/ClipPlayer.h"
#include "TestSupport.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

using namespace xwd;

namespace {

const char kLoadingChildVar[] = "XWD_TEST_CLIP_LOADING_CHILD";

TEST(ClipPlayer, EveryRequestIsObservedAndReturnsAtOnce) {
    QStringList asked;
    ClipPlayer player;
    player.SetObserver([&](const QString &name) { asked << name; });
    // Nothing waits: no event loop runs while the clips are asked for.
    int wakeups = 0;
    const auto watch = QObject::connect(QAbstractEventDispatcher::instance(),
                                        &QAbstractEventDispatcher::awake, [&] { ++wakeups; });
    // This program carries no clips, and the test run may have no sound
    // device: neither is an error.
    player.Play("WAVE_7");
    player.Play("WAVE_2");
    player.Play("NO_SUCH_CLIP");
    player.Play("WAVE_7");
    QObject::disconnect(watch);
    EXPECT_EQ(wakeups, 0);
    player.SetObserver({});
    player.Play("WAVE_1");
    EXPECT_EQ(asked, (QStringList{"WAVE_7", "WAVE_2", "NO_SUCH_CLIP", "WAVE_7"}));
}

// Whether a shared library whose path contains part is mapped into this process.
bool Mapped(const char *part) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

// Runs the half of a test that needs a fresh process: the test named (its
// name starting DISABLED_, so that it runs only here) in a child with extra
// in its environment, where childVar names a file the child makes as it
// starts. The child's exit code, or -1 when it never ran.
int RunChildHalf(const QString &test, const char *childVar, QProcessEnvironment extra) {
    QTemporaryDir dir;
    const QString started = dir.filePath("started");
    extra.insert(childVar, started);
    extra.insert("GTEST_ALSO_RUN_DISABLED_TESTS", "1");
    const int code = xwdtest::RunTestInChild(test, extra);
    return QFile::exists(started) ? code : -1;
}

// The child says it has started (see RunChildHalf).
void MarkStarted(const char *childVar) {
    QFile(qEnvironmentVariable(childVar)).open(QIODevice::WriteOnly);
}

// Run in a fresh process by the test below: nothing has asked for a clip yet.
TEST(ClipPlayer, DISABLED_LoadingChild) {
    if (!qEnvironmentVariableIsSet(kLoadingChildVar))
        GTEST_SKIP() << "started only by ClipPlayer.TheAudioStackLoadsWithTheFirstClipOnly";
    MarkStarted(kLoadingChildVar);
    ASSERT_FALSE(Mapped("libQt6Multimedia")) << "the audio stack was loaded at start";
    ASSERT_FALSE(Mapped("xwd_sound"));

    // Without the module: silence, and the request is still observed.
    QTemporaryDir empty;
    QStringList asked;
    ClipPlayer player;
    player.SetModuleFolders({empty.path()});
    player.SetObserver([&](const QString &name) { asked << name; });
    player.Play("WAVE_7");
    player.Play("WAVE_2");
    player.SetObserver({});
    EXPECT_EQ(asked, (QStringList{"WAVE_7", "WAVE_2"}));
    EXPECT_FALSE(player.OutputAvailable());
    EXPECT_FALSE(Mapped("libQt6Multimedia"));

    // From the default places the build tree's module is found.
    player.SetModuleFolders({});
    player.Play("WAVE_7");
    EXPECT_TRUE(Mapped("xwd_sound"));
    EXPECT_TRUE(Mapped("libQt6Multimedia"));
}

const char kQuietChildVar[] = "XWD_TEST_CLIP_QUIET_CHILD";

std::atomic<int> &SeenMessages() {
    static std::atomic<int> n{0};
    return n;
}

// Run in a fresh process with no sound server: cues are silent and say nothing.
TEST(ClipPlayer, DISABLED_QuietChild) {
    if (!qEnvironmentVariableIsSet(kQuietChildVar))
        GTEST_SKIP() << "started only by ClipPlayer.WithoutASoundServerCuesSayNothing";
    MarkStarted(kQuietChildVar);
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            ++SeenMessages();
            std::fprintf(stderr, "message: %s\n", qPrintable(text));
        });
    ClipPlayer player;
    for (int i = 0; i < 3; ++i)
        player.Play("WAVE_7");
    EXPECT_FALSE(player.OutputAvailable());
    qInstallMessageHandler(previous);
    EXPECT_EQ(SeenMessages().load(), 0);
}

TEST(ClipPlayer, WithoutASoundServerCuesSayNothing) {
    QProcessEnvironment env;
    env.insert("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    EXPECT_EQ(RunChildHalf("ClipPlayer.DISABLED_QuietChild", kQuietChildVar, env), 0);
}

TEST(ClipPlayer, TheAudioStackLoadsWithTheFirstClipOnly) {
    if (!QFile::exists("/proc/self/maps"))
        GTEST_SKIP() << "no /proc/self/maps to see what is loaded";
    EXPECT_EQ(RunChildHalf("ClipPlayer.DISABLED_LoadingChild", kLoadingChildVar, {}), 0);
}

} // namespace
