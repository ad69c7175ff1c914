// Storms: a run plays by itself (items flying, the blade, combo notifications, panel sequences, the
// controller's routines) while a seeded storm destroys and deactivates random objects at random
// moments of the frame: from Update and LateUpdate hooks, from tween callbacks and from a routine.
// Victims are the flying items, their parents (the pool containers), the blade and notification
// instances. Under the sanitizer build this is the use-after-free check; the test itself checks that
// no tween callback runs for an object already gone and that the pools are consistent afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/game_item.h"
#include "game/game_session.h"
#include "game/view.h"
#include "host/core/routine.h"
#include "host/math/random.h"
#include "services/pool_manager.h"
#include "tween/shortcuts/transform_extensions.h"

namespace {

using OrvaneEngine::ResourceManagement::PoolManager;
using TestSupport::GameSession;

struct Storm {
    Host::Rng rng;
    int strikes = 0;
    int deadCallbacks = 0;  // tween callbacks that ran for a destroyed object
    std::vector<Host::Ref<Host::GameObject>> hidden;

    explicit Storm(std::uint64_t seed) : rng(seed) {}

    std::vector<Host::GameObject*> Victims() {
        std::vector<Host::GameObject*> out;
        for (Tavrel::GameItem* item : Host::GameObject::FindObjectsOfType<Tavrel::GameItem>()) {
            out.push_back(item->GetGameObject());
            if (Host::Transform* parent = item->GetTransform()->Parent(); parent && rng.Value() < 0.05f)
                out.push_back(parent->GetGameObject());
        }
        if (Tavrel::Controller* c = Tavrel::Controller::Current())
            if (Tavrel::Blade* blade = c->GetBlade()) out.push_back(blade->GetGameObject());
        for (auto* n : Host::GameObject::FindObjectsOfType<Tavrel::Notification>())
            out.push_back(n->GetGameObject());
        return out;
    }

    Host::GameObject* Pick() {
        std::vector<Host::GameObject*> victims = Victims();
        if (victims.empty()) return nullptr;
        return victims[static_cast<std::size_t>(rng.Range(0, static_cast<int>(victims.size())))];
    }

    // One blow: most often nothing, else destroy, hide, show again, tween or notify.
    void Strike(int depth = 0) {
        const float roll = rng.Value();
        if (roll < 0.6f) return;
        ++strikes;
        Host::GameObject* victim = Pick();
        if (roll < 0.68f) {
            if (victim)
                rng.Value() < 0.5f ? Host::Object::Destroy(victim) : Host::Object::DestroyImmediate(victim);
        } else if (roll < 0.78f) {
            if (victim) {
                victim->SetActive(false);
                hidden.emplace_back(victim);
            }
        } else if (roll < 0.86f) {
            if (!hidden.empty()) {
                const auto at = static_cast<std::ptrdiff_t>(rng.Range(0, static_cast<int>(hidden.size())));
                if (Host::GameObject* go = hidden[static_cast<std::size_t>(at)].Get()) go->SetActive(true);
                hidden.erase(hidden.begin() + at);
            }
        } else if (roll < 0.95f) {
            if (victim && depth < 2) Tween(victim, depth);
        } else {
            (void)Tavrel::View::ShowNotification("STORM", {rng.Range(-1.5f, 1.5f), rng.Range(-2.f, 2.f), 0});
        }
    }

    // A short move of the victim bound to it; its callbacks strike again (also at the victim itself).
    void Tween(Host::GameObject* victim, int depth) {
        using namespace OrvaneEngine::Extensions;
        Host::Ref<Host::GameObject> ref(victim);
        auto check = [this, ref, depth](OrvaneEngine::Interpolations::Interpolable&) {
            if (!ref.Get()) ++deadCallbacks;
            Strike(depth + 1);
        };
        DOMove(victim->GetTransform(), victim->GetTransform()->Position() + Host::Vector3{0.1f, 0.1f, 0},
               rng.Range(0.05f, 0.5f))
            ->SetGameObject(victim)
            .OnUpdate(check)
            .OnComplete(check)
            .Start();
    }
};

// Strikes from the frame's hooks and from a routine of its own.
class StormHook : public Host::Behaviour {
public:
    Storm* storm = nullptr;
    void Start() override { StartRoutine(Gusts()); }
    void Update() override { storm->Strike(); }
    void LateUpdate() override { storm->Strike(); }

private:
    Host::Routine Gusts() {
        for (;;) {
            co_await Host::WaitForSeconds(storm->rng.Range(0.0f, 0.3f));
            storm->Strike();
        }
    }
};

// Every pool after a reset: no instance twice, every live one inactive and available, and a pop
// hands out a live, active instance.
void ExpectPoolsConsistent() {
    PoolManager::ResetAllPools();
    const PoolManager* manager = Host::GameObject::FindObjectOfType<PoolManager>(true);
    ASSERT_NE(manager, nullptr);
    for (const auto& [tag, pool] : manager->Poolers()) {
        ASSERT_NE(pool, nullptr) << tag;
        std::set<const Host::GameObject*> seen;
        for (const Host::Ref<Host::GameObject>& ref : pool->AllGameObjects()) {
            const Host::GameObject* go = ref.Get();
            if (!go) continue;  // destroyed by the storm
            EXPECT_TRUE(seen.insert(go).second) << tag << ": an instance listed twice";
            EXPECT_FALSE(go->ActiveSelf()) << tag;
            EXPECT_TRUE(pool->IsAvailable(go)) << tag;
        }
        EXPECT_LE(pool->AvailableCount(), pool->CreatedCount()) << tag;
        if (Host::GameObject* prefab = pool->Prefab()) {
            Host::GameObject* popped = PoolManager::Pop(prefab);
            ASSERT_NE(popped, nullptr) << tag;
            EXPECT_TRUE(popped->ActiveInHierarchy() || popped->ActiveSelf()) << tag;
            PoolManager::Push(popped);
        }
    }
}

TEST(Storm, DestroyingAndHidingAtRandomMomentsBreaksNothing) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Tavrel::SetAutoPlay(true);
        GameSession game(nullptr, seed);
        Tavrel::SetAutoPlay(true);
        game.Load(Tavrel::Scenes::kClassic);
        Storm storm(seed);
        Host::GameObject* hookObject = Host::GameObject::Create("Storm");
        hookObject->AddComponent<StormHook>()->storm = &storm;
        game.Step(10000);
        Host::Object::DestroyImmediate(hookObject);
        game.Step(2);
        EXPECT_GT(storm.strikes, 1000);
        EXPECT_EQ(storm.deadCallbacks, 0);
        ExpectPoolsConsistent();
        // The game still plays: a fresh run after the storm launches items again.
        game.Load(Tavrel::Scenes::kClassic);
        EXPECT_TRUE(game.StepUntil([] { return Tavrel::CurrentRun().itemsLaunched > 3; }, 60 * 30));
        Tavrel::SetAutoPlay(false);
    }
}

}  // namespace
