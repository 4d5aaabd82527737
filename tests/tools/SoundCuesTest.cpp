// The sound cues: which clip each asks for, and the clips the program carries.
#include "tools/SoundCues.h"

#include "TestSupport.h"
#include "platform/ClipPlayer.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

struct WaveFormat {
    bool riffWave = false;
    int format = 0, channels = 0, bits = 0;
    quint32 rate = 0, dataBytes = 0;
};

// The fields of a RIFF WAVE file's "fmt " and "data" chunks.
WaveFormat ReadWaveFormat(const QByteArray &b) {
    WaveFormat w;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    w.riffWave = true;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + at + 4);
        const char *body = b.constData() + at + 8;
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
            w.format = qFromLittleEndian<quint16>(body);
            w.channels = qFromLittleEndian<quint16>(body + 2);
            w.rate = qFromLittleEndian<quint32>(body + 4);
            w.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            w.dataBytes = size;
        }
        at += 8 + size + (size & 1);
    }
    return w;
}

struct Cue {
    void (SoundCues::*play)();
    const char *clip;
    quint32 rate;
};
const Cue kCues[] = {
    {&SoundCues::PlayRevertSound, "WAVE_1", 11025},
    {&SoundCues::PlaySolvedSound, "WAVE_2", 22050},
    {&SoundCues::PlayIncorrectSound, "WAVE_3", 11025},
    {&SoundCues::PlayRevertSpeech, "WAVE_6", 11025},
    {&SoundCues::PlayErrorSound, "WAVE_7", 11025},
};

TEST(SoundFX, EachCueAsksForItsOwnClipAndReturnsAtOnce) {
    QStringList asked;
    SoundCues fx;
    fx.Player().SetObserver([&](const QString &name) { asked << name; });
    // Nothing waits: no event loop runs while the cues are asked for.
    int wakeups = 0;
    const auto watch = QObject::connect(QAbstractEventDispatcher::instance(),
                                        &QAbstractEventDispatcher::awake, [&] { ++wakeups; });
    QStringList expected;
    for (const Cue &c : kCues) {
        (fx.*c.play)();
        expected << c.clip;
    }
    // A cue while another plays cuts it short: both are asked for, nothing waits.
    fx.PlayErrorSound();
    fx.PlaySolvedSound();
    expected << "WAVE_7"
             << "WAVE_2";
    QObject::disconnect(watch);
    EXPECT_EQ(wakeups, 0);
    fx.Player().SetObserver({});
    EXPECT_EQ(asked, expected);
}

TEST(SoundFX, EveryClipIsAMono8BitPcmWaveAtItsRate) {
    for (const Cue &c : kCues) {
        SCOPED_TRACE(c.clip);
        QFile f(QStringLiteral(":/sounds/%1.wav").arg(c.clip));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const WaveFormat w = ReadWaveFormat(f.readAll());
        EXPECT_TRUE(w.riffWave);
        EXPECT_EQ(w.format, 1); // PCM
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 8);
        EXPECT_EQ(w.rate, c.rate);
        // Long enough to hear, short enough not to hold up the game.
        EXPECT_GT(w.dataBytes, c.rate / 10);
        EXPECT_LT(w.dataBytes, c.rate * 4);
    }
}

} // namespace
