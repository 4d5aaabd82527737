// The cues really sound: a sound server's null sink is recorded while the
// program plays a clip. The test script starts that server and names it in
// XWD_TEST_PULSE_SERVER; without it the test is skipped.
#include "SFXUnit.h"

#include "ClipPlayer.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char kPlayVar[] = "XWD_TEST_PLAY_CLIP";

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
    QTest::qWait(clip == "WAVE_2" ? 3000 : 800); // the clip plays on while events run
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

    QProcessEnvironment penv;
    penv.insert("PULSE_SERVER", server);
    penv.insert(kPlayVar, "WAVE_2");
    ASSERT_EQ(xwdtest::RunTestInChild("SoundPlayback.PlayerProcess", penv), 0);
    QTest::qWait(500);
    parec.terminate();
    parec.waitForFinished(5000);

    EXPECT_TRUE(before < -60 || qIsInf(before)) << "silence before playing: " << before;
    const double peak = PeakLevel(raw);
    EXPECT_GT(peak, -30.0) << "the recording stayed silent";
}

} // namespace
