// Object model: lifecycle order, activation, destruction, weak references, templates and clones.

#include <gtest/gtest.h>

#include "common/probe.h"
#include "host/host.h"

using Host::GameObject;
using Host::Object;
using Host::Ref;
using TestSupport::Journal;
using TestSupport::Probe;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class ObjectModel : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine: probes write to it while the engine tears down
    Host::Engine engine;

    Probe* MakeProbe(const std::string& label, Host::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(label);
        if (parent) go->GetTransform()->SetParent(parent, false);
        auto* p = go->AddComponent<Probe>(&journal, label);
        p->recordFrames = false;
        return p;
    }
};

TEST_F(ObjectModel, HooksRunInLifecycleOrder) {
    Probe* p = MakeProbe("a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    p->recordFrames = true;
    engine.Step(kDt);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    p->recordFrames = false;
    Object::Destroy(p->GetGameObject());
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectModel, StartRunsOnceBeforeTheFirstUpdateEvenAfterReenabling) {
    Probe* p = MakeProbe("a");
    engine.Step(kDt);
    p->SetEnabled(false);
    p->SetEnabled(true);
    engine.Step(kDt);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Start"), 1);
    EXPECT_EQ(p->updates, 2);
}

TEST_F(ObjectModel, DeactivatingAParentDisablesChildrenFirstAndReactivationEnablesParentsFirst) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->GetTransform());
    MakeProbe("grandchild", child->GetTransform());
    journal.clear();

    parent->GetGameObject()->SetActive(false);
    EXPECT_EQ(journal, (Journal{"grandchild.OnDisable", "child.OnDisable", "parent.OnDisable"}));
    EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(child->GetGameObject()->ActiveSelf());

    journal.clear();
    parent->GetGameObject()->SetActive(true);
    EXPECT_EQ(journal, (Journal{"parent.OnEnable", "child.OnEnable", "grandchild.OnEnable"}));
}

TEST_F(ObjectModel, ComponentOnInactiveObjectAwakesAtFirstActivation) {
    GameObject* go = GameObject::Create("sleeper");
    go->SetActive(false);
    go->AddComponent<Probe>(&journal, "s");
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable"}));
}

TEST_F(ObjectModel, HiddenObjectsDoNotUpdate) {
    Probe* p = MakeProbe("a");
    p->GetGameObject()->SetActive(false);
    engine.StepFrames(3, kDt);
    EXPECT_EQ(p->updates, 0);
    p->GetGameObject()->SetActive(true);
    engine.Step(kDt);
    EXPECT_EQ(p->updates, 1);
}

TEST_F(ObjectModel, DestroyIsDeferredToTheEndOfTheFrame) {
    struct Killer : Host::Behaviour {
        Ref<GameObject> victim;
        bool sawVictim = false;
        void Update() override {
            Object::Destroy(victim.Get());
            sawVictim = victim.Get() != nullptr;  // still there until the frame ends
        }
    };
    GameObject* victim = GameObject::Create("victim");
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->victim = victim;
    Ref<GameObject> watch = victim;
    engine.Step(kDt);
    EXPECT_TRUE(killer->sawVictim);
    EXPECT_EQ(watch.Get(), nullptr);
}

TEST_F(ObjectModel, DestroyWithDelayWaitsGameTime) {
    GameObject* go = GameObject::Create("timed");
    Ref<GameObject> ref = go;
    engine.Step(kDt);
    // Destroy(obj, delay) is measured from the call, in game seconds.
    struct Timer : Host::Behaviour {
        void Start() override { Object::Destroy(GetGameObject(), 0.5f); }
    };
    go->AddComponent<Timer>();
    engine.StepFrames(20, kDt);
    EXPECT_TRUE(ref);
    engine.StepFrames(15, kDt);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModel, RefsToDestroyedObjectsAndComponentsReadAsAbsent) {
    GameObject* go = GameObject::Create("x");
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> goRef = go;
    Ref<Probe> probeRef = p;
    Ref<Host::Component> asBase = probeRef;
    Ref<Host::Transform> tRef = go->GetTransform();
    Object::DestroyImmediate(go);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(tRef);
    EXPECT_TRUE(goRef.WasSet());
    EXPECT_EQ(probeRef.Get(), nullptr);
}

