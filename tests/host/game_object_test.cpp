// Object model: lifecycle order, activation, destruction, weak references, templates and clones.

#include <gtest/gtest.h>

#include <map>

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

    // The parent is set before the component is added, so Awake and OnEnable already see the final
    // hierarchy. Clearing recordFrames comes after those two hooks have run; it keeps the
    // per-frame Update and LateUpdate entries out of the journal, while Start is still recorded.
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
    // Outside a Step the destruction takes effect at once, so both hooks are in the journal
    // without another frame. Inside a frame it would wait for the frame's end.
    Object::Destroy(p->GetGameObject());
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectModel, StartRunsOnceBeforeTheFirstUpdateEvenAfterReenabling) {
    Probe* p = MakeProbe("a");
    engine.Step(kDt);
    // The component is switched off and on between two frames. It misses no Update, so the count
    // reaches 2, and it must not be queued for Start a second time.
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
    // ActiveSelf is the object's own flag and is untouched by the parent; ActiveInHierarchy also
    // depends on the ancestors. The child comes back with its parent because its own flag stayed
    // true.
    EXPECT_TRUE(child->GetGameObject()->ActiveSelf());

    journal.clear();
    parent->GetGameObject()->SetActive(true);
    EXPECT_EQ(journal, (Journal{"parent.OnEnable", "child.OnEnable", "grandchild.OnEnable"}));
}

TEST_F(ObjectModel, ComponentOnInactiveObjectAwakesAtFirstActivation) {
    GameObject* go = GameObject::Create("sleeper");
    // Switched off before the component is added; on an active object AddComponent would run Awake
    // and OnEnable right away.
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
    // The three frames passed while hidden are not made up later: after activation one Step gives
    // one update, not four.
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
    // The raw pointer cannot tell whether the object still exists after the frame, so a separate
    // Ref is kept to observe it.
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
    // Start runs in the first of these frames and sets the 0.5 s delay. 20 frames are about 0.33
    // s, so the object is still there; 15 more make 35 frames or about 0.58 s, which is past the
    // delay.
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
    // A Ref to a derived type converts to a Ref to its base, and the converted one must notice the
    // destruction as well.
    Ref<Host::Component> asBase = probeRef;
    Ref<Host::Transform> tRef = go->GetTransform();
    Object::DestroyImmediate(go);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(tRef);
    // WasSet stays true after the target is gone, although the reference itself now tests as
    // false.
    EXPECT_TRUE(goRef.WasSet());
    EXPECT_EQ(probeRef.Get(), nullptr);
}

TEST_F(ObjectModel, RefsOutliveTheirEngine) {
    Ref<GameObject> survivor;
    {
        // Create puts the object into this inner engine, not the fixture's, so it dies at the
        // closing brace. The Ref must then answer false without needing the engine that owned its
        // target.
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
    // After the Step `s` points to a destroyed component, so the outcome is read through the Ref
    // and not through `touched`.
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
    // The transform is the one component that an object may not lose: the request is logged and
    // ignored, and the object keeps it.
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
    // The argument true includes inactive objects, and b then takes its place by creation order,
    // between a and c. Find by name has no such argument here and does not see b.
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(true), (std::vector<Probe*>{a, b, c}));
    EXPECT_EQ(GameObject::Find("c"), c->GetGameObject());
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(ObjectModel, TemplatesRunNoHooksAndAreInvisibleToSearches) {
    GameObject* tpl = GameObject::CreateTemplate("tpl");
    tpl->AddComponent<Probe>(&journal, "tpl");
    engine.StepFrames(2, kDt);
    EXPECT_TRUE(journal.empty());
    // Even a search that includes inactive objects must not return a template's component.
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), nullptr);
}

// A component that refers to parts of its own hierarchy and to something outside it.
struct Wiring : Host::Behaviour {
    Ref<GameObject> childObject;
    Ref<Probe> childProbe;
    Ref<Host::Transform> ownTransform;
    Ref<GameObject> outside;
    // A delegate entry bound to a component is also a reference into the hierarchy, so cloning has
    // to redirect it like the Refs above.
    Host::Delegate<> clicked;
    int hits = 0;
    void Hit() { ++hits; }
};

