#pragma once
// Items thrown into the play field: wood, golden wood and bombs.
//
// An item is a pooled object made from a template. The controller takes it from the pool and calls
// Launch; the item then flies by itself under GRAVITY (no physics simulation: its 2D collider on the
// layer "GameItem" only serves the controller's point query), is hit at most once per flight
// (DOHitAction), and when it drops to height -1 reports the fall and goes back to its pool.
//
//   Launch(velocity, speed, xStart) -> Update each frame -> [DOHitAction once] -> OnFallDown -> pool

#include <memory>

#include "host/audio/audio_clip.h"
#include "host/core/component.h"
#include "host/core/game_object.h"
#include "host/math/color.h"
#include "host/render/sprite_renderer.h"

namespace Tavrel {

enum class ItemTypes : int32_t { Wood = 0, Bomb = 1, Special = 2 };

class GameItem : public Host::Behaviour {
public:
    static constexpr float GRAVITY = 2.0f;  // world units per second squared

    [[nodiscard]] virtual ItemTypes ItemType() const = 0;
    // Vertical speed `velocity` (units/s, up), horizontal `speed` (signed), starting at (xStart, 0).
    virtual void Launch(float velocity, float speed, float xStart);
    // Hides the picture, shows the hit effect, plays the hit sound and runs OnHit; once per flight.
    virtual void DOHitAction();

    [[nodiscard]] bool IsTouched() const noexcept { return isTouched_; }
    [[nodiscard]] bool IsFallingDown() const noexcept { return currentFrameYPos < lastFrameYpos; }
    // An item at or past the top of its arc gets a small push up and half its drift.
    void SlowDown();

    [[nodiscard]] float VerticalVelocity() const noexcept { return verticalVelocity; }
    [[nodiscard]] float Speed() const noexcept { return speed; }

    // Template settings.
    Host::Ref<Host::SpriteRenderer> spriteRenderer;  // found on the object at the first launch when unset
    Host::Ref<Host::GameObject> particle;            // hit effect, shown on hit; may be absent
    // The item's 2D collider: off from the hit to the next launch. A touched item is skipped by the
    // controller anyway, and a collider that is off costs the physics world nothing while it flies.
    Host::Ref<Host::Behaviour> collider;
    std::shared_ptr<Host::AudioClip> onHitSound;

protected:
    virtual void OnLaunch() {}
    virtual void OnFallDown() {}
    virtual void OnHit() {}
    void Update() override;
    void SetIsTouched(bool touched) noexcept { isTouched_ = touched; }

    float verticalVelocity = 0;
    float speed = 0;

private:
    float lastFrameYpos = 0;
    float currentFrameYPos = 0;
    bool isTouched_ = false;
};

class Wood : public GameItem {
public:
    [[nodiscard]] ItemTypes ItemType() const override { return ItemTypes::Wood; }

    Host::Ref<Host::GameObject> slicedWood;  // the cut-in-two picture shown after a hit
    int point = 1;                           // points for slicing it

protected:
    void OnLaunch() override;
    void OnHit() override;
    void OnFallDown() override;
};

// Counts as wood everywhere (combos, fragments, lost lives); shows a bonus notification when sliced.
class GoldenWood : public Wood {
public:
    // "F0E9B5FF", parsed once on first use.
    [[nodiscard]] static Host::Color textColor();

protected:
    void OnHit() override;
};

// Slicing one ends the run.
class Bomb : public GameItem {
public:
    [[nodiscard]] ItemTypes ItemType() const override { return ItemTypes::Bomb; }

protected:
    void OnLaunch() override;
    void OnHit() override;
};

}  // namespace Tavrel
