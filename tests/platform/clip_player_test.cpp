// Playing clips: requests are observed, and nothing breaks where nothing can play.
#include "ClipPlayer.h"

#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(ClipPlayer, EveryRequestIsObservedAndReturnsAtOnce) {
    QStringList asked;
    SetClipObserver([&](const QString &name) { asked << name; });
    QElapsedTimer t;
    t.start();
    // This program carries no clips, and the test run may have no sound
    // device: neither is an error.
    PlayClip("WAVE_7");
    PlayClip("WAVE_2");
    PlayClip("NO_SUCH_CLIP");
    PlayClip("WAVE_7");
    EXPECT_LT(t.elapsed(), 1000);
    SetClipObserver({});
    PlayClip("WAVE_1");
    EXPECT_EQ(asked, (QStringList{"WAVE_7", "WAVE_2", "NO_SUCH_CLIP", "WAVE_7"}));
}

} // namespace
