/*
 * Simulates particles in world space and draws each as one quad. Play and Emit append to the list,
 * Update ages, moves and removes, and Draw and Bounds only read it. Speed, size and lifetime are
 * copied into a particle when it is emitted, so later changes affect new ones only; colour,
 * gravity and sprite are read live.
 */
#include "host/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/math/random.h"
#include "host/render/camera.h"
#include "host/render/draw_list.h"
#include "host/render/material.h"
#include "host/render/sprite.h"
#include "host/render/texture.h"

namespace Host {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake_) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    playing_ = false;
}

// With a count of 0 playing_ still turns true, until the next Update finds no particles and ends
// it.
void ParticleSystem::Play() {
    playing_ = true;
    Emit(count_);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

// Leaves playing_ alone: particles emitted while stopped still move, fade and die. A count of zero
// or less adds nothing.
void ParticleSystem::Emit(int count) {
    const Transform* t = GetTransform();
    const Vector3 origin = t ? t->Position() : Vector3{};
    for (int i = 0; i < count; ++i) {
        Vector2 dir = Random::InsideUnitCircle().Normalized();
        // A zero vector has no direction; without this the particle would get no speed.
        if (dir.SqrMagnitude() == 0) dir = {0, 1};
        Particle p;
        p.position = origin;
        p.velocity = Vector3{dir.x, dir.y, 0} * speed_;
        // A negative lifetime becomes 0, and such a particle is removed by the next Update.
        p.lifetime = lifetime_ > 0 ? lifetime_ : 0;
        p.size = size_;
        p.rotation = Random::Range(0.0f, 360.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: from rest, with modifier 1 and a 0.1 s step, it
        // becomes -0.981 and the particle drops 0.0981 in that same step.
        p.velocity.y -= gravity_ * kGravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && particles_.empty()) {
        // A burst of no particles, or of ones that die at once, would repeat on each Update
        // without showing anything, so playing ends instead.
        if (loop_ && count_ > 0 && lifetime_ > 0)
            Emit(count_);
        else
            playing_ = false;
    }
}

Bounds ParticleSystem::Bounds() const {
    if (particles_.empty()) return Renderer::Bounds();
    Host::Bounds b(particles_[0].position, Vector3{});
    for (const Particle& p : particles_) b.Encapsulate(p.position);
    // The box so far spans particle centres only; the padding accounts for the drawn squares.
    b.size = b.size + Vector3{size_, size_, size_};
    return b;
}

void ParticleSystem::Draw(const CameraProjection& view, DrawList& out) const {
    if (particles_.empty()) return;
    const std::shared_ptr<Host::Material> material = SharedMaterial();
    const Host::Color tint = material ? startColor_ * material->TintOrWhite() : startColor_;
    const Texture* texture = sprite_ ? sprite_->Texture().get() : nullptr;
    const Rect uv = sprite_ ? sprite_->UvRect() : Rect(0, 0, 1, 1);
    for (const Particle& p : particles_) {
        const Vector3 s = view.WorldToScreen(p.position);
        if (!view.InDepthRange(s.z)) continue;
        const float half = p.size * view.PixelsPerUnit(s.z) * 0.5f;
        Host::Color color = tint;
        // Alpha falls linearly: age 0.5 of lifetime 2 leaves 0.75 of the tint's alpha. The test
        // avoids a division by zero.
        color.a *= p.lifetime > 0 ? 1.0f - p.age / p.lifetime : 0.0f;
        Vector2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        // Pictures are turned for variety; plain squares stay upright (the fast path).
        const float angle = texture ? p.rotation * Mathf::Deg2Rad : 0.0f;
        const float c = std::cos(angle), sn = std::sin(angle);
        // Rotates about the centre, then moves to the screen position. Both results are computed
        // from the old v before it is overwritten.
        for (Vector2& v : corners) v = Vector2{s.x + v.x * c - v.y * sn, s.y + v.x * sn + v.y * c};
        out.AddQuad(texture, corners, uv, color);
    }
}

}  // namespace Host
