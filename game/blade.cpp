/*
 * Eases the blade towards a target and spaces its swipe sounds with a countdown that advances only
 * when MoveTo is called; the golden blade adds score when the item hit is golden wood.
 */
#include "game/blade.h"

#include <algorithm>
#include <string>

#include "game/controller.h"
#include "game/game_item.h"
#include "game/view.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/math/random.h"
#include "services/sound_manager.h"

namespace Tavrel {

void Blade::MoveTo(const Host::Vector3& pos) {
    const float dt = Host::Time::DeltaTime();
    // The countdown starts at 0, so the first move is due a sound at once.
    if (nextBladeSoundTime <= 0) {
        if (!swipeSounds.empty()) {
            const int pick = Host::Random::Range(0, static_cast<int>(swipeSounds.size()));
            OrvaneEngine::SoundManager::PlayEffect(swipeSounds[static_cast<size_t>(pick)]);
        }
        nextBladeSoundTime = Controller::IsAutoPlayMode() ? 1.0f : timeBetweenSwipes;
    } else {
        nextBladeSoundTime -= dt;
    }
    Host::Transform* t = GetTransform();
    // Speed 30 at 60 frames a second covers half the remaining gap; the cap stops a long frame
    // from overshooting.
    t->SetPosition(Host::Vector3::Lerp(t->Position(), pos, std::min(1.0f, speed * dt)));
}

void GoldenBlade::OnHitItem(GameItem* item) {
    auto* golden = dynamic_cast<GoldenWood*>(item);
    if (!golden) return;
    const int extra = 2 * golden->point;
    Controller::AddScore(extra);
    View::ShowNotification("Extra point " + std::to_string(extra), golden->GetTransform()->Position());
}

}  // namespace Tavrel
