// Pooling: instance naming, stack order, growth, reset, push rules, scene change.

#include <gtest/gtest.h>

#include "host/host.h"
#include "services/orvane.h"
#include "services/pool_manager.h"
#include "services/pool_manager_extension.h"

using Host::GameObject;
using OrvaneEngine::ResourceManagement::PoolManager;
namespace Ext = OrvaneEngine::Extensions;

namespace {

// Gives the tests a recognisable value on a pooled instance: a new Marker holds 0 and the
// template's holds 7, so reading 7 shows that the component data came from the template.
struct Marker : Host::Behaviour {
    int value = 0;
};

// GoogleTest builds a new fixture for each test, so each test gets its own engine and its own
// "Wood" template. The pool manager is reached through static calls, and a pool comes into being
// on the first Pop or Push of its tag.
class Pooling : public ::testing::Test {
protected:
    Host::Engine engine;
    GameObject* wood = nullptr;

    void SetUp() override {
        wood = GameObject::CreateTemplate("Wood");
        wood->AddComponent<Marker>()->value = 7;
    }
    // Lists the names from the bottom of the stack to the top, so front() is the instance handed
    // out last and back() is the one the next Pop returns. A pool for the tag must already exist.
    // Destroyed entries are listed as "<gone>" instead of being dereferenced.
    static std::vector<std::string> AvailableNames(const std::string& tag) {
        std::vector<std::string> names;
        for (auto& ref : PoolManager::Instance()->Poolers().at(tag)->availableGameObjects)
            names.push_back(ref ? ref->Name() : "<gone>");
        return names;
    }
};

// The first Pop fills the pool with Wood_[1] to Wood_[10] and hands out the last one made.
// CreatedCount stays at 10 because it includes the instance in use, while nine inactive ones
// remain on the stack.
TEST_F(Pooling, FirstPopMakesTenInstancesAndAnswersTheTopOfTheStack) {
    GameObject* first = PoolManager::Pop(wood);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Wood_[10]");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetComponent<Marker>()->value, 7);
    EXPECT_EQ(first->GetTransform()->Parent()->GetGameObject()->Name(), "Wood Pool");
    auto* pool = PoolManager::Instance()->Poolers().at("Wood").get();
    EXPECT_EQ(pool->CreatedCount(), 10);
    EXPECT_EQ(AvailableNames("Wood").front(), "Wood_[1]");
    for (auto& ref : pool->availableGameObjects) EXPECT_FALSE(ref->ActiveSelf());
}

// Ten pops use up the first batch. The eleventh adds a single instance that continues the
// numbering, not another batch of ten.
TEST_F(Pooling, ThePoolGrowsByOneWhenEmpty) {
    for (int i = 0; i < 10; ++i) PoolManager::Pop(wood);
    GameObject* eleventh = PoolManager::Pop(wood);
    EXPECT_EQ(eleventh->Name(), "Wood_[11]");
    EXPECT_EQ(PoolManager::Instance()->Poolers().at("Wood")->CreatedCount(), 11);
}

// The extra Pop takes Wood_[9], leaving Wood_[8] on top. Getting `a` back afterwards therefore
// shows that Push puts an instance on top of the stack.
TEST_F(Pooling, APushedInstanceIsTheNextOneOut) {
    GameObject* a = PoolManager::Pop(wood);
    PoolManager::Pop(wood);
    PoolManager::Push(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(PoolManager::Pop(wood), a);
}

TEST_F(Pooling, PushingTwiceLeavesOneCopyOnTheStack) {
    GameObject* a = PoolManager::Pop(wood);
    PoolManager::Push(a);
    PoolManager::Push(a);
    auto names = AvailableNames("Wood");
    EXPECT_EQ(std::count(names.begin(), names.end(), a->Name()), 1);
    // Two pops in a row must give different objects; a duplicate entry would hand the same
    // instance to two callers.
    GameObject* x = PoolManager::Pop(wood);
    GameObject* y = PoolManager::Pop(wood);
    EXPECT_NE(x, y);
}

// The reset already puts `a` back among the available ones, so the later Push must add nothing:
// nine waiting plus `a` makes 10 entries, not 11.
TEST_F(Pooling, ALateReturnAfterAResetDoesNotDuplicate) {
    GameObject* a = PoolManager::Pop(wood);
    PoolManager::ResetAllPools();
    PoolManager::Push(a);  // the game returns it after the run already reset everything
    auto names = AvailableNames("Wood");
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(std::count(names.begin(), names.end(), a->Name()), 1);
}

// Twelve pops take the first ten and then grow the pool twice. The instances leave in the order 10
// down to 1, then 11 and 12, yet after the reset the stack runs from Wood_[1] at the bottom to
// Wood_[12] on top.
TEST_F(Pooling, ResetMakesEverythingAvailableWithTheLastCreatedOnTop) {
    std::vector<GameObject*> out;
    for (int i = 0; i < 12; ++i) out.push_back(PoolManager::Pop(wood));
    PoolManager::ResetAllPools();
    for (GameObject* go : out) EXPECT_FALSE(go->ActiveSelf());
    auto names = AvailableNames("Wood");
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.back(), "Wood_[12]");
    EXPECT_EQ(names.front(), "Wood_[1]");
}

TEST_F(Pooling, PopPlacesTheInstanceBeforeItIsActivated) {
    // Records the position at the moment of activation. If Pop activated the instance first and
    // moved it afterwards, atEnable would not hold (3, 4, 0), even though the final position would
    // look right.
    struct SeesPosition : Host::Behaviour {
        Host::Vector3 atEnable;
        void OnEnable() override { atEnable = GetTransform()->Position(); }
    };
    GameObject* tpl = GameObject::CreateTemplate("Bomb");
    tpl->AddComponent<SeesPosition>();
    GameObject* bomb = PoolManager::Pop(tpl, {3, 4, 0}, Host::Quaternion::Euler(0, 0, 30), Host::Space::World);
    EXPECT_EQ(bomb->GetComponent<SeesPosition>()->atEnable, Host::Vector3(3, 4, 0));
    EXPECT_NEAR(bomb->GetTransform()->EulerAngles().z, 30.0f, 1e-3f);
}

// Rock was made outside the pool, so Push builds a pool with Rock as the model. Ten copies are
// created and Rock itself goes on top, giving 11 available but a CreatedCount of 10, which leaves
// out the pushed object.
TEST_F(Pooling, PushOfAnUnknownObjectMakesAPoolFromIt) {
    GameObject* rock = GameObject::Create("Rock");
    PoolManager::Push(rock);
    EXPECT_FALSE(rock->ActiveSelf());
    auto* pool = PoolManager::Instance()->Poolers().at("Rock").get();
    EXPECT_EQ(pool->CreatedCount(), 10);
    EXPECT_EQ(pool->AvailableCount(), 11);
    EXPECT_EQ(PoolManager::Pop(rock), rock);  // the pushed one is on top
}

// Only a closing "_[number]" is cut off, so the underscore inside Golden_Wood survives. A name
// without the full suffix, such as "odd]", is its own tag.
TEST_F(Pooling, TagsComeFromInstanceNames) {
    EXPECT_EQ(PoolManager::TagOf("Golden_Wood_[4]"), "Golden_Wood");
    EXPECT_EQ(PoolManager::TagOf("Wood_[10]"), "Wood");
    EXPECT_EQ(PoolManager::TagOf("Rock"), "Rock");
    EXPECT_EQ(PoolManager::TagOf("odd]"), "odd]");
}

TEST_F(Pooling, PopByTagUsesAnExistingPoolAndReportsAMissingOne) {
    Host::Application::SetMode(Host::ApplicationMode::EditorPlaying);  // the framework logger speaks
    PoolManager::Pop(wood);
    EXPECT_NE(PoolManager::Pop(std::string("Wood")), nullptr);
    // Capturing starts after the successful pops, so the two errors counted below come from the
    // Pop and the ResetPoolWithTag for "Nope".
    Host::LogCapture log;
    EXPECT_EQ(PoolManager::Pop(std::string("Nope")), nullptr);
    PoolManager::ResetPoolWithTag("Nope");
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("There is no pool for the GameObject Nope "));
    // EXPECT failures do not leave the test, so this line is still reached and EditorPlaying does
    // not stay set.
    Host::Application::SetMode(Host::ApplicationMode::Player);
}

