// The cues really sound: a sound server's null sink is recorded while the
// program plays a clip. The test script starts that server and names it in
// XWD_TEST_PULSE_SERVER; without it the test is skipped.
#include "SFXUnit.h"

#include "ClipPlayer.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const char kPlayVar[] = "XWD_TEST_PLAY_CLIP";
const char kStopVar[] = "XWD_TEST_PLAY_UNTIL"; // the file whose appearance ends the player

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

// The player: run as a child process by the test below, so that the sound
// service of this program meets the test's server first.
TEST(SoundPlayback, PlayerProcess) {
    const QString clip = qEnvironmentVariable(kPlayVar);
    if (clip.isEmpty())
        GTEST_SKIP() << "started only by SoundPlayback.ACueIsHeardOnTheSoundServer";
    ASSERT_TRUE(ClipOutputAvailable()) << "no sound module or no audio output seen";
    TSoundFX fx;
    if (clip == "WAVE_2")
        fx.PlaySolvedSound();
    else
        fx.PlayErrorSound();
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
    parec.start("parec", {"--server=" + server, "-d", "probe.monitor", "--rate=44100",
                          "--channels=1", "--format=s16le", "--latency-msec=50", raw});
    ASSERT_TRUE(parec.waitForStarted(5000)) << "parec did not start";
    // An idle null sink delivers in blocks of up to two seconds: play only
    // once the recording is under way.
    ASSERT_TRUE(xwdtest::WaitFor([&] { return QFileInfo(raw).size() > 0; }, 8000))
        << "the recording never started";
    const double before = PeakLevel(raw);

    QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
    penv.insert("PULSE_SERVER", server);
    penv.insert(kPlayVar, "WAVE_2");
    penv.insert(kStopVar, env.path("stop"));
    penv.remove("GTEST_OUTPUT");
    QProcess player;
    player.setProcessEnvironment(penv);
    player.setProcessChannelMode(QProcess::ForwardedChannels);
    player.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=SoundPlayback.PlayerProcess"});
    ASSERT_TRUE(player.waitForStarted(5000));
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

} // namespace
