/*
 * Exercises the life of a Singleton component: creation on first request, adoption of one already
 * in the scene, naming, survival across scene loads, duplicates, destruction and a change of
 * engine. Small fixture classes each override one hook or name to reach a particular path. The
 * tests go through the static functions Instance(), IsMissingInScene() and DestroySingleton(),
 * then count the objects in the scene to show that nothing extra was made.
 */
#include "utils/singleton.h"

#include <gtest/gtest.h>

#include <string>

#include "common/editor_session.h"
#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/core/scene_manager.h"

namespace SingletonFixtures {

using OrvaneEngine::DesignPatterns::Singleton;

// The plain case, which also counts how often it was enabled.
class Service : public Singleton<Service> {
public:
    int enables = 0;

protected:
    void OnEnable() override {
        // The base hook is what claims the instance, so an override has to call it; Unclaimed
        // shows the state without that call.
        Singleton<Service>::OnEnable();
        ++enables;
    }
};

// Renames its object when created, as the framework façade does.
class Renaming : public Singleton<Renaming> {
protected:
    void Awake() override { GetGameObject()->SetName("<---Renamed--->"); }
};

// Asks for Instance() from its own creation hook.
class Reentrant : public Singleton<Reentrant> {
public:
    // What Instance() answered while this object was still being created.
    Reentrant* seenInAwake = nullptr;

protected:
    void Awake() override { seenInAwake = Instance(); }
};

// Forgets to call the base enable hook, so nothing claims the instance until Instance() is asked.
class Unclaimed : public Singleton<Unclaimed> {
protected:
    void OnEnable() override {}
};

// Supplies its own type name, which the object's name must then use in place of the one derived
// from the class.
class Custom : public Singleton<Custom> {
public:
    [[nodiscard]] std::string TypeName() const override { return "Fixtures.Named"; }
};

}  // namespace SingletonFixtures

using namespace SingletonFixtures;

namespace {

class SingletonTest : public testing::Test {
protected:
    Host::Engine engine_;
    TestSupport::EditorSession editor_;
};

}  // namespace

// Covers the whole default path. The second Instance() call must return the same pointer, and the
// scene search confirms that a single object exists.
TEST_F(SingletonTest, CreatedOnDemandNamedAfterTheTypeAndKeptAcrossLoads) {
    EXPECT_TRUE(Service::IsMissingInScene());
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(Service::IsMissingInScene());
    EXPECT_EQ(service->GetGameObject()->Name(), "SingletonFixtures.Service (Singleton)");
    EXPECT_TRUE(service->GetGameObject()->IsKeptAcrossLoads());
    // One enable shows that creation did not run the hook twice.
    EXPECT_EQ(service->enables, 1);
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<Service>().size(), 1u);

    EXPECT_EQ(Custom::Instance()->GetGameObject()->Name(), "Fixtures.Named (Singleton)");
}

TEST_F(SingletonTest, NotKeptAcrossLoadsWhileTheEditorPreviews) {
    // Set before the first Instance() call, because that call creates the object and decides
    // whether it is kept.
    Host::Application::SetMode(Host::ApplicationMode::EditorPreview);
    EXPECT_FALSE(Service::Instance()->GetGameObject()->IsKeptAcrossLoads());
}

TEST_F(SingletonTest, TheSuffixFollowsARenameInTheCreationHookOnce) {
    Renaming* renaming = Renaming::Instance();
    EXPECT_EQ(renaming->GetGameObject()->Name(), "<---Renamed---> (Singleton)");
    // Switching the component off and on gives the enable hook another chance to append the
    // suffix; the name must still carry it once.
    renaming->SetEnabled(false);
    renaming->SetEnabled(true);
    EXPECT_EQ(renaming->GetGameObject()->Name(), "<---Renamed---> (Singleton)");
}

// The nested request arrives before the outer Instance() has returned. It must yield the object
// under construction, neither null nor a second one.
TEST_F(SingletonTest, ACreationHookAskingForTheInstanceGetsTheNewOne) {
    Reentrant* created = Reentrant::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->seenInAwake, created);
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<Reentrant>().size(), 1u);
}

// The component sits on a child to separate two effects: the suffix goes on the child's own name,
// while the keep flag is checked on the parent.
TEST_F(SingletonTest, OnePlacedInTheSceneIsFoundAndKept) {
    Host::GameObject* placed = Host::GameObject::Create("Placed");
    Host::GameObject* child = Host::GameObject::Create("Child");
    child->GetTransform()->SetParent(placed->GetTransform());
    Service* service = child->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(child->Name(), "Child (Singleton)");
    EXPECT_TRUE(placed->IsKeptAcrossLoads());  // the root of its hierarchy
}

// Uses Unclaimed so that neither component registers on being added and the duplicate is met
// inside Instance().
TEST_F(SingletonTest, ASecondOneIsReportedAndTheFirstStays) {
    Host::GameObject* a = Host::GameObject::Create("A");
    Unclaimed* first = a->AddComponent<Unclaimed>();
    Host::GameObject::Create("B")->AddComponent<Unclaimed>();
    // Opened after both components exist, so the message has to come from the Instance() call
    // below. Both objects remain afterwards: the duplicate is reported, not removed.
    Host::LogCapture capture;
    EXPECT_EQ(Unclaimed::Instance(), first);
    // The format form: the information channel, with the text as given.
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Info, "[Singleton]- There should never be more than 1 singleton! "));
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<Unclaimed>().size(), 2u);
}

TEST_F(SingletonTest, FoundOrCreatedAgainOnceTheInstanceIsGone) {
    // A Ref rather than a raw pointer, because it can be asked after the destruction and then
    // reads null.
    const Host::Ref<Service> first = Service::Instance();
    Service::DestroySingleton();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(Service::IsMissingInScene());
    Service* second = Service::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(Host::GameObject::FindObjectOfType<Service>(), second);

    // One placed in the scene after the last was destroyed is found rather than a new one made.
    Service::DestroySingleton();
    Service* placed = Host::GameObject::Create("Placed")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), placed);
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<Service>().size(), 1u);
}

// Uses TEST instead of the fixture, since it has to end one engine before starting the next and
// the fixture would already hold one.
TEST(SingletonEngines, ANewEngineGetsItsOwnInstance) {
    TestSupport::EditorSession editor;
    // Copied as a string so that it outlives the first engine and its objects.
    std::string firstName;
    {
        Host::Engine engine;
        firstName = Service::Instance()->GetGameObject()->Name();
    }
    Host::Engine engine;
    // The instance known to the first engine must not show through in the second.
    EXPECT_TRUE(Service::IsMissingInScene());
    Service* fresh = Service::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetGameObject()->Name(), firstName);
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<Service>().size(), 1u);
}

// Destroying when none exists must not log anything.
TEST_F(SingletonTest, DestroyingWithoutAnInstanceDoesNothing) {
    Host::LogCapture capture;
    Unclaimed::DestroySingleton();
    EXPECT_TRUE(capture.Entries().empty());
}
