// The queue between the mixer and the device thread.

#include <gtest/gtest.h>

#include <vector>

#include "host/audio/sample_ring_internal.h"

using Host::detail::SampleRing;

namespace {

// Builds stereo frames with the right side as the negated left, so {1, 2} becomes 1, -1, 2, -2 and
// swapped or shifted channels show.
std::vector<float> Frames(std::initializer_list<float> lefts) {
    std::vector<float> out;
    for (float l : lefts) out.insert(out.end(), {l, -l});
    return out;
}

TEST(SampleRing, HandsFramesOverInOrderAndPadsShortPullsWithSilence) {
    SampleRing ring(8, 2);
    auto a = Frames({1, 2, 3});
    ring.Push(a.data(), 3);
    // Filled with 9 so that zeros found later must have been written by Pull.
    std::vector<float> out(2 * 5, 9.0f);
    EXPECT_EQ(ring.Pull(out.data(), 2), 2u);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 4), Frames({1, 2}));
    // One frame is left of the three. The return value counts real frames only, not the four of
    // padding.
    EXPECT_EQ(ring.Pull(out.data(), 5), 1u);
    EXPECT_EQ(out, Frames({3, 0, 0, 0, 0}));
    EXPECT_EQ(ring.Queued(), 0u);
}

TEST(SampleRing, DropsTheOldestFramesWhenFull) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> pushes;  // left values of each push
        std::vector<float> expected;
        size_t dropped;
    };
    const std::vector<Case> cases{
        {"wraps round", {{1, 2}, {3, 4}}, {1, 2, 3, 4}, 0},
        {"overflow", {{1, 2, 3}, {4, 5, 6}}, {3, 4, 5, 6}, 2},
        {"one push larger than the queue", {{1, 2, 3, 4, 5, 6}}, {3, 4, 5, 6}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleRing ring(4, 2);
        // The warm-up moves the head to slot 3 of 4, so even a push of two frames crosses the end.
        // These frames are pulled again and do not count as dropped.
        std::vector<float> warm = Frames({0, 0, 0});
        ring.Push(warm.data(), 3);  // move the head off slot 0
        std::vector<float> sink(2 * 3);
        ring.Pull(sink.data(), 3);
        for (const auto& lefts : c.pushes) {
            std::vector<float> frames;
            for (float l : lefts) frames.insert(frames.end(), {l, -l});
            ring.Push(frames.data(), lefts.size());
        }
        std::vector<float> out(2 * c.expected.size());
        EXPECT_EQ(ring.Pull(out.data(), c.expected.size()), c.expected.size());
        std::vector<float> want;
        for (float l : c.expected) want.insert(want.end(), {l, -l});
        EXPECT_EQ(out, want);
        // Six frames into four slots lose the two oldest, whether they come in one push or two.
        EXPECT_EQ(ring.Dropped(), c.dropped);
    }
}

}  // namespace
