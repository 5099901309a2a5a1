/*
 * Checks the order, timing and cancelling of delayed calls, first on a virtual clock that advance
 * moves, then on the system's in a Qt event loop. The returned handle owns its call, so a test
 * keeps it for as long as the call should stay due. The last test covers the instances that
 * RunScope keeps for each run.
 */
#include "platform/SystemScheduler.h"
#include "support/RunFixture.h"

#include <QEventLoop>

namespace kelvo {
namespace {

using testing::ElementsAre;

TEST(Scheduler, CallsRunByDueTimeAndThenInTheOrderOfScheduling)
{
    VirtualScheduler clock;
    const QDateTime start = clock.now();
    std::vector<std::pair<char, qint64>> calls;
    const auto note = [&](char name) { return [&, name] { calls.emplace_back(name, start.msecsTo(clock.now())); }; };

    const Timer late = clock.after(50ms, note('c'));
    const Timer first = clock.after(20ms, note('a'));
    const Timer second = clock.after(20ms, note('b'));
    const Timer repeating = clock.every(30ms, note('r'));
    // The end of the step counts as due: the repeating call runs at 30 and again at exactly 60.
    clock.advance(60ms);

    using Call = std::pair<char, qint64>;
    EXPECT_THAT(calls, ElementsAre(Call('a', 20), Call('b', 20), Call('r', 30), Call('c', 50), Call('r', 60)));
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(repeating.isActive());
}

TEST(Scheduler, ACallDiesWithItsHandleEvenWhileItRuns)
{
    VirtualScheduler clock;
    int stale = 0;
    int ticks = 0;
    // Dropping the handle at once cancels the call; the assignment to replaced below does the same
    // to the next one.
    std::ignore = clock.after(1ms, [&] { ++stale; });
    Timer replaced = clock.after(1ms, [&] { ++stale; });
    // On the third tick ticks is 2, so the call cancels itself and then still reads limit, which
    // its running closure must keep alive.
    replaced = clock.every(10ms, [&, limit = std::make_shared<int>(3)] {
        if (ticks + 1 == *limit)
            replaced.cancel();
        ticks += *limit / 3;
    });
    clock.advance(1s);

    EXPECT_EQ(stale, 0);
    EXPECT_EQ(ticks, 3);
}

TEST(Scheduler, TheRealOneWakesForTheEarliestCallAndNeverEarly)
{
    SystemScheduler real;
    QEventLoop loop;
    const Timer distant = real.after(1h, [] { ADD_FAILURE(); });
    Timer cancelled = real.after(1ms, [] { ADD_FAILURE(); });
    const Timer soon = real.after(20ms, [&] { loop.quit(); });
    cancelled.cancel();
    loop.exec();

    EXPECT_GE(real.elapsed(), 20ms);
}

template <char NAME>
struct Service
{
    ~Service() { *destroyed += NAME; }

    std::string* destroyed = nullptr;
};

TEST(RunScope, EachRunHasItsOwnInstancesAndDestroysTheNewestFirst)
{
    std::string destroyed;
    for (int run = 0; run < 2; ++run) {
        const RunScope scope;
        EXPECT_EQ(RunScope::find<Service<'a'>>(), nullptr);
        RunScope::instance<Service<'a'>>().destroyed = &destroyed;
        RunScope::instance<Service<'b'>>().destroyed = &destroyed;
        EXPECT_EQ(RunScope::instance<Service<'a'>>().destroyed, &destroyed);
    }
    // Each scope makes a before b and so appends "ba" when it ends.
    EXPECT_EQ(destroyed, "baba");
}

}  // namespace
}  // namespace kelvo
