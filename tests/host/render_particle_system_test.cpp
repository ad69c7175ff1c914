/*
 * Runs particle bursts in fixed steps of 1/60 s, so that counts and distances can be worked out in
 * advance. MakeEffect builds an emitter of 12 particles with a lifetime of half a second, and the
 * tests then switch its object on and off, play, stop or loop it. Seeding the random numbers makes
 * a burst repeatable.
 */
#include "host/render/particle_system.h"

#include <gtest/gtest.h>

#include "host/host.h"

using namespace Host;

namespace {

constexpr float kDt = 1.0f / 60.0f;

ParticleSystem* MakeEffect(bool active) {
    auto* go = GameObject::Create("Hit effect");
    // Set before the component is added, so an effect made inactive receives all its settings
    // before anything plays.
    go->SetActive(active);
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->SetCount(12).SetStartLifetime(0.5f).SetStartSpeed(2);
    return fx;
}

std::vector<Vector3> PositionsAfter(std::uint64_t seed, int frames) {
    Engine engine;
    // Seeded before the object is activated, because that is when the burst is emitted. With an
    // engine of its own, each call starts from the same state.
    Random::SetSeed(seed);
    ParticleSystem* fx = MakeEffect(false);
    fx->GetGameObject()->SetActive(true);
    engine.StepFrames(frames, kDt);
    std::vector<Vector3> out;
    for (const auto& p : fx->Particles()) out.push_back(p.position);
    return out;
}

}  // namespace

TEST(ParticleSystem, ActivatingTheObjectPlaysOneBurst) {
    Engine engine;
    ParticleSystem* fx = MakeEffect(false);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), 0);
    fx->GetGameObject()->SetActive(true);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), 12);
    // Ten frames are 0.167 s, well within the lifetime; at speed 2 each particle is then 0.333
    // from the origin.
    engine.StepFrames(10, kDt);
    // They fly out at the start speed from the object's position.
    for (const auto& p : fx->Particles()) EXPECT_NEAR(p.position.Magnitude(), 2 * 10 * kDt, 1e-3f);
    // 35 frames in all make 0.583 s, past the lifetime of 0.5 s, and without looping no new burst
    // follows.
    engine.StepFrames(25, kDt);
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_FALSE(fx->IsPlaying());
}

TEST(ParticleSystem, DeactivatingRemovesTheParticlesAndReactivatingPlaysAgain) {
    Engine engine;
    ParticleSystem* fx = MakeEffect(true);
    // Only 0.05 s pass, so the particles cannot have died of age when the count drops to 0.
    engine.StepFrames(3, kDt);
    fx->GetGameObject()->SetActive(false);
    EXPECT_EQ(fx->ParticleCount(), 0);
    fx->GetGameObject()->SetActive(true);
    EXPECT_EQ(fx->ParticleCount(), 12);
}

TEST(ParticleSystem, PlayStopAndLoop) {
    Engine engine;
    ParticleSystem* fx = MakeEffect(true);
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), 0);
    fx->SetLoop(true);
    fx->Play();
    engine.StepFrames(40, kDt);  // past one lifetime: a new burst followed
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_GT(fx->ParticleCount(), 0);
    // Looping is still on, but with this off, reactivating the object starts nothing.
    fx->SetPlayOnAwake(false);
    fx->GetGameObject()->SetActive(false);
    fx->GetGameObject()->SetActive(true);
    EXPECT_EQ(fx->ParticleCount(), 0);
}

TEST(ParticleSystem, SameSeedSameBurst) {
    const auto a = PositionsAfter(99, 5);
    const auto b = PositionsAfter(99, 5);
    const auto c = PositionsAfter(100, 5);
    // Guards the comparison below, since two empty lists would be equal as well.
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(ParticleSystem, GravityPullsDownAndTheEmitterDoesNotCarryParticles) {
    Engine engine;
    ParticleSystem* fx = MakeEffect(false);
    // Without a start speed, gravity is the only thing that moves the particles.
    fx->SetStartSpeed(0).SetGravityModifier(1);
    fx->GetGameObject()->SetActive(true);
    // Moved after the burst was emitted at the origin: x staying 0 shows that live particles keep
    // their world position.
    fx->GetTransform()->SetPosition({5, 0, 0});
    engine.StepFrames(6, kDt);
    for (const auto& p : fx->Particles()) {
        EXPECT_FLOAT_EQ(p.position.x, 0);
        EXPECT_LT(p.position.y, -0.05f);
    }
}
