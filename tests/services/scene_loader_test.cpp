// SceneLoader and Scene: loading on start after a real-time delay, loading on demand, the editor's
// clamp of a negative delay.

#include "services/scene_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "services/orvane.h"
#include "services/scene.h"

using OrvaneEngine::Orvane;
using OrvaneEngine::Scene;
using OrvaneEngine::SceneLoader;

namespace {

constexpr float kDt = 0.1f;

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Orvane keeps its state in the class, not in an object, and the handler added below
        // captures this fixture, so the state is reset both before and after each test.
        Orvane::ResetClassState();
        Host::SceneManager::RegisterScene("Classic", [this] { ++built; });
        Orvane::onSceneChanged.Add([this] { ++changes; });
    }
    void TearDown() override { Orvane::ResetClassState(); }
    SceneLoader* MakeLoader(float delay, bool onStart) {
        auto* loader = Host::GameObject::Create("loader")->AddComponent<SceneLoader>();
        loader->scene = Scene{"Scenes/Classic.scene", "Classic"};
        loader->delay = delay;
        loader->loadOnStart = onStart;
        return loader;
    }

    Host::Engine engine;
    int built = 0;
    int changes = 0;
};

}  // namespace

TEST_F(SceneLoaderTest, LoadsOnStartAfterItsDelayInRealTime) {
    MakeLoader(0.5f, true);
    Host::Time::SetTimeScale(0.0f);  // the delayed load sets the time scale back to 1 and waits in real time
    // Four frames of 0.1 s give 0.4 s, still short of the 0.5 s delay. Three more make 0.7 s,
    // which passes it and leaves a frame or so for the load itself.
    engine.StepFrames(4, kDt);
    EXPECT_EQ(built, 0);
    engine.StepFrames(3, kDt);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Host::SceneManager::ActiveSceneName(), "Classic");
    EXPECT_FLOAT_EQ(Host::Time::TimeScale(), 1.0f);
}

TEST_F(SceneLoaderTest, WithoutLoadOnStartWaitsForLoad) {
    SceneLoader* loader = MakeLoader(0.0f, false);
    engine.StepFrames(5, kDt);
    EXPECT_EQ(built, 0);
    loader->Load();
    // A zero delay still goes through the engine's frames, so two are allowed before the scene
    // must be built.
    engine.StepFrames(2, kDt);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(SceneLoaderTest, EditedNegativeDelayBecomesZero) {
    SceneLoader* loader = MakeLoader(-2.0f, false);
    // Plays the part of an edit in the inspector: -2 is raised to 0, while 1.5 comes through
    // unchanged.
    Host::Engine::NotifyValidate(loader);
    EXPECT_EQ(loader->delay, 0.0f);
    loader->delay = 1.5f;
    Host::Engine::NotifyValidate(loader);
    EXPECT_EQ(loader->delay, 1.5f);
}

TEST_F(SceneLoaderTest, SceneConvertsToItsName) {
    const Scene scene{"Scenes/Menu.scene", "Menu"};
    // Binding the scene to a string reference compiles only through an implicit conversion, which
    // must give the name and not the path.
    const std::string& name = scene;
    EXPECT_EQ(name, "Menu");
    EXPECT_EQ(scene.SceneName(), "Menu");
}