TEST_F(ObjectModel, RefsOutliveTheirEngine) {
    Ref<GameObject> survivor;
    {
        Host::Engine inner;
        survivor = GameObject::Create("inner");
        EXPECT_TRUE(survivor);
    }
    EXPECT_FALSE(survivor);
}

TEST_F(ObjectModel, DestroyImmediateOfTheRunningComponentIsDeferred) {
    struct SelfDestruct : Host::Behaviour {
        void Update() override {
            Object::DestroyImmediate(GetGameObject());
            touched = true;  // `this` must still be valid here
        }
        bool touched = false;
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfDestruct>();
    Ref<SelfDestruct> ref = s;
    engine.Step(kDt);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModel, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("holder");
    auto* p = go->AddComponent<Probe>(&journal, "p");
    Object::Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->GetTransform(), nullptr);
    Host::LogCapture log;
    Object::Destroy(go->GetTransform());
    EXPECT_TRUE(log.Contains("Transform cannot be destroyed"));
    EXPECT_NE(go->GetTransform(), nullptr);
}

TEST_F(ObjectModel, FindByTypeAnswersInCreationOrderAndSkipsInactiveUnlessAsked) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* c = MakeProbe("c");
    b->GetGameObject()->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), a);
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(), (std::vector<Probe*>{a, c}));
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(true), (std::vector<Probe*>{a, b, c}));
    EXPECT_EQ(GameObject::Find("c"), c->GetGameObject());
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(ObjectModel, TemplatesRunNoHooksAndAreInvisibleToSearches) {
    GameObject* tpl = GameObject::CreateTemplate("tpl");
    tpl->AddComponent<Probe>(&journal, "tpl");
    engine.StepFrames(2, kDt);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), nullptr);
}

// A component that refers to parts of its own hierarchy and to something outside it.
struct Wiring : Host::Behaviour {
    Ref<GameObject> childObject;
    Ref<Probe> childProbe;
    Ref<Host::Transform> ownTransform;
    Ref<GameObject> outside;
    Host::Delegate<> clicked;
    int hits = 0;
    void Hit() { ++hits; }
};

TEST_F(ObjectModel, InstantiateRemapsInternalReferencesAndKeepsExternalOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* tpl = GameObject::CreateTemplate("Wood");
    GameObject* child = GameObject::CreateTemplate("Piece");
    child->GetTransform()->SetParent(tpl->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({1, 2, 0});
    auto* childProbe = child->AddComponent<Probe>(&journal, "piece");
    auto* wiring = tpl->AddComponent<Wiring>();
    wiring->childObject = child;
    wiring->childProbe = childProbe;
    wiring->ownTransform = tpl->GetTransform();
    wiring->outside = outside;
    wiring->clicked.Add(wiring, &Wiring::Hit);

    GameObject* copy = GameObject::Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    auto* w = copy->GetComponent<Wiring>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 1);
    GameObject* copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(w->childObject.Get(), copiedChild);
    EXPECT_EQ(w->childProbe.Get(), copiedChild->GetComponent<Probe>());
    EXPECT_EQ(w->ownTransform.Get(), copy->GetTransform());
    EXPECT_EQ(w->outside.Get(), outside);
    EXPECT_EQ(copiedChild->GetTransform()->LocalPosition(), Host::Vector3(1, 2, 0));
    EXPECT_EQ(copiedChild->Name(), "Piece");

    // The copied event list calls the copy's method, not the template's.
    w->clicked.Invoke();
    EXPECT_EQ(w->hits, 1);
    EXPECT_EQ(wiring->hits, 0);

    // The copy is a scene object: its hooks ran, the template's did not.
    EXPECT_EQ(journal, (Journal{"piece.Awake", "piece.OnEnable"}));
}

