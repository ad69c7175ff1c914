// InterpolationManager and its per-type pools.

#include "tween/interpolation_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/engine.h"
#include "tween/tween_test_host.h"

using namespace OrvaneEngine::Interpolations;

namespace {

using FloatPool = InterpolationManager::InterpolationPool<float>;

// Takes a tween with fixed ends and an empty setter, for tests that look at pool bookkeeping and
// not at values. The caller's pointer is what keeps the tween in use.
InterpolationPtr<float> PopFloat(InterpolationManager& manager) {
    return manager.Pop<float>(0.0f, 1.0f, 1.0f, {});
}

}  // namespace

// Follows the two lists of a pool: All holds the tweens it created and Availables the ones free to
// hand out. The first pop creates five and hands out one, leaving four.
TEST(InterpolationManager, FirstPopMakesAPoolOfFiveThatGrowsOneAtATime) {
    InterpolationManager manager;
    EXPECT_EQ(manager.PoolOf<float>(), nullptr);

    std::vector<InterpolationPtr<float>> alive;
    alive.push_back(PopFloat(manager));
    const FloatPool* pool = manager.PoolOf<float>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->All().size(), 5u);
    EXPECT_EQ(pool->Availables().size(), 4u);

    for (int i = 0; i < 4; ++i) alive.push_back(PopFloat(manager));
    EXPECT_EQ(pool->All().size(), 5u);
    EXPECT_TRUE(pool->Availables().empty());

    // With nothing available, the pool makes a single tween and hands it straight out. All grows
    // from 5 to 6 and Availables stays empty.
    alive.push_back(PopFloat(manager));
    EXPECT_EQ(pool->All().size(), 6u);
    EXPECT_TRUE(pool->Availables().empty());
    EXPECT_EQ(pool->All().back(), alive.back());

    EXPECT_EQ(manager.PoolOf<Host::Vector2>(), nullptr) << "each value type has its own pool";
}

TEST(InterpolationManager, PopResetsTheTweenWithTheGivenEnds) {
    InterpolationManager manager;
    int received = 0;
    auto tween = manager.Pop<int>(3, 9, 2.5f, [&](int v) { received = v; });
    EXPECT_EQ(tween->StartValue(), 3);
    EXPECT_EQ(tween->EndValue(), 9);
    EXPECT_EQ(tween->Duration(), 2.5f);
    ASSERT_TRUE(tween->GetSetter());
    // Calls the stored setter directly, without running the tween, to show that Pop attached the
    // callback it was given.
    tween->GetSetter()(4);
    EXPECT_EQ(received, 4);
}

TEST(InterpolationManager, StackHandsOutTheMostRecentlyReturnedFirst) {
    InterpolationManager manager;
    auto a = PopFloat(manager);
    auto b = PopFloat(manager);
    auto c = PopFloat(manager);
    // a goes back before c, so c lies on top and comes out first. b was never returned, so the
    // third pop has to give one of the unused tweens.
    manager.Push(*a);
    manager.Push(*c);
    EXPECT_EQ(PopFloat(manager), c);
    EXPECT_EQ(PopFloat(manager), a);
    EXPECT_NE(PopFloat(manager), b);
}

// A second push of a tween that is already available must change nothing. Otherwise the next two
// pops would return the same object, and two owners would overwrite each other's ends and
// callbacks.
TEST(InterpolationManager, AnInterpolationIsAvailableOnceHoweverOftenItIsPushed) {
    InterpolationManager manager;
    auto a = PopFloat(manager);
    manager.Push(*a);
    manager.Push(*a);
    const FloatPool* pool = manager.PoolOf<float>();
    EXPECT_EQ(std::count(pool->Availables().begin(), pool->Availables().end(), a), 1);
    auto first = PopFloat(manager);
    auto second = PopFloat(manager);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a) << "two callers must not share one tween";
}

TEST(InterpolationManager, ClearForgetsThePoolButHandedOutTweensCanComeBack) {
    InterpolationManager manager;
    auto kept = PopFloat(manager);
    auto vector = manager.Pop<Host::Vector3>({}, {}, 1.0f, {});
    manager.Clear();
    // Clear empties the lists but keeps the pool object, so PoolOf still finds it and a tween
    // handed out earlier has somewhere to return to.
    const FloatPool* pool = manager.PoolOf<float>();
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->All().empty());
    EXPECT_TRUE(pool->Availables().empty());
    EXPECT_TRUE(manager.PoolOf<Host::Vector3>()->All().empty());

    manager.Push(*kept);
    EXPECT_EQ(pool->Availables().size(), 1u);
    EXPECT_TRUE(pool->All().empty()) << "not re-added to the creation list";
    EXPECT_EQ(PopFloat(manager), kept);
    // The empty pool grows again one at a time.
    PopFloat(manager);
    // Popping kept used up the one available tween, so this pop had to create another, and that
    // one is the sole entry in All.
    EXPECT_EQ(pool->All().size(), 1u);
}

