#pragma once
// GameSession: one headless run of Tavrel for a test. A fresh engine and program (private preference
// folder), the game's content and scenes registered, the host's
// generator seeded; frames step at 1/60 s. Helpers find items and slice them through scripted input.
//
//   GameSession game(Tavrel::Scenes::kClassic);
//   Tavrel::GameItem* wood = game.WaitForItem(Tavrel::ItemTypes::Wood);
//   game.SwipeAcross(wood);

#include <functional>
#include <string>
#include <vector>

#include "common/catalogue_session.h"
#include "game/content/content.h"
#include "game/controller.h"
#include "game/localized_texts.h"
#include "game/r.h"
#include "game/tavrel_game.h"
#include "host/audio/audio_system.h"
#include "host/audio/headless_mixer.h"
#include "host/core/log.h"
#include "host/input/input.h"
#include "host/math/random.h"
#include "host/platform/resources.h"
#include "host/render/camera.h"
#include "host/render/sprite.h"
#include "host/render/texture.h"
#include "host/ui/rect_transform.h"
#include "persistence/vp.h"
#include "services/orvane.h"
#include "services/pool_manager.h"

namespace TestSupport {

class GameSession {
public:
    static constexpr float kDt = 1.0f / 60.0f;
    // `afterContent` runs once the pictures and sounds are among the host's resources, before the
    // scenes and the catalogue are made from them (a test removes some there).
    explicit GameSession(const char* scene = nullptr, uint64_t seed = 7,
                         const std::function<void()>& afterContent = {})
        : session_(Host::ApplicationMode::Player) {
        OrvaneEngine::Serialization::VP::Unload();
        OrvaneEngine::Orvane::ResetClassState();
        Host::Random::SetSeed(seed);
        Tavrel::Content::RegisterAll();
        if (afterContent) afterContent();
        Tavrel::RegisterLocalization();
        Tavrel::SetAutoPlay(false);
        Tavrel::RegisterScenes();
        input_ = &session_.Engine().GetOrAddSystem<Host::InputSystem>();
        audio_ = &session_.Engine().GetOrAddSystem<Host::AudioSystem>();
        if (scene) Load(scene);
    }
    ~GameSession() {
        Host::Time::SetTimeScale(1);
        OrvaneEngine::Serialization::VP::Unload();
    }

    [[nodiscard]] Host::Engine& Engine() noexcept { return session_.Engine(); }
    [[nodiscard]] const Host::LogCapture& Log() const noexcept { return log_; }
    [[nodiscard]] const TempFolder& Folder() const noexcept { return session_.Folder(); }

    void Load(const char* scene) {
        Host::SceneManager::LoadScene(scene);
        Step(1);
    }
    void Step(int frames) { Engine().StepFrames(frames, kDt); }
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        return Engine().StepUntil(done, kDt, maxFrames);
    }

    [[nodiscard]] static Tavrel::Controller* Controller() { return Tavrel::Controller::Current(); }
    [[nodiscard]] static Tavrel::IGameModel* Model() {
        return Controller() ? Controller()->GetModel() : nullptr;
    }

    // The flying, untouched items of a type.
    [[nodiscard]] static std::vector<Tavrel::GameItem*> Items(Tavrel::ItemTypes type) {
        std::vector<Tavrel::GameItem*> out;
        for (Tavrel::GameItem* item : Host::GameObject::FindObjectsOfType<Tavrel::GameItem>())
            if (item->ItemType() == type && !item->IsTouched()) out.push_back(item);
        return out;
    }
    // Steps until an untouched item of `type` is on screen, high enough to be sliced.
    Tavrel::GameItem* WaitForItem(Tavrel::ItemTypes type, int maxFrames = 60 * 60) {
        Tavrel::GameItem* found = nullptr;
        StepUntil(
            [&] {
                for (Tavrel::GameItem* item : Items(type))
                    if (item->GetTransform()->Position().y > 0.3f &&
                        std::abs(item->GetTransform()->Position().x) < 0.8f) {
                        found = item;
                        return true;
                    }
                return false;
            },
            maxFrames);
        return found;
    }