TEST_F(ObjectModel, InstantiateUnderAParentKeepsLocalPlacementAndHonoursInactiveTemplates) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    GameObject* tpl = GameObject::CreateTemplate("tpl");
    tpl->GetTransform()->SetLocalPosition({1, 0, 0});
    tpl->SetActive(false);
    tpl->AddComponent<Probe>(&journal, "t");
    GameObject* copy = GameObject::Instantiate(tpl, parent->GetTransform());
    EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_FLOAT_EQ(copy->GetTransform()->Position().x, 11.0f);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(journal.empty());
    copy->SetActive(true);
    EXPECT_EQ(journal, (Journal{"t.Awake", "t.OnEnable"}));
}

TEST_F(ObjectModel, InstantiateOfNullLogsAndAnswersNull) {
    Host::LogCapture log;
    EXPECT_EQ(GameObject::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 1);
}

TEST_F(ObjectModel, SceneLoadDestroysAllButKeptObjects) {
    int built = 0;
    engine.RegisterScene("Menu", [&] {
        ++built;
        GameObject::Create("menu-object");
    });
    GameObject* kept = GameObject::Create("kept");
    GameObject* child = GameObject::Create("kept-child");
    child->GetTransform()->SetParent(kept->GetTransform());
    Object::DontDestroyOnLoad(child);  // keeps the whole root
    Ref<GameObject> gone = GameObject::Create("gone");

    Host::SceneManager::LoadScene("Menu");
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(gone);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_NE(GameObject::Find("kept-child"), nullptr);
    EXPECT_NE(GameObject::Find("menu-object"), nullptr);
    EXPECT_EQ(Host::SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(ObjectModel, SceneLoadInsideAFrameHappensAtItsEnd) {
    engine.RegisterScene("Next", [] { GameObject::Create("next"); });
    struct Loader : Host::Behaviour {
        bool sawNew = true;
        void Update() override {
            Host::SceneManager::LoadScene("Next");
            sawNew = GameObject::Find("next") != nullptr;
        }
    };
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    Ref<Loader> ref = loader;
    engine.Step(kDt);
    EXPECT_FALSE(ref);  // destroyed with the old scene
    EXPECT_NE(GameObject::Find("next"), nullptr);
}

TEST_F(ObjectModel, UnknownSceneIsReportedAndChangesNothing) {
    GameObject::Create("stay");
    Host::LogCapture log;
    Host::SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_NE(GameObject::Find("stay"), nullptr);
}

TEST_F(ObjectModel, ApplicationEventsReachEveryComponent) {
    MakeProbe("a");
    MakeProbe("b");
    journal.clear();
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    engine.RequestQuit();
    engine.Step(kDt);
    EXPECT_EQ(journal, (Journal{"a.Pause(true)", "b.Pause(true)", "a.Pause(false)", "b.Pause(false)", "a.Start",
                                "b.Start", "a.OnApplicationQuit", "b.OnApplicationQuit"}));
}

TEST_F(ObjectModel, BadLayerIsRefused) {
    GameObject* go = GameObject::Create("x");
    Host::LogCapture log;
    go->SetLayer(40);
    EXPECT_EQ(go->Layer(), 0);
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 1);
    go->SetLayer(8);
    EXPECT_EQ(go->Layer(), 8);
}

TEST_F(ObjectModel, ComponentsAddedDuringUpdateWaitForTheNextFrame) {
    struct Spawner : Host::Behaviour {
        Probe* spawned = nullptr;
        void Update() override {
            if (!spawned) spawned = GameObject::Create("spawned")->AddComponent<Probe>();
        }
    };
    auto* s = GameObject::Create("spawner")->AddComponent<Spawner>();
    engine.Step(kDt);
    ASSERT_NE(s->spawned, nullptr);
    EXPECT_EQ(s->spawned->updates, 0);
    engine.Step(kDt);
    EXPECT_EQ(s->spawned->updates, 1);
}

}  // namespace