TEST_F(Pooling, ASceneChangeClearsEveryPoolButKeepsThemRegistered) {
    GameObject* a = PoolManager::Pop(wood);
    // The Ref turns false once its object is destroyed, which makes it possible to check `a` after
    // the scene change without touching a dead pointer.
    Host::Ref<GameObject> ref = a;
    OrvaneEngine::Orvane::onSceneChanged.Invoke();
    EXPECT_FALSE(ref);
    auto* pool = PoolManager::Instance()->Poolers().at("Wood").get();
    EXPECT_EQ(pool->CreatedCount(), 0);
    GameObject* b = PoolManager::Pop(wood);
    // The emptied pool is still registered, so Pop grows it by one instead of filling it with ten;
    // that is why the name is Wood_[1] and not Wood_[10].
    EXPECT_EQ(b->Name(), "Wood_[1]");  // a fresh instance, numbered from the start
}

// Wood_[10] is destroyed while it waits on top of the stack. Pop has to pass over the dead entry
// and answer Wood_[9], not null.
TEST_F(Pooling, InstancesDestroyedBehindThePoolsBackAreSkipped) {
    GameObject* a = PoolManager::Pop(wood);
    PoolManager::Push(a);
    Host::Object::DestroyImmediate(a);
    GameObject* b = PoolManager::Pop(wood);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name(), "Wood_[9]");  // the next one down the stack
}

TEST_F(Pooling, ExtensionsReportNullArgumentsAndForwardTheRest) {
    Host::LogCapture log;
    // The casts pick the overload, since a bare nullptr would fit all three; each overload reports
    // its own type in the message.
    Ext::ToPool(static_cast<GameObject*>(nullptr));
    Ext::ToPool(static_cast<Host::Transform*>(nullptr));
    Ext::ToPool(static_cast<Host::Component*>(nullptr));
    EXPECT_TRUE(log.Contains("null GameObject cannot be pushed to the pool manager"));
    EXPECT_TRUE(log.Contains("null Transform cannot be pushed to the pool manager"));
    EXPECT_TRUE(log.Contains("null Component cannot be pushed to the pool manager"));

    Marker* m = Ext::FromPool<Marker>(wood);
    ASSERT_NE(m, nullptr);
    // Handing back a component returns the whole game object that carries it, so the object ends
    // up inactive.
    Ext::ToPool(m);
    EXPECT_FALSE(m->GetGameObject()->ActiveSelf());
}

}  // namespace
