// Layer names and masks.

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/physics/layer_mask.h"

using Host::LayerMask;
using Host::Layers;

namespace {

// The layer names are static and shared by the whole process, so they are reset on both sides of a
// test: before, to start from the defaults, and after, to leave no names behind.
class LayerNames : public ::testing::Test {
protected:
    void SetUp() override { Layers::Reset(); }
    void TearDown() override { Layers::Reset(); }
};

TEST_F(LayerNames, StartWithTheUsualDefaultsAndTheGameAddsItsOwn) {
    struct Case {
        const char* name;
        int layer;
    };
    Layers::SetName(8, "GameItem");
    // A name must match exactly: the missing space, the empty name and the lower-case spelling all
    // answer -1.
    for (Case c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2}, Case{"Water", 4},
                   Case{"UI", 5}, Case{"GameItem", 8}, Case{"IgnoreRaycast", -1}, Case{"", -1},
                   Case{"gameitem", -1}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        // The way back is checked only for found names, because -1 is not a layer.
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    // Layer 3 exists but has no name, while 32 and -1 lie outside 0..31. All three answer an empty
    // name.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerNames, MasksSetOneBitPerNamedLayer) {
    Layers::SetName(8, "GameItem");
    Layers::SetName(31, "Last");
    // Layer 8 gives bit 8, 1 << 8 = 256. Names are combined with or, and no names give 0.
    EXPECT_EQ(LayerMask::GetMask("GameItem"), 256);
    EXPECT_EQ(LayerMask::GetMask("Default", "Water", "UI"), 1 | 16 | 32);
    // Bit 31 is the sign bit of an int, so this mask is negative. The shift is done unsigned and
    // converted afterwards.
    EXPECT_EQ(LayerMask::GetMask(std::string("Last")), static_cast<int>(1u << 31));
    EXPECT_EQ(LayerMask::GetMask(), 0);
    LayerMask mask = LayerMask::GetMask("UI");
    EXPECT_EQ(static_cast<int>(mask), 32);
}

TEST_F(LayerNames, ReportsUnknownNamesAndBadIndices) {
    Host::LogCapture capture;
    // An unknown name is left out with a warning and the known ones still count: Water is layer 4,
    // so 1 << 4 = 16.
    EXPECT_EQ(LayerMask::GetMask("Water", "Nowhere"), 16);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Warning, "'Nowhere'"));
    // A bad index logs an error and stores nothing, so the name cannot be found afterwards.
    Layers::SetName(32, "TooFar");
    Layers::SetName(-1, "TooNear");
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 2);
    EXPECT_EQ(LayerMask::NameToLayer("TooFar"), -1);
}

TEST_F(LayerNames, RenamingAndUnnaming) {
    Layers::SetName(9, "Water");  // a second layer of the same name: the lowest one answers
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    // An empty name frees layer 4, and the lookup then goes on to layer 9.
    Layers::SetName(4, "");
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 9);
    Layers::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::LayerToName(9), "");
}

}  // namespace