TEST_F(ObjectModel, InstantiateRemapsInternalReferencesAndKeepsExternalOnes) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* tpl = GameObject::CreateTemplate("Wood");
    GameObject* child = GameObject::CreateTemplate("Piece");
    // The child is made as a template too, then hung under the other template, so the pair forms
    // one tree for Instantiate to copy.
    child->GetTransform()->SetParent(tpl->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({1, 2, 0});
    auto* childProbe = child->AddComponent<Probe>(&journal, "piece");
    auto* wiring = tpl->AddComponent<Wiring>();
    wiring->childObject = child;
    wiring->childProbe = childProbe;
    wiring->ownTransform = tpl->GetTransform();
    wiring->outside = outside;
    // The entry targets the template's own component. If it were copied unchanged, invoking the
    // copy's list would raise hits on the template.
    wiring->clicked.Add(wiring, &Wiring::Hit);

    GameObject* copy = GameObject::Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    auto* w = copy->GetComponent<Wiring>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 1);
    // The copied child is reached through the copy's transform, independently of the Refs under
    // test, so that the comparisons below do not rely on the remapping they check.
    GameObject* copiedChild = copy->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(w->childObject.Get(), copiedChild);
    EXPECT_EQ(w->childProbe.Get(), copiedChild->GetComponent<Probe>());
    EXPECT_EQ(w->ownTransform.Get(), copy->GetTransform());
    // `outside` does not belong to the template's tree, so the copy shares the very same object.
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
    // The copy takes over this flag. It therefore starts inactive and its hooks wait for
    // SetActive(true), although the parent is active.
    tpl->SetActive(false);
    tpl->AddComponent<Probe>(&journal, "t");
    GameObject* copy = GameObject::Instantiate(tpl, parent->GetTransform());
    EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
    // The local x of 1 is kept under a parent at x = 10, which gives a world x of 11.
    EXPECT_FLOAT_EQ(copy->GetTransform()->Position().x, 11.0f);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(journal.empty());
    copy->SetActive(true);
    EXPECT_EQ(journal, (Journal{"t.Awake", "t.OnEnable"}));
}

TEST_F(ObjectModel, InstantiateOfNullLogsAndAnswersNull) {
    Host::LogCapture log;
    // A null template yields a null result and exactly one logged error, so a caller has to check
    // what it gets back.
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

    // Called outside a frame, the load is complete on return: the old objects are gone and the
    // builder has run once, with no Step in between.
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
    // Update only requests the load. At the end of this frame the old scene's objects are
    // destroyed, the loader included, and the builder creates "next".
    engine.Step(kDt);
    EXPECT_FALSE(ref);  // destroyed with the old scene
    EXPECT_NE(GameObject::Find("next"), nullptr);
}

TEST_F(ObjectModel, UnknownSceneIsReportedAndChangesNothing) {
    GameObject::Create("stay");
    Host::LogCapture log;
    Host::SceneManager::LoadScene("Nowhere");
    // The message names the missing scene, and the current objects survive, so an unknown name
    // must be detected before anything is destroyed.
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_NE(GameObject::Find("stay"), nullptr);
}

TEST_F(ObjectModel, ApplicationEventsReachEveryComponent) {
    MakeProbe("a");
    MakeProbe("b");
    journal.clear();
    // Pause hooks run immediately and in creation order, even on components that have not started.
    // The quit request is different: its hooks appear after the Start hooks of the following Step.
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    engine.RequestQuit();
    engine.Step(kDt);
    EXPECT_EQ(journal, (Journal{"a.Pause(true)", "b.Pause(true)", "a.Pause(false)", "b.Pause(false)",
                                "a.Start", "b.Start", "a.OnApplicationQuit", "b.OnApplicationQuit"}));
}

TEST_F(ObjectModel, BadLayerIsRefused) {
    GameObject* go = GameObject::Create("x");
    Host::LogCapture log;
    go->SetLayer(40);
    // A refused layer leaves the old value, here the initial 0, and logs one error. The later call
    // with 8 shows that valid values still go through.
    EXPECT_EQ(go->Layer(), 0);
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 1);
    go->SetLayer(8);
    EXPECT_EQ(go->Layer(), 8);
}

