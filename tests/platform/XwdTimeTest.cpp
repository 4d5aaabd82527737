#include "platform/ProgramClock.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace xwd;

namespace {

struct Shot {
    int id;
    qint64 at;
    bool operator==(const Shot &o) const { return id == o.id && at == o.at; }
};

// Timers that write down which fired when.
struct Recorder {
    std::vector<Shot> shots;
    std::vector<std::unique_ptr<ProgramTimer>> timers;

    ProgramTimer *Add(int id, int ms, bool single = true) {
        timers.push_back(std::make_unique<ProgramTimer>());
        ProgramTimer *t = timers.back().get();
        t->setSingleShot(single);
        t->setInterval(ms);
        QObject::connect(t, &ProgramTimer::timeout, [this, id] {
            shots.push_back({id, ProgramTime::NowMs()});
        });
        return t;
    }
};

TEST(ManualClock, FiresDueTimersInDeadlineOrderThenStartOrder) {
    xwdtest::ManualClock manual;
    ASSERT_TRUE(ProgramTime::IsManual());
    const qint64 t0 = ProgramTime::NowMs();
    Recorder r;
    r.Add(1, 30)->start();
    r.Add(2, 10)->start();
    r.Add(3, 30)->start();
    r.Add(4, 80)->start();
    r.Add(5, 25, false)->start();

    EXPECT_EQ(ProgramTime::NowMs(), t0) << "the manual clock stands still";
    ProgramTime::Advance(60);
    const std::vector<Shot> want = {
        {2, t0 + 10}, {5, t0 + 25}, {1, t0 + 30}, {3, t0 + 30}, {5, t0 + 50}};
    EXPECT_EQ(r.shots, want);
    EXPECT_EQ(ProgramTime::NowMs(), t0 + 60);
    EXPECT_FALSE(r.timers[0]->isActive()) << "a single shot is over once fired";
    EXPECT_TRUE(r.timers[3]->isActive());
    EXPECT_EQ(r.timers[3]->remainingTime(), 20);
    EXPECT_EQ(r.timers[4]->remainingTime(), 15);

    ProgramTimer *now = r.Add(6, 0);
    now->start();
    ProgramTime::Advance(0);
    EXPECT_EQ(r.shots.back(), (Shot{6, t0 + 60})) << "Advance(0) fires what is due";

    r.timers[3]->stop();
    r.timers[4]->stop();
    EXPECT_EQ(r.timers[3]->remainingTime(), -1);
    ProgramTime::Advance(100);
    EXPECT_EQ(r.shots.size(), want.size() + 1) << "a stopped timer fired";
}

TEST(ManualClock, HandlerThatAdvancesNeverMovesTheClockBack) {
    xwdtest::ManualClock manual;
    const qint64 t0 = ProgramTime::NowMs();
    Recorder r;
    ProgramTimer *outer = r.Add(1, 10);
    r.Add(2, 50)->start();
    QObject::connect(outer, &ProgramTimer::timeout, [] { ProgramTime::Advance(100); });
    outer->start();
    ProgramTime::Advance(30);
    // The inner advance fired timer 2 at its own deadline; the outer one ends
    // where the inner one left the clock.
    const std::vector<Shot> want = {{1, t0 + 10}, {2, t0 + 50}};
    EXPECT_EQ(r.shots, want);
    EXPECT_EQ(ProgramTime::NowMs(), t0 + 110);
}

TEST(ManualClock, RunningTimersKeepTheirRestAcrossASwitch) {
    Recorder r;
    ProgramTimer *t = r.Add(1, 60000);
    t->start();
    {
        xwdtest::ManualClock manual;
        const qint64 left = t->remainingTime();
        EXPECT_GT(left, 50000);
        EXPECT_LE(left, 60000);
        ProgramTime::Advance(left - 1);
        EXPECT_TRUE(r.shots.empty());
        ProgramTime::Advance(1);
        EXPECT_EQ(r.shots.size(), 1u);

        r.Add(2, 20)->start();
        ProgramTime::Advance(5);
    }
    // Back on the real clock, the manual timer's rest runs in real time.
    EXPECT_FALSE(ProgramTime::IsManual());
    EXPECT_TRUE(xwdtest::WaitFor([&] { return r.shots.size() == 2; }, 5000));
    EXPECT_EQ(r.shots.back().id, 2);
}

TEST(RealClock, TimersFireAndTheClockMovesForward) {
    ASSERT_FALSE(ProgramTime::IsManual());
    Recorder r;
    const qint64 t0 = ProgramTime::NowMs();
    ProgramTimer *repeating = r.Add(1, 5, false);
    repeating->setTimerType(Qt::PreciseTimer);
    repeating->start();
    EXPECT_TRUE(repeating->isActive());
    EXPECT_TRUE(xwdtest::WaitFor([&] { return r.shots.size() >= 3; }, 5000));
    repeating->stop();
    EXPECT_FALSE(repeating->isActive());
    for (size_t i = 0; i < r.shots.size(); ++i) {
        EXPECT_GE(r.shots[i].at, t0 + 5) << i;
        if (i > 0) {
            EXPECT_GE(r.shots[i].at, r.shots[i - 1].at) << i;
        }
    }
}

} // namespace
