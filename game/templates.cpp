/*
 * Builds each game object template from parts in code and files it under its name with both the
 * host resources and the release catalogue. BuildTemplates is the one entry: it describes blades
 * and woods with small look records, hands them to MakeBlade or MakeWood, and passes the finished
 * object to Register. Child, Picture and Burst are the shared building steps beneath them. Parts
 * that belong to a later moment, such as the halves of a log or the blast of a bomb, are built in
 * advance as inactive children, and the item component keeps references to them.
 */
#include "game/templates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/blade.h"
#include "game/game_item.h"
#include "game/item_physics.h"
#include "game/r.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/platform/resources.h"
#include "host/render/particle_system.h"
#include "host/render/sprite_renderer.h"
#include "host/render/trail_renderer.h"
#include "resources/release_database.h"

namespace Tavrel::detail {

namespace R = OrvaneEngine::ResourceManagement::R;
using OrvaneEngine::ResourceManagement::ReleaseDatabase;
using OrvaneEngine::ResourceManagement::Res;
using SpritePtr = std::shared_ptr<Host::Sprite>;
using ClipPtr = std::shared_ptr<Host::AudioClip>;

namespace {

// Sorting orders of the world: background, items, their effects, the blade's trail on top.
constexpr int kItemOrder = 10;
// The steps of ten leave room around an item: the golden glow sits at 9 and the fuse flame at 11,
// both still below the effects.
constexpr int kEffectOrder = 20;
constexpr int kBladeOrder = 30;

// One half of a cut wood: it parts sideways from the cut, rises a little, falls and spins, always
// from the whole's place, each time it is shown.
class SlicedHalf : public Host::Behaviour {
public:
    SlicedHalf() = default;
    explicit SlicedHalf(float side) : side_(side) {}

protected:
    // Everything that Update changes is reset here rather than in the constructor, because the
    // same half is shown again and again. Without this, a second showing would start where the
    // last fall ended, at its last speed.
    void OnEnable() override {
        velocity_ = {0.35f * side_, 0.25f, 0};
        GetTransform()->SetLocalPosition({0, 0, 0});
        GetTransform()->SetLocalRotation(Host::Quaternion::Identity());
    }
    void Update() override {
        const float dt = Host::Time::DeltaTime();
        // The speed changes before the position. Starting at 0.25 and losing 1.5 a second, the
        // half stops rising after about 0.17 s, some 0.02 units up, and then falls.
        velocity_.y -= 1.5f * dt;
        Host::Transform* t = GetTransform();
        // The movement is local, so the halves also follow whatever movement the log itself still
        // has.
        t->SetLocalPosition(t->LocalPosition() + velocity_ * dt);
        t->Rotate(0, 0, -side_ * 220.0f * dt);
    }

private:
    // Is -1 for the left half and 1 for the right. The sign mirrors both the sideways speed and
    // the spin, so the halves part and turn in opposite directions.
    float side_ = 1;
    Host::Vector3 velocity_{};
};

// The bomb's fuse flame: flickers by the game clock (not the random generator, so a run's randomness
// does not depend on what is drawn).
class Flicker : public Host::Behaviour {
protected:
    void Update() override {
        const float t = Host::Time::GameTime();
        // The two waves add up to at most 0.28, so the scale stays between 0.72 and 1.28 and
        // cannot reach zero or flip. Their different rates keep the pulse from looking regular.
        // The scale is set outright, not multiplied, so no error builds up over time.
        const float s = 1.0f + 0.18f * std::sin(t * 37.0f) + 0.1f * std::sin(t * 23.0f + 1.3f);
        GetTransform()->SetLocalScale({s, s, 1});
    }
};

// The child is made as a template too, so the whole tree stays out of the scene.
Host::GameObject* Child(Host::GameObject* parent, const std::string& name) {
    Host::GameObject* go = Host::GameObject::CreateTemplate(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
}

// Returns the renderer so that the caller can go on with it: MakeWood and MakeBomb keep a
// reference to it, and the golden glow tints it.
Host::SpriteRenderer* Picture(Host::GameObject* go, SpritePtr sprite, int order) {
    auto* renderer = go->AddComponent<Host::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// Adds one particle system to the object, so an effect of several layers needs one child for each
// further layer, as AddBlast does. The sorting order is fixed here, which keeps bursts in front of
// the items.
Host::ParticleSystem* Burst(Host::GameObject* go, SpritePtr sprite, Host::Color color, int count, float speed,
                            float lifetime, float size, float gravity) {
    auto* fx = go->AddComponent<Host::ParticleSystem>();
    fx->SetSprite(std::move(sprite)).SetStartColor(color).SetCount(count).SetStartSpeed(speed);
    fx->SetStartLifetime(lifetime).SetStartSize(size).SetGravityModifier(gravity);
    fx->SetSortingOrder(kEffectOrder);
    return fx;
}

// The blast of a sliced bomb: fire, then smoke; also the pooled "BombParticle".
void AddBlast(Host::GameObject* go) {
    // The stars sit on the object itself and the other layers on its children, so switching this
    // one object on or off governs the whole blast.
    Burst(go, R::sprite::BlastStar(), Host::Color(1.0f, 0.75f, 0.2f, 1), 14, 1.4f, 0.5f, 0.22f, 0.0f);
    Host::GameObject* ring = Child(go, "Ring");
    Burst(ring, R::sprite::BurstRing(), Host::Color(1.0f, 0.5f, 0.1f, 1), 6, 0.5f, 0.4f, 0.35f, 0.0f);
    Host::GameObject* smoke = Child(go, "Smoke");
    // The smoke lives 1.1 s against 0.5 s and 0.4 s for the fire, so the object has to stay active
    // at least that long for the blast to play out. Its slightly negative gravity lets it drift
    // up.
    Burst(smoke, R::sprite::Smoke(), Host::Color(0.35f, 0.33f, 0.3f, 0.8f), 10, 0.5f, 1.1f, 0.25f, -0.02f);
}

// The scale acts on speed and size but not on count or lifetime: at 0.7 there are still 12 pieces
// for 0.8 s, with speed 0.77 and size 0.042.
void AddFragments(Host::GameObject* go, float scale) {
    Burst(go, R::sprite::WoodFragments(), Host::Color(0.95f, 0.8f, 0.55f, 1), 12, 1.1f * scale, 0.8f,
          0.06f * scale, 0.12f);
}

// Filled by position in BuildTemplates, so the order of the fields matters: swapping left and
// right, for example, would still compile.
struct WoodLook {
    const char* name;
    SpritePtr whole, left, right;
    int point;
    // Chooses three things in MakeWood: the component class, the kind of hit burst and the extra
    // glow.
    bool golden;
    ClipPtr hitSound;
};

// Assembles one log: the whole picture and collider on the root, then the hidden halves and hit
// burst as children.
Host::GameObject* MakeWood(const WoodLook& look) {
    Host::GameObject* go = Host::GameObject::CreateTemplate(look.name);
    go->SetLayer(kGameItemLayer);
    // Both branches have to yield a Wood pointer, so GoldenWood must stay derived from Wood. The
    // code below fills only fields the two share.
    Wood* wood = look.golden ? go->AddComponent<GoldenWood>() : go->AddComponent<Wood>();
    wood->point = look.point;
    wood->onHitSound = look.hitSound;
    wood->spriteRenderer = Host::Ref<Host::SpriteRenderer>(Picture(go, look.whole, kItemOrder));
    AddCircleCollider(go, 0.17f);

    // Both halves hang under one parent, so a single switch shows them together and restarts their
    // motion through OnEnable. The parent is itself a child of the log, so deactivating the log
    // would hide the halves as well; the whole picture has to be hidden through its renderer
    // instead.
    Host::GameObject* sliced = Child(go, "Sliced");
    Host::GameObject* left = Child(sliced, "Left");
    Picture(left, look.left, kItemOrder);
    left->AddComponent<SlicedHalf>(-1.0f);
    Host::GameObject* right = Child(sliced, "Right");
    Picture(right, look.right, kItemOrder);
    right->AddComponent<SlicedHalf>(1.0f);
    sliced->SetActive(false);
    wood->slicedWood = Host::Ref<Host::GameObject>(sliced);

    Host::GameObject* particle = Child(go, "Hit");
    if (look.golden) {
        Burst(particle, R::sprite::WideStarGlow(), Host::Color(1.0f, 0.9f, 0.45f, 1), 10, 0.9f, 0.6f, 0.12f,
              0.0f);
    } else {
        AddFragments(particle, 0.7f);
    }
    // Inactive until needed; otherwise the burst would belong to the log from the moment it
    // appears.
    particle->SetActive(false);
    wood->particle = Host::Ref<Host::GameObject>(particle);

    if (look.golden) {
        // A soft glow behind the golden log.
        Host::GameObject* glow = Child(go, "Glow");
        Picture(glow, R::sprite::GlowRing(), kItemOrder - 1)->SetColor(Host::Color(1, 0.9f, 0.5f, 0.7f));
    }
    return go;
}

// Follows the same plan as MakeWood but without halves: a bomb has only its picture, the burning
// fuse and a hidden blast.
Host::GameObject* MakeBomb() {
    Host::GameObject* go = Host::GameObject::CreateTemplate("Bomb");
    go->SetLayer(kGameItemLayer);
    auto* bomb = go->AddComponent<Bomb>();
    bomb->onHitSound = R::audioclip::Explosion();
    bomb->spriteRenderer = Host::Ref<Host::SpriteRenderer>(Picture(go, R::sprite::Bomb(), kItemOrder));
    AddCircleCollider(go, 0.12f);
    // The fuse burns at the top right of the bomb's picture.
    Host::GameObject* fire = Child(go, "Fuse");
    fire->GetTransform()->SetLocalPosition({0.07f, 0.11f, 0});
    // One above the bomb's own order, so the flame is not covered by the picture it burns on.
    Picture(fire, R::sprite::Fire(), kItemOrder + 1);
    fire->AddComponent<Flicker>();
    Host::GameObject* blast = Child(go, "Blast");
    AddBlast(blast);
    blast->SetActive(false);
    bomb->particle = Host::Ref<Host::GameObject>(blast);
    return go;
}

// Filled by position as well, with the head colour before the tail colour.
struct BladeLook {
    const char* name;
    bool golden;
    Host::Color head, tail;
    float width;
    std::vector<ClipPtr> sounds;
};

Host::GameObject* MakeBlade(const BladeLook& look) {
    Host::GameObject* go = Host::GameObject::CreateTemplate(look.name);
    Blade* blade = look.golden ? go->AddComponent<GoldenBlade>() : go->AddComponent<Blade>();
    // Missing clips are left out, so the list holds no null entries but may be shorter than the
    // look asked for, or even empty.
    for (const ClipPtr& clip : look.sounds)
        if (clip) blade->swipeSounds.push_back(clip);
    auto* trail = go->AddComponent<Host::TrailRenderer>();
    trail->SetTime(0.18f);
    trail->SetStartWidth(look.width);
    // The trail narrows to nothing, and the tail colours passed in have zero alpha, so it fades
    // out as it thins.
    trail->SetEndWidth(0.0f);
    trail->SetStartColor(look.head);
    trail->SetEndColor(look.tail);
    trail->SetMinVertexDistance(0.01f);
    trail->SetSortingOrder(kBladeOrder);
    return go;
}

// The key in both registries is the object's own name, so the name given in a look is also the
// name it is looked up by. Children are not registered separately.
void Register(Host::GameObject* go) {
    Host::Resources::RegisterTemplate(go->Name(), go);
    ReleaseDatabase::Add(Res::GameObject, go->Name(), go);
}

}  // namespace

void BuildTemplates() {
    // Catalogue order: blades, bomb, effects, woods.
    Register(
        MakeBlade({"GoldenBlade",
                   true,
                   Host::Color(1.0f, 0.86f, 0.3f, 1),
                   Host::Color(1.0f, 0.6f, 0.1f, 0),
                   0.07f,
                   {R::audioclip::BladeSwipe1(), R::audioclip::BladeSwipe2(), R::audioclip::BladeSwipe3(),
                    R::audioclip::BladeSwipe4(), R::audioclip::BladeSwipe5(), R::audioclip::BladeSwipe6()}}));
    Register(MakeBlade({"LeafBlade",
                        false,
                        Host::Color(0.55f, 0.95f, 0.35f, 1),
                        Host::Color(0.1f, 0.6f, 0.2f, 0),
                        0.06f,
                        {R::audioclip::BladeButterflySwipe1(), R::audioclip::BladeButterflySwipe2(),
                         R::audioclip::BladeButterflySwipe3(), R::audioclip::BladeButterflySwipe4()}}));
    Register(
        MakeBlade({"OriginalBlade",
                   false,
                   Host::Color(1, 1, 1, 1),
                   Host::Color(0.55f, 0.8f, 1.0f, 0),
                   0.06f,
                   {R::audioclip::SwordSwipe1(), R::audioclip::SwordSwipe2(), R::audioclip::SwordSwipe3(),
                    R::audioclip::SwordSwipe4(), R::audioclip::SwordSwipe5(), R::audioclip::SwordSwipe6()}}));
    Register(MakeBomb());
    // Unlike the blast inside the bomb, this root is left active, and so is the fragments root
    // below.
    Host::GameObject* bombParticle = Host::GameObject::CreateTemplate("BombParticle");
    AddBlast(bombParticle);
    Register(bombParticle);
    Host::GameObject* fragments = Host::GameObject::CreateTemplate("WoodFragments");
    AddFragments(fragments, 1.0f);
    Register(fragments);

    // Four clips serve five plain woods, so WoodE starts over with the first one. The sprites run
    // in threes, whole, left, right: WoodC takes 6, 7 and 8, and the golden log 15, 16 and 17.
    const ClipPtr slices[] = {R::audioclip::Slice(), R::audioclip::Slice1(), R::audioclip::Slice2(),
                              R::audioclip::Slice3()};
    Register(MakeWood({"GoldenWood", R::sprite::Woods15(), R::sprite::Woods16(), R::sprite::Woods17(), 5,
                       true, R::audioclip::GoldenWoodHit()}));
    Register(MakeWood(
        {"WoodA", R::sprite::Woods0(), R::sprite::Woods1(), R::sprite::Woods2(), 1, false, slices[0]}));
    Register(MakeWood(
        {"WoodB", R::sprite::Woods3(), R::sprite::Woods4(), R::sprite::Woods5(), 1, false, slices[1]}));
    Register(MakeWood(
        {"WoodC", R::sprite::Woods6(), R::sprite::Woods7(), R::sprite::Woods8(), 1, false, slices[2]}));
    Register(MakeWood(
        {"WoodD", R::sprite::Woods9(), R::sprite::Woods10(), R::sprite::Woods11(), 1, false, slices[3]}));
    Register(MakeWood(
        {"WoodE", R::sprite::Woods12(), R::sprite::Woods13(), R::sprite::Woods14(), 1, false, slices[0]}));
    // Has the same pictures, points and sound as WoodA and differs only in its name.
    Register(MakeWood({"WoodTemplate", R::sprite::Woods0(), R::sprite::Woods1(), R::sprite::Woods2(), 1,
                       false, slices[0]}));
}

}  // namespace Tavrel::detail