TEST_F(ObjectModel, ComponentsAddedDuringUpdateWaitForTheNextFrame) {
    struct Spawner : Host::Behaviour {
        Probe* spawned = nullptr;
        void Update() override {
            // The guard limits this to one spawn; without it each frame would replace the pointer
            // with a fresh probe whose count is 0.
            if (!spawned) spawned = GameObject::Create("spawned")->AddComponent<Probe>();
        }
    };
    auto* s = GameObject::Create("spawner")->AddComponent<Spawner>();
    engine.Step(kDt);
    ASSERT_NE(s->spawned, nullptr);
    // Created in the middle of the first Step's updates, the probe gets none in that frame; its
    // first comes with the second Step.
    EXPECT_EQ(s->spawned->updates, 0);
    engine.Step(kDt);
    EXPECT_EQ(s->spawned->updates, 1);
}

// --- Hooks a class does not override are not called; the ones it has, inherited or not, are.
// Trees whose components override no activation hook are walked without snapshots, so each case below
// mixes plain parts with one hook that changes the tree in the middle of the walk.

struct Plain : Host::Behaviour {
    int value = 0;
};

// A subclass of a class with hooks: every hook of Probe still runs.
struct ProbeSubclass : Probe {
    using Probe::Probe;
};

// Hooks overridden with other access than the base's, and through a class template.
struct PublicEnable : Host::Behaviour {
    explicit PublicEnable(Journal* j) : journal(j) {}
    Journal* journal;
    void OnEnable() override { journal->push_back("public.OnEnable"); }
};
struct PrivateStart : Host::Behaviour {
    explicit PrivateStart(Journal* j) : journal(j) {}
    Journal* journal;

    int updates = 0;

private:
    // Access is checked where a function is named, not where it is overridden, so a call through
    // the base reaches a private override. Any detection of overridden hooks must not depend on
    // being able to name it.
    void Start() override { journal->push_back("private.Start"); }
    void Update() override { ++updates; }
};
template <class Derived>
struct DisableNotifier : Host::Behaviour {
    explicit DisableNotifier(Journal* j) : journal(j) {}
    Journal* journal;

protected:
    // The override sits in the template and not in the final class. The cast is valid because
    // Notified passes itself as Derived; label belongs to that derived part, so the hook needs a
    // complete object.
    void OnDisable() override { journal->push_back(static_cast<Derived*>(this)->label + ".OnDisable"); }
};
struct Notified : DisableNotifier<Notified> {
    using DisableNotifier::DisableNotifier;
    std::string label = "notified";
};

TEST_F(ObjectModel, OverriddenHooksRunWhateverTheirAccessOrWhereTheyAreDeclared) {
    GameObject* go = GameObject::Create("mixed");
    go->AddComponent<Plain>();
    go->AddComponent<ProbeSubclass>(&journal, "sub")->recordFrames = false;
    go->AddComponent<PublicEnable>(&journal);
    auto* privateHooks = go->AddComponent<PrivateStart>(&journal);
    go->AddComponent<Notified>(&journal);
    go->AddComponent<Plain>();
    engine.Step(kDt);
    // Awake and OnEnable ran as each component was added; the Start entries came with the Step, in
    // component order. The two Plain parts leave no trace.
    EXPECT_EQ(journal,
              (Journal{"sub.Awake", "sub.OnEnable", "public.OnEnable", "sub.Start", "private.Start"}));

    journal.clear();
    go->SetActive(false);
    go->SetActive(true);
    engine.Step(kDt);
    EXPECT_EQ(journal, (Journal{"notified.OnDisable", "sub.OnDisable", "sub.OnEnable", "public.OnEnable"}))
        << "disabled in reverse, enabled in order, Start not again";
    // One update for each of the two Steps; switching the object off and on between them adds
    // none.
    EXPECT_EQ(privateHooks->updates, 2);
}

