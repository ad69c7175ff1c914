/*
 * Moves a thrown item along its arc and turns a hit or a missed fall into calls on the controller.
 * Launch resets what the previous flight left behind, since objects come back from a pool; Update
 * integrates the motion and ends the flight. The base class drives the flight and the hit, while
 * subclasses supply sound, score and end of run through OnLaunch, OnHit and OnFallDown.
 */
#include "game/game_item.h"

#include <string>

#include "game/controller.h"
#include "game/item_physics.h"
#include "game/r.h"
#include "game/view.h"
#include "host/audio/audio_source.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "services/orvane.h"
#include "services/pool_manager_extension.h"
#include "services/sound_manager.h"

namespace Tavrel {

using OrvaneEngine::SoundManager;
namespace R = OrvaneEngine::ResourceManagement::R;

// ---------------------------------------------------------------------------------------------
// GameItem
// ---------------------------------------------------------------------------------------------

void GameItem::Launch(float velocity, float speedX, float xStart) {
    verticalVelocity = velocity;
    speed = speedX;
    GetTransform()->SetPosition({xStart, 0, 0});
    if (!spriteRenderer) spriteRenderer = GetComponent<Host::SpriteRenderer>();
    if (!collider) collider = Host::Ref<Host::Behaviour>(detail::ColliderOf(GetGameObject()));
    if (collider) collider->SetEnabled(true);
    OnLaunch();
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    if (particle) particle->SetActive(false);
    isTouched_ = false;
    // Equal heights keep the item from counting as falling before it has moved.
    lastFrameYpos = currentFrameYPos = GetTransform()->Position().y;
}

void GameItem::Update() {
    const float dt = Host::Time::DeltaTime();
    // Velocity changes before position, so each step uses the new speed. A launch at 2 units/s
    // peaks after about 1 s, near height 1.
    verticalVelocity -= GRAVITY * dt;
    Host::Transform* t = GetTransform();
    Host::Vector3 position = t->Position();
    currentFrameYPos = position.y;
    position += Host::Vector3{speed, verticalVelocity, 0} * dt;
    t->SetPosition(position);
    // Both heights were taken before their frame's move, so the descent shows one frame late.
    // Golden wood passes too, as it inherits ItemType; bombs never become targets.
    if (Controller::IsAutoPlayMode() && lastFrameYpos > currentFrameYPos && ItemType() == ItemTypes::Wood)
        Controller::TargetItem(this);
    if (position.y <= -1) {
        // Runs before pooling, while the item still holds this flight's touched state.
        OnFallDown();
        OrvaneEngine::Extensions::ToPool(GetGameObject());
        // Launch sets both heights afresh; nothing below applies to a pooled item.
        return;
    }
    lastFrameYpos = currentFrameYPos;
}

void GameItem::SlowDown() {
    // A fall at -1.2 or a slow rise at 0.3 becomes 0.5, about 0.06 units more height; a rise at 3
    // keeps its speed and drift.
    if (verticalVelocity <= 0.5f) {
        verticalVelocity = 0.5f;
        speed *= 0.5f;
    }
}

void GameItem::DOHitAction() {
    if (isTouched_) return;
    SlowDown();
    if (onHitSound) Host::AudioSource::PlayClipAtPoint(onHitSound, GetTransform()->Position());
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (particle) particle->SetActive(true);
    OnHit();
    isTouched_ = true;
    if (collider) collider->SetEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Wood
// ---------------------------------------------------------------------------------------------

void Wood::OnLaunch() {
    SoundManager::PlayEffect(R::audioclip::LaunchWood(), GetTransform()->Position());
    if (slicedWood) slicedWood->SetActive(false);
}

void Wood::OnHit() {
    Controller::AddScore(point);
    if (slicedWood) slicedWood->SetActive(true);
}

void Wood::OnFallDown() {
    // Only uncut wood is reported; sliced wood falls silently.
    if (!IsTouched()) {
        if (auto clip = R::audioclip::Falldown()) Host::AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
        Controller::OnItemFalldown(this);
    }
    if (particle) particle->SetActive(false);
}

Host::Color GoldenWood::textColor() {
    static const Host::Color color = OrvaneEngine::Orvane::HexToColor("F0E9B5FF");
    return color;
}

void GoldenWood::OnHit() {
    // The base call scores the points and shows the halves; the notice repeats the same value.
    Wood::OnHit();
    View::ShowNotification("GOLDEN WOOD\n+" + std::to_string(point), GetTransform()->Position(), textColor());
}

// ---------------------------------------------------------------------------------------------
// Bomb
// ---------------------------------------------------------------------------------------------

void Bomb::OnLaunch() {
    SoundManager::PlayEffect(R::audioclip::LaunchBomb(), GetTransform()->Position());
}

void Bomb::OnHit() {
    Controller::InvokeGameEndEvent();
}

}  // namespace Tavrel
