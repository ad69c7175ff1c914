#pragma once
// ParticleSystem: a burst of small sprites thrown out from its object, the hit effects of the game.
//
// Activating the object (or enabling the component) plays the burst when PlayOnAwake() is set (the
// default): Count() particles start at the object's position with random directions (in the xy
// plane, through Host::Random, so a seeded run repeats exactly) at StartSpeed() units per second,
// fall with GravityModifier() x 9.81 units/s², and fade out over StartLifetime() seconds of game
// time. Particles stay where they were thrown when the object moves. Deactivating the object
// removes them. With Loop() a new burst follows each time the last one has died.
//
//   auto* fx = go->AddComponent<Host::ParticleSystem>();
//   fx->SetStartColor(Host::Color::Yellow()).SetCount(20);

#include <memory>
#include <vector>

#include "host/math/color.h"
#include "host/math/vector3.h"
#include "host/render/renderer.h"

namespace Host {

class Sprite;

class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;

    // Starts a new burst (the particles of a running one go on).
    void Play();
    // Stops emitting; with `clear` the living particles go too.
    void Stop(bool clear = true);
    void Clear() noexcept { particles_.clear(); }
    // Emits `count` more particles now.
    void Emit(int count);
    // True from Play until the last particle of the burst has died (or Stop).
    [[nodiscard]] bool IsPlaying() const noexcept { return playing_; }
    [[nodiscard]] int ParticleCount() const noexcept { return static_cast<int>(particles_.size()); }

    // Settings; each setter returns the system for chaining:
    //   fx->SetCount(12).SetStartSpeed(3).SetStartLifetime(0.5f);
    [[nodiscard]] Host::Color StartColor() const noexcept { return startColor_; }
    ParticleSystem& SetStartColor(Host::Color color) noexcept {
        startColor_ = color;
        return *this;
    }
    [[nodiscard]] int Count() const noexcept { return count_; }
    ParticleSystem& SetCount(int count) noexcept {
        count_ = count < 0 ? 0 : count;
        return *this;
    }
    [[nodiscard]] float StartLifetime() const noexcept { return lifetime_; }
    ParticleSystem& SetStartLifetime(float seconds) noexcept {
        lifetime_ = seconds;
        return *this;
    }
    [[nodiscard]] float StartSpeed() const noexcept { return speed_; }
    ParticleSystem& SetStartSpeed(float unitsPerSecond) noexcept {
        speed_ = unitsPerSecond;
        return *this;
    }
    // Edge of one particle in world units (default 0.2).
    [[nodiscard]] float StartSize() const noexcept { return size_; }
    ParticleSystem& SetStartSize(float size) noexcept {
        size_ = size;
        return *this;
    }
    [[nodiscard]] float GravityModifier() const noexcept { return gravity_; }
    ParticleSystem& SetGravityModifier(float modifier) noexcept {
        gravity_ = modifier;
        return *this;
    }
    // The picture of each particle; without one a particle is a solid square.
    [[nodiscard]] const std::shared_ptr<Host::Sprite>& Sprite() const noexcept { return sprite_; }
    ParticleSystem& SetSprite(std::shared_ptr<Host::Sprite> sprite) {
        sprite_ = std::move(sprite);
        return *this;
    }
    [[nodiscard]] bool PlayOnAwake() const noexcept { return playOnAwake_; }
    ParticleSystem& SetPlayOnAwake(bool play) noexcept {
        playOnAwake_ = play;
        return *this;
    }
    [[nodiscard]] bool Loop() const noexcept { return loop_; }
    ParticleSystem& SetLoop(bool loop) noexcept {
        loop_ = loop;
        return *this;
    }

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
        float rotation = 0;  // degrees
    };
    [[nodiscard]] const std::vector<Particle>& Particles() const noexcept { return particles_; }

    [[nodiscard]] Host::Bounds Bounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(const CameraProjection& view, DrawList& out) const override;

private:
    std::vector<Particle> particles_;
    std::shared_ptr<Host::Sprite> sprite_;
    Host::Color startColor_ = Host::Color::White();
    int count_ = 10;
    float lifetime_ = 1;
    float speed_ = 5;
    float size_ = 0.2f;
    float gravity_ = 0;
    bool playOnAwake_ = true;
    bool loop_ = false;
    bool playing_ = false;
};

}  // namespace Host