TEST_F(ObjectModel, PlainComponentsFollowTheirObjectThroughActivation) {
    GameObject* parent = GameObject::Create("parent");
    auto* outer = parent->AddComponent<Plain>();
    GameObject* child = GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* inner = child->AddComponent<Plain>();
    // The part's own enabled flag is separate from the object's activity, so reactivating the
    // parent must not turn this one on.
    inner->SetEnabled(false);
    parent->SetActive(false);
    EXPECT_FALSE(outer->IsActiveAndEnabled());
    parent->SetActive(true);
    EXPECT_TRUE(outer->IsActiveAndEnabled());
    EXPECT_FALSE(inner->IsActiveAndEnabled());
    inner->SetEnabled(true);
    EXPECT_TRUE(inner->IsActiveAndEnabled());

    // Added to an inactive object, then activated: awake from then on, so enabling works directly.
    GameObject* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    auto* late = sleeper->AddComponent<Plain>();
    sleeper->SetActive(true);
    late->SetEnabled(false);
    late->SetEnabled(true);
    EXPECT_TRUE(late->IsActiveAndEnabled());
    // This object is active by now, so the new probe awakes and enables at once, without another
    // activation.
    sleeper->AddComponent<Probe>(&journal, "joiner");
    EXPECT_EQ(journal, (Journal{"joiner.Awake", "joiner.OnEnable"}));
}

// OnEnable adds one component with hooks and one without, the first time only.
struct Adder : Probe {
    // The journal goes to Probe and is also kept here, because OnEnable passes it on to the probe
    // it adds.
    Adder(Journal* j, std::string label) : Probe(j, std::move(label)), journal(j) {}
    Journal* journal;
    bool added = false;

protected:
    void OnEnable() override {
        // The base hook runs first so that "adder.OnEnable" is recorded before the hooks of the
        // new components.
        Probe::OnEnable();
        if (added) return;
        // Set before the components are added, so a nested or later OnEnable cannot add a second
        // pair.
        added = true;
        GetGameObject()->AddComponent<Plain>();
        GetGameObject()->AddComponent<Probe>(journal, "added")->recordFrames = false;
    }
};

TEST_F(ObjectModel, AComponentAddedByOnEnableRunsItsOwnHooksOnce) {
    GameObject* go = GameObject::Create("host");
    go->SetActive(false);
    auto* adder = go->AddComponent<Adder>(&journal, "adder");
    adder->recordFrames = false;
    go->AddComponent<Plain>();
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"adder.Awake", "adder.OnEnable", "added.Awake", "added.OnEnable"}));
    // The transform, the adder, the Plain from the test, and the Plain and the Probe from the hook
    // make five. The activation walk must not enable the last two again, as AddComponent has
    // already done so.
    EXPECT_EQ(go->Components().size(), 5u);
    engine.Step(kDt);
    journal.clear();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"added.OnDisable", "adder.OnDisable", "adder.OnEnable", "added.OnEnable"}));
}

// A hook that changes the tree under the walk: deactivates, activates or destroys a named object.
struct TreeChanger : Host::Behaviour {
    enum class Action { Deactivate, Activate, Destroy };
    explicit TreeChanger(Journal* j) : journal(j) {}
    Journal* journal;
    // Act does nothing but record the hook while this is null, so a test can build its tree first
    // and arm the changer last.
    Ref<GameObject> target;
    Action action = Action::Deactivate;
    bool onDisable = false;  // act from OnDisable instead of OnEnable

protected:
    void OnEnable() override { Act("OnEnable", !onDisable); }
    void OnDisable() override { Act("OnDisable", onDisable); }

private:
    // Each hook is recorded even if it does not act, which lets the journal show nested calls.
    // `now` tells whether this is the hook chosen by onDisable.
    void Act(const char* hook, bool now) {
        journal->push_back(std::string(hook) + " of " + GetGameObject()->Name());
        GameObject* go = target.Get();
        if (!now || !go) return;
        // Cleared before acting, because the action can call back into this same component:
        // deactivating its object from OnEnable runs its OnDisable before SetActive returns.
        target = nullptr;  // once
        if (action == Action::Deactivate) go->SetActive(false);
        if (action == Action::Activate) go->SetActive(true);
        if (action == Action::Destroy) Object::DestroyImmediate(go);
    }
};

