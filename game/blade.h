#pragma once
// The blade: the slicing object that follows the pointer while it slices, with its trail and swipe
// sounds. The controller makes one per play scene from the blade template.
//
//   blade->MoveTo(point);        // every slicing frame: a swipe sound now and then, half-way there
//   blade->OnHitItem(item);      // after each item's hit action; a golden blade pays extra

#include <memory>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/core/component.h"
#include "host/math/vector3.h"

namespace Tavrel {

class GameItem;

class Blade : public Host::Behaviour {
public:
    virtual void OnHitItem(GameItem* item) { (void)item; }
    void MoveTo(const Host::Vector3& pos);

    // Template settings.
    float timeBetweenSwipes = 0.4f;  // seconds between two swipe sounds
    float speed = 30;                // follow factor per second
    std::vector<std::shared_ptr<Host::AudioClip>> swipeSounds;

private:
    float nextBladeSoundTime = 0;
};

// Slicing golden wood with it adds twice the wood's points (three times in all).
class GoldenBlade : public Blade {
public:
    void OnHitItem(GameItem* item) override;
};

}  // namespace Tavrel
