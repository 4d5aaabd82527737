// The cues really sound: a sound server's null sink is recorded while the
// program plays a clip. The test script starts that server and names it in
// XWD_TEST_PULSE_SERVER; without it the test is skipped.
#include "tools/SoundCues.h"

#include "TestSupport.h"
#include "platform/ClipPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace xwd;

namespace {

const char kPlayVar[] = "XWD_TEST_PLAY_CLIP";
const char kStopVar[] = "XWD_TEST_PLAY_UNTIL"; // the file whose appearance ends the player
const char kNextVar[] = "XWD_TEST_PLAY_NEXT";  // the file whose appearance plays the error cue

// Where a raw recording (16-bit mono 44100 Hz) is loud (above -30 dBFS): the
// seconds from its start to the first and to the last such sample, and its
// length; the first two are negative when it is quiet throughout.
struct TLoudSpan {
    double first = -1, last = -1, length = 0;
};
TLoudSpan LoudSpan(const QString &raw) {
    QFile f(raw);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    const auto *samples = reinterpret_cast<const qint16 *>(data.constData());
    const qsizetype n = data.size() / 2;
    TLoudSpan span;
    span.length = double(n) / 44100;
    for (qsizetype i = 0; i < n; ++i) {
        if (std::abs(int(samples[i])) > 1036) {
            if (span.first < 0)
                span.first = double(i) / 44100;
            span.last = double(i) / 44100;
        }
    }
    return span;
}

// The peak level in dBFS of a raw recording (16-bit mono 44100 Hz), as sox
// measures it; -inf for digital silence, NaN when sox could not tell.
double PeakLevel(const QString &raw) {
    QProcess sox;
    sox.start("sox", {"-t", "raw", "-r", "44100", "-e", "signed-integer", "-b", "16", "-c", "1",
                      raw, "-n", "stats"});
    if (!sox.waitForFinished(20000))
        return qQNaN();
    const QString out = QString::fromLocal8Bit(sox.readAllStandardError());
    const auto m = QRegularExpression(R"(Pk lev dB\s+(\S+))").match(out);
    if (!m.hasMatch())
        return qQNaN();
    return m.captured(1) == "-inf" ? -qInf() : m.captured(1).toDouble();
}

// Records the test server's null sink into raw (16-bit mono 44100 Hz) and
// returns once the recording is under way: an idle null sink delivers in
// blocks of up to two seconds, so a clip is played only after that.
void StartRecording(QProcess &parec, const QString &server, const QString &raw) {
    parec.start("parec", {"--server=" + server, "-d", "probe.monitor", "--rate=44100",
                          "--channels=1", "--format=s16le", "--latency-msec=50", raw});
    ASSERT_TRUE(parec.waitForStarted(5000)) << "parec did not start";
    ASSERT_TRUE(xwdtest::WaitFor([&] { return QFileInfo(raw).size() > 0; }, 8000))
        << "the recording never started";
}

// Starts this program as the player of the fanfare on server (the test
// SoundPlayback.DISABLED_PlayerProcess, which runs only so): it plays on until
// the file stop appears, and plays the error cue once the file next appears
// (if one is named).
void StartPlayer(QProcess &player, const QString &server, const QString &stop,
                 const QString &next = {}) {
    QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
    penv.insert("PULSE_SERVER", server);
    penv.insert(kPlayVar, "WAVE_2");
    if (!next.isEmpty())
        penv.insert(kNextVar, next);
    penv.insert(kStopVar, stop);
    penv.remove("GTEST_OUTPUT");
    player.setProcessEnvironment(penv);
    player.setProcessChannelMode(QProcess::ForwardedChannels);
    player.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_also_run_disabled_tests", "--gtest_filter=SoundPlayback.DISABLED_PlayerProcess"});
    ASSERT_TRUE(player.waitForStarted(5000));
}

// The player: run as a child process by the test below, so that the sound
// service of this program meets the test's server first.
TEST(SoundPlayback, DISABLED_PlayerProcess) {
    const QString clip = qEnvironmentVariable(kPlayVar);
    if (clip.isEmpty())
        GTEST_SKIP() << "started only by SoundPlayback.ACueIsHeardOnTheSoundServer";
    SoundCues fx;
    ASSERT_TRUE(fx.Player().OutputAvailable()) << "no sound module or no audio output seen";
    if (clip == "WAVE_2")
        fx.PlaySolvedSound();
    else
        fx.PlayErrorSound();
    // One clip at a time: the error cue, asked for while the fanfare plays,
    // stops it.
    const QString next = qEnvironmentVariable(kNextVar);
    if (!next.isEmpty()) {
        ASSERT_TRUE(xwdtest::WaitFor([&] { return QFileInfo::exists(next); }, 20000));
        fx.PlayErrorSound();
    }
    // The clip plays on while events run, until the recording has heard it.
    const QString stop = qEnvironmentVariable(kStopVar);
    xwdtest::WaitFor([&] { return QFileInfo::exists(stop); }, 20000);
}

TEST(SoundPlayback, ACueIsHeardOnTheSoundServer) {
    const QString server = qEnvironmentVariable("XWD_TEST_PULSE_SERVER");
    if (server.isEmpty())
        GTEST_SKIP() << "no test sound server (scripts/test.sh starts one)";
    xwdtest::TempEnv env;
    const QString raw = env.path("probe.raw");

    QProcess parec;
    ASSERT_NO_FATAL_FAILURE(StartRecording(parec, server, raw));
    const double before = PeakLevel(raw);

    QProcess player;
    ASSERT_NO_FATAL_FAILURE(StartPlayer(player, server, env.path("stop")));
    double peak = qQNaN();
    xwdtest::WaitFor([&] { return (peak = PeakLevel(raw)) > -30.0; }, 15000);
    QFile(env.path("stop")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(player.waitForFinished(20000));
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 0);
    parec.terminate();
    parec.waitForFinished(5000);

    EXPECT_TRUE(before < -60 || qIsInf(before)) << "silence before playing: " << before;
    EXPECT_GT(peak, -30.0) << "the recording stayed silent";
}

// The fanfare is loud for 1.84 s of its 2.54; the error cue (0.17 s), asked
// for while the fanfare plays, cuts it short: the sound on the server ends
// soon after the second cue was asked for.
TEST(SoundPlayback, ASecondCueCutsTheFirstShort) {
    const QString server = qEnvironmentVariable("XWD_TEST_PULSE_SERVER");
    if (server.isEmpty())
        GTEST_SKIP() << "no test sound server (scripts/test.sh starts one)";
    xwdtest::TempEnv env;
    const QString raw = env.path("probe.raw");
    QProcess parec;
    ASSERT_NO_FATAL_FAILURE(StartRecording(parec, server, raw));

    QProcess player;
    ASSERT_NO_FATAL_FAILURE(StartPlayer(player, server, env.path("stop"), env.path("next")));
    // As soon as the fanfare is heard, the error cue is asked for.
    ASSERT_TRUE(xwdtest::WaitFor([&] { return LoudSpan(raw).first >= 0; }, 15000))
        << "the fanfare was never heard";
    const double asked = LoudSpan(raw).length; // the recording's place at that moment
    QFile(env.path("next")).open(QIODevice::WriteOnly);
    // Then the recording runs on past where the whole fanfare would end.
    EXPECT_TRUE(xwdtest::WaitFor([&] { return LoudSpan(raw).length > asked + 4.0; }, 20000));
    QFile(env.path("stop")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(player.waitForFinished(20000));
    EXPECT_EQ(player.exitCode(), 0);
    parec.terminate();
    parec.waitForFinished(5000);

    const TLoudSpan span = LoudSpan(raw);
    ASSERT_GE(span.first, 0);
    ASSERT_LT(asked, span.first + 0.8) << "the second cue came too late to tell";
    // Played to its end, the fanfare is heard until about first + 1.8 (the
    // error cue sounding with it). Cut short, the sound ends with
    // the error cue, 0.17 s after the fanfare stopped; how soon after the
    // asking the stop reaches the recording depends on the server's buffers
    // and the machine's load, so the bound comes from the fanfare's own end.
    EXPECT_LT(span.last, span.first + 1.6) << "the fanfare played on: heard from " << span.first
                                           << " s to " << span.last << " s, cue asked at " << asked;
}

} // namespace