TEST_F(ObjectModel, AHookThatDeactivatesTheObjectBeingActivatedEndsThatActivation) {
    // root (plain) > middle (the changer, then a probe) > leaf (plain); the changer deactivates the
    // object whose activation reached it: the root of the tree, or its own object.
    for (const bool ownObject : {false, true}) {
        SCOPED_TRACE(ownObject ? "own object" : "root");
        GameObject* root = GameObject::Create("root");
        root->SetActive(false);
        root->AddComponent<Plain>();
        GameObject* middle = GameObject::Create("middle");
        middle->SetActive(false);
        middle->GetTransform()->SetParent(root->GetTransform(), false);
        auto* changer = middle->AddComponent<TreeChanger>(&journal);
        middle->AddComponent<Probe>(&journal, "probe")->recordFrames = false;
        GameObject* leaf = GameObject::Create("leaf");
        leaf->GetTransform()->SetParent(middle->GetTransform(), false);
        auto* leafPart = leaf->AddComponent<Plain>();
        // The object that is not the target is switched on first. Middle is then held inactive by
        // exactly one flag, the target's, and the SetActive(true) on the target below is what
        // starts its activation.
        GameObject* target = ownObject ? middle : root;
        (ownObject ? root : middle)->SetActive(true);
        journal.clear();

        changer->target = target;
        target->SetActive(true);
        // The changer's OnEnable deactivates the target, so its own OnDisable runs nested inside.
        // Back in the outer walk, the probe must be passed over: it gets no Awake and no OnEnable.
        EXPECT_EQ(journal, (Journal{"OnEnable of middle", "OnDisable of middle"}))
            << "the probe after the changer never saw the object active";
        EXPECT_FALSE(target->ActiveSelf());
        EXPECT_FALSE(middle->ActiveInHierarchy());
        EXPECT_FALSE(leaf->ActiveInHierarchy());
        // The leaf's own flag is on, yet its part must not stay enabled under an inactive
        // ancestor, wherever the walk was cut short.
        EXPECT_FALSE(leafPart->IsActiveAndEnabled());
        Object::DestroyImmediate(root);
    }
}