// A pool of thousands spreads over slabs that grow up to huge-page size: every tween must still get a
// cache-line-aligned block of its own, and the ones handed out must outlive the pool that made them.
TEST(InterpolationManager, ThousandsOfTweensGetAlignedBlocksOfTheirOwnAndOutliveThePool) {
    constexpr int kCount = 20000;  // past the first slabs, into several 2 MiB ones
    auto manager = std::make_unique<InterpolationManager>();
    std::vector<InterpolationPtr<float>> alive;
    for (int i = 0; i < kCount; ++i) alive.push_back(PopFloat(*manager));
    std::vector<std::uintptr_t> addresses;
    for (const auto& tween : alive) addresses.push_back(reinterpret_cast<std::uintptr_t>(tween.get()));
    EXPECT_EQ(std::count_if(addresses.begin(), addresses.end(), [](std::uintptr_t a) { return a % 64 != 0; }),
              0);
    std::sort(addresses.begin(), addresses.end());
    int overlaps = 0;
    // After sorting, neighbours must lie at least one object size apart. A smaller gap, or 0 for a
    // duplicate address, counts as an overlap.
    for (size_t i = 1; i < addresses.size(); ++i)
        overlaps += addresses[i] - addresses[i - 1] < sizeof(Interpolation<float>);
    EXPECT_EQ(overlaps, 0);

    // Destroys the pool while the tweens are still held. Writing to each of them and reading it
    // back would show memory released too early.
    manager.reset();
    double sum = 0.0;
    for (int i = 0; i < kCount; ++i) alive[static_cast<size_t>(i)]->SetNewEnd(static_cast<float>(i));
    for (const auto& tween : alive) sum += tween->EndValue();
    // The sum of 0 to 19999 is 199990000. Exact equality holds because float stores whole numbers
    // of this size without rounding.
    EXPECT_EQ(sum, static_cast<double>(kCount) * (kCount - 1) / 2);
}

TEST(InterpolationManager, ResetMakesEveryCreatedTweenAvailableInCreationOrder) {
    InterpolationManager manager;
    std::vector<InterpolationPtr<float>> out;
    for (int i = 0; i < 7; ++i) out.push_back(PopFloat(manager));
    // One tween is already back before the reset, so a reset that merely appended the created
    // tweens would end with 8 entries instead of 7.
    manager.Push(*out[2]);
    manager.Reset();
    const FloatPool* pool = manager.PoolOf<float>();
    ASSERT_EQ(pool->Availables().size(), 7u);
    EXPECT_EQ(pool->Availables(), pool->All());
    // Availables is taken from the back, so after a reset the last tween created is the first
    // handed out.
    EXPECT_EQ(PopFloat(manager), pool->All().back());

    // A tween handed out before the reset and terminated after it is not stacked twice.
    manager.Push(*pool->All().front());
    EXPECT_EQ(std::count(pool->Availables().begin(), pool->Availables().end(), pool->All().front()), 1);
}

TEST(InterpolationManager, PushWithoutAPoolOfThatTypeDoesNothing) {
    InterpolationManager manager;
    // Created directly rather than popped, so no Color pool exists. Push must neither create one
    // nor fail.
    auto loose = Interpolation<Host::Color>::Create({}, {}, 1.0f, {});
    manager.Push(*loose);
    EXPECT_EQ(manager.PoolOf<Host::Color>(), nullptr);
}

TEST(InterpolationManager, TerminatedTweensReturnToTheHostsPoolUnlessCached) {
    Host::Engine engine;
    TweenTest::TweenTestHost host;
    auto pooled = host.To<float>(0.0f, 1.0f, 0.25f, {});
    auto cached = host.To<float>(0.0f, 1.0f, 0.25f, {});
    // A cached tween belongs to its caller and must not return to the pool on termination, or
    // another user could be given it while the caller still holds it.
    cached->SetCached();
    pooled->Start();
    cached->Start();
    engine.StepFrames(5, 0.25f);
    ASSERT_TRUE(pooled->IsTerminated());
    ASSERT_TRUE(cached->IsTerminated());
    // The returned tween lies on top of the stack, ready for the next pop, while the cached one
    // must not appear anywhere in the list.
    const auto& availables = host.manager.PoolOf<float>()->Availables();
    EXPECT_EQ(availables.back(), pooled);
    EXPECT_EQ(std::count(availables.begin(), availables.end(), cached), 0);
}