    // An item of `prefab` taken from its pool and launched as the controller does, then placed at
    // `where` (its flight goes on from there).
    static Tavrel::GameItem* Throw(Host::GameObject* prefab, Host::Vector3 where, float velocity = 1.0f,
                                   float speed = 0) {
        Host::GameObject* go = OrvaneEngine::ResourceManagement::PoolManager::Pop(prefab);
        auto* item = go ? go->GetComponent<Tavrel::GameItem>() : nullptr;
        if (!item) return nullptr;
        item->Launch(velocity, speed, where.x);
        item->GetTransform()->SetPosition(where);
        return item;
    }
    static Tavrel::GameItem* ThrowWood(Host::Vector3 where, float velocity = 1.0f) {
        return Throw(OrvaneEngine::ResourceManagement::R::gameobject::WoodA(), where, velocity);
    }

    // A click on the middle of a control, through the script.
    void Click(const Host::Component* control) {
        const Host::Rect r = static_cast<const Host::RectTransform*>(control->GetTransform())->ScreenRect();
        Host::InputScript script;
        script.At(0).Click({r.x + r.width / 2, r.y + r.height / 2});
        input_->SetScript(script);
        Step(3);
    }

    [[nodiscard]] static Host::Vector2 ScreenOf(const Host::Vector3& world) {
        const Host::Vector3 p = Host::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // A scripted stroke: the pointer comes to rest `dx` pixels left of the item, is pressed there on
    // the next frame (no travel, so no slice yet), dragged onto where the item is on the frame after
    // (a travel of about `dx` pixels) and released. Steps those 4 frames.
    void SwipeAcross(Tavrel::GameItem* item, float dx = 40) {
        const Host::Vector2 at = ScreenOf(item->GetTransform()->Position());
        Host::Ref<Tavrel::GameItem> ref(item);
        Host::InputScript script;
        script.At(0).MoveTo({at.x - dx, at.y});
        script.At(1).PointerDown({at.x - dx, at.y});
        script.At(2).Do([ref, at](Host::InputSystem& system, uint64_t) {
            // Where the item will be this frame: one more frame of its flight from where it is now.
            Host::Vector2 p = at;
            if (Tavrel::GameItem* i = ref.Get()) {
                const Host::Vector3 w =
                    i->GetTransform()->Position() +
                    Host::Vector3{i->Speed(), i->VerticalVelocity(), 0} * (kDt * Host::Time::TimeScale());
                p = ScreenOf(w);
            }
            system.PointerMoved(p);
        });
        script.At(3).PointerUp();
        input_->SetScript(script);
        Step(4);
    }
    // A scripted drag of the held pointer by `dx` pixels per frame for `frames` frames, starting at `from`.
    void Drag(Host::Vector2 from, float dx, int frames) {
        Host::InputScript script;
        script.At(0).PointerDown(from);
        for (int i = 1; i <= frames; ++i)
            script.At(static_cast<uint64_t>(i)).MoveTo({from.x + dx * i, from.y});
        script.At(static_cast<uint64_t>(frames + 1)).PointerUp();
        input_->SetScript(script);
        Step(frames + 2);
    }

    [[nodiscard]] Host::InputSystem& Input() noexcept { return *input_; }

    // The names of the clips played so far (the headless mixer's journal), oldest first.
    [[nodiscard]] std::vector<std::string> Played() const {
        std::vector<std::string> names;
        if (Host::HeadlessMixer* mixer = audio_->Headless())
            for (const Host::PlayRecord& play : mixer->Plays()) names.push_back(play.clip);
        return names;
    }
    // How many times `clip` was played so far.
    [[nodiscard]] int PlayCount(const std::string& clip) const {
        int n = 0;
        for (const std::string& name : Played()) n += name == clip;
        return n;
    }

private:
    Host::LogCapture log_;  // first: the warnings about missing content stay out of the test output
    CatalogueSession session_;
    Host::InputSystem* input_ = nullptr;
    Host::AudioSystem* audio_ = nullptr;
};

}  // namespace TestSupport