TEST_F(ObjectModel, HooksThatChangeObjectsLaterInTheWalkAreSafe) {
    // root (plain) > changer, victim (plain). Activation walks root, changer, victim; deactivation
    // walks victim, changer, root, so a case acting on disable puts the victim first among siblings.
    using Action = TreeChanger::Action;
    // victimStartsInactive describes the victim's own flag before the walk, and the last two
    // fields the state expected after it. victimActive is read only if the victim is still alive.
    struct Case {
        const char* name;
        Action action;
        bool onDisable;
        bool victimStartsInactive;
        bool victimAlive;
        bool victimActive;
    };
    const Case cases[] = {
        {"destroy on enable", Action::Destroy, false, false, false, false},
        {"deactivate on enable", Action::Deactivate, false, false, true, false},
        {"activate on enable", Action::Activate, false, true, true, true},
        {"destroy on disable", Action::Destroy, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("root");
        root->SetActive(false);
        root->AddComponent<Plain>();
        GameObject* holder = GameObject::Create("changer");
        GameObject* victim = GameObject::Create("victim");
        // Siblings are ordered by when they are attached. For a disable case the order is victim,
        // changer; walked in reverse, the changer comes first and the victim is still ahead.
        if (c.onDisable) victim->GetTransform()->SetParent(root->GetTransform(), false);
        holder->GetTransform()->SetParent(root->GetTransform(), false);
        if (!c.onDisable) victim->GetTransform()->SetParent(root->GetTransform(), false);
        auto* part = victim->AddComponent<Plain>();
        auto* changer = holder->AddComponent<TreeChanger>(&journal);
        changer->action = c.action;
        changer->onDisable = c.onDisable;
        // With the victim off, activating the root alone would not enable its part; the changer's
        // call has to, whether the walk gets to the victim before or after.
        if (c.victimStartsInactive) victim->SetActive(false);
        Ref<GameObject> victimRef = victim;
        // A disable case needs a tree that is active. This activation runs the changer's OnEnable,
        // which only records since no target is set, and the entry is cleared below.
        if (c.onDisable) root->SetActive(true);
        journal.clear();

        changer->target = victim;
        root->SetActive(!c.onDisable);
        EXPECT_EQ(journal, (Journal{c.onDisable ? "OnDisable of changer" : "OnEnable of changer"}));
        // An ASSERT, since the lines below use the raw pointers `victim` and `part`, which are
        // valid only if the object survived.
        ASSERT_EQ(static_cast<bool>(victimRef), c.victimAlive);
        if (c.victimAlive) {
            EXPECT_EQ(victim->ActiveInHierarchy(), c.victimActive);
            EXPECT_EQ(part->IsActiveAndEnabled(), c.victimActive);
        }
        Object::DestroyImmediate(root);
    }
}

// A probe that destroys another component of its object from its OnEnable or OnDisable, once.
struct Remover : Probe {
    // In the initializer the inner onDisable is the parameter, which hides the member of the same
    // name.
    Remover(Journal* j, std::string label, bool onDisable)
        : Probe(j, std::move(label)), onDisable(onDisable) {}
    Ref<Host::Component> victim;
    bool onDisable;

protected:
    void OnEnable() override {
        // The base hook records "r.OnEnable" first, so entries caused by the removal follow it in
        // the journal.
        Probe::OnEnable();
        if (!onDisable) Remove();
    }
    void OnDisable() override {
        Probe::OnDisable();
        if (onDisable) Remove();
    }

private:
    void Remove() {
        if (Host::Component* c = victim.Get()) {
            // Cleared before the destruction, so hooks that it triggers, or a later pass through
            // this one, cannot repeat it.
            victim = nullptr;
            Object::DestroyImmediate(c);
        }
    }
};

TEST_F(ObjectModel, AHookThatDestroysAComponentOfItsObjectLeavesEveryOtherHookToRunOnce) {
    // Components p (plain), a, b, r and c, in this order after the transform; r destroys one of them.
    struct Case {
        const char* name;
        bool onDisable;
        const char* victim;
        Journal expected;
    };
    // An enabled victim gets OnDisable and OnDestroy on the spot, and no second OnDisable when the
    // walk goes on. If it is already disabled, only OnDestroy is left. If it was never awake, as c
    // in the third case, neither is recorded.
    const Case cases[] = {
        {"on enable, one already enabled",
         false,
         "a",
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "r.Awake", "r.OnEnable", "a.OnDisable",
          "a.OnDestroy", "c.Awake", "c.OnEnable"}},
        {"on enable, a plain one enabled before any hook ran",
         false,
         "p",
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "r.Awake", "r.OnEnable", "c.Awake",
          "c.OnEnable"}},
        {"on enable, one not reached yet",
         false,
         "c",
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "r.Awake", "r.OnEnable"}},
        // Disabling goes c, r, b, a, p.
        {"on disable, one not reached yet",
         true,
         "a",
         {"c.OnDisable", "r.OnDisable", "a.OnDisable", "a.OnDestroy", "b.OnDisable"}},
        {"on disable, a plain one not reached yet",
         true,
         "p",
         {"c.OnDisable", "r.OnDisable", "b.OnDisable", "a.OnDisable"}},
        {"on disable, one already disabled",
         true,
         "c",
         {"c.OnDisable", "r.OnDisable", "c.OnDestroy", "b.OnDisable", "a.OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("holder");
        // The object starts in the state opposite to the one under test. In a disable case it is
        // active, so adding the parts runs their hooks at once, and the journal is cleared
        // afterwards.
        go->SetActive(c.onDisable);
        std::map<std::string, Host::Component*> parts;
        parts["p"] = go->AddComponent<Plain>();
        for (const char* label : {"a", "b"}) parts[label] = go->AddComponent<Probe>(&journal, label);
        auto* remover = go->AddComponent<Remover>(&journal, "r", c.onDisable);
        parts["c"] = go->AddComponent<Probe>(&journal, "c");
        // p is left out because it is a Plain; the cast down to Probe is valid just for the three
        // labels created as probes above.
        for (const char* label : {"a", "b", "c"}) static_cast<Probe*>(parts[label])->recordFrames = false;
        remover->victim = parts[c.victim];
        // Two cases destroy p, so its raw pointer in `parts` may be stale after the walk; this Ref
        // can still be asked.
        Ref<Host::Component> plain = parts["p"];
        if (c.onDisable) journal.clear();

        go->SetActive(!c.onDisable);
        EXPECT_EQ(journal, c.expected);
        // The transform and p, a, b, r, c are six components, and one has been destroyed.
        EXPECT_EQ(go->Components().size(), 5u);
        // The `&&` keeps a destroyed p from being dereferenced. It is expected to be active when
        // it was not the victim and the object ends up active, that is, in the first and third
        // cases.
        EXPECT_EQ(plain && plain->IsActiveAndEnabled(), std::string(c.victim) != "p" && !c.onDisable);
        Object::DestroyImmediate(go);
        // Destroying the holder records the teardown hooks of its remaining probes, which must not
        // leak into the next case.
        journal.clear();
    }
}

TEST_F(ObjectModel, AHookThatReactivatesTheObjectBeingDeactivatedLeavesItWhole) {
    GameObject* go = GameObject::Create("holder");
    go->AddComponent<Probe>(&journal, "a")->recordFrames = false;
    auto* changer = go->AddComponent<TreeChanger>(&journal);
    changer->action = TreeChanger::Action::Activate;
    changer->onDisable = true;
    go->AddComponent<Probe>(&journal, "b")->recordFrames = false;
    journal.clear();

    changer->target = go;
    go->SetActive(false);
    // Disabling goes b, changer, a. The changer's OnDisable reactivates the object, which enables
    // the changer and b again; a was still enabled, so it gets no hook. The interrupted walk must
    // then stop, or it would disable a on an active object.
    EXPECT_EQ(journal, (Journal{"b.OnDisable", "OnDisable of holder", "OnEnable of holder", "b.OnEnable"}))
        << "a was never disabled";
    EXPECT_TRUE(go->ActiveInHierarchy());
    journal.clear();
    // The changer's target was cleared when it acted, so this time the walk runs through to a.
    go->SetActive(false);
    EXPECT_EQ(journal, (Journal{"b.OnDisable", "OnDisable of holder", "a.OnDisable"}));
}

// A routine whose locals act when it is stopped: stopping it on deactivation is game code running in
// the middle of the walk, even on a behaviour with no hooks at all.
struct DestroysOnUnwind {
    Ref<GameObject> victim;
    // Runs when the routine's frame is destroyed. A victim that was never set or is already gone
    // reads as null, and then nothing happens.
    ~DestroysOnUnwind() {
        if (GameObject* go = victim.Get()) Object::DestroyImmediate(go);
    }
};
Host::Routine HoldsUntilStopped(Ref<GameObject> victim) {
    // The guard is a local of the coroutine, so it lives in the coroutine's frame until that is
    // destroyed. The Ref is taken by value, so the frame owns its copy and does not depend on the
    // caller's.
    DestroysOnUnwind guard{std::move(victim)};
    // The loop never ends by itself; the guard is released only when the routine is stopped while
    // suspended here.
    for (;;) co_await Host::NextFrame();
}

TEST_F(ObjectModel, ARoutineStoppedByDeactivationMayDestroyWhatTheWalkHasNotReachedYet) {
    // Deactivated children first, in reverse: runner, then victim, then root.
    GameObject* root = GameObject::Create("root");
    GameObject* victim = GameObject::Create("victim");
    victim->GetTransform()->SetParent(root->GetTransform(), false);
    victim->AddComponent<Plain>();
    GameObject* runnerObject = GameObject::Create("runner");
    runnerObject->GetTransform()->SetParent(root->GetTransform(), false);
    auto* runner = runnerObject->AddComponent<Plain>();
    Ref<GameObject> victimRef = victim;
    // No Step follows, so the guard exists at deactivation only because StartRoutine runs the body
    // up to its first co_await.
    runner->StartRoutine(HoldsUntilStopped(victim));
    root->SetActive(false);
    // Stopping the routine destroyed the victim between two steps of the walk. The walk must
    // notice this and still finish with the root, without touching the lost sibling.
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
    EXPECT_FALSE(runnerObject->ActiveInHierarchy());
}

}  // namespace
