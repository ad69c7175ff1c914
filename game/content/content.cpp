#include "game/content/content.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

#include "game/content/sounds.h"
#include "game/content/sprites.h"
#include "game/r.h"
#include "host/audio/audio_clip.h"
#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/platform/resources.h"
#include "host/render/sprite.h"
#include "resources/release_database.h"

namespace Tavrel::Content {

namespace {

using OrvaneEngine::ResourceManagement::ReleaseDatabase;
using OrvaneEngine::ResourceManagement::Res;
namespace R = OrvaneEngine::ResourceManagement::R;

std::vector<std::string> Split(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        names.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

// Runs the jobs on `threads` threads, each taking the next job not yet taken. The jobs only draw into
// their own canvases and waves and fill their own slots, so they share nothing but the counter.
void RunParallel(const std::vector<std::function<void()>>& jobs, unsigned threads) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i]();
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

const Assets& MadeOnce() {
    static const Assets made = MakeAll();
    return made;
}

}  // namespace

Assets MakeAll(unsigned threads) {
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    Assets m;
    const std::vector<SpriteArt>& sprites = SpriteArts();
    const std::vector<SoundArt>& sounds = SoundArts();
    m.sprites.resize(sprites.size());
    m.clips.resize(sounds.size());
    std::vector<std::function<void()>> jobs;
    // The longest first (the music, then the backgrounds), so no thread starts one at the end.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        jobs.emplace_back([&, i] { m.clips[i] = {sounds[i].name, sounds[i].make()}; });
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        jobs.emplace_back([&, i] { m.sprites[i] = {sprites[i].name, MakeSprite(sprites[i])}; });
    }
    RunParallel(jobs, threads);
    return m;
}

std::vector<std::string> SpriteNames() {
    return Split(R::sprite::Names);
}
std::vector<std::string> ClipNames() {
    return Split(R::audioclip::Names);
}
std::vector<std::string> TemplateNames() {
    return Split(R::gameobject::Names);
}

Registered RegisterAll(const std::function<void()>& registerTemplates) {
    Registered registered;
    const Assets& made = MadeOnce();
    for (const auto& [name, sprite] : made.sprites) {
        if (!sprite) continue;
        Host::Resources::Register<Host::Sprite>(name, sprite);
        ++registered.sprites;
    }
    for (const auto& [name, clip] : made.clips) {
        if (!clip) continue;
        Host::Resources::Register<Host::AudioClip>(name, clip);
        ++registered.clips;
    }
    if (registerTemplates) registerTemplates();

    ReleaseDatabase* catalogue = ReleaseDatabase::CreateTemplate();
    catalogue->AddFromHost<Host::Sprite>(Res::Sprite, SpriteNames());
    catalogue->AddFromHost<Host::AudioClip>(Res::AudioClip, ClipNames());
    // Without a template step the templates come later (the game's scenes make them and the
    // catalogue anew); listing them here would only report each as missing.
    if (registerTemplates)
        registered.templates = catalogue->AddFromHost<Host::GameObject>(Res::GameObject, TemplateNames());
    return registered;
}

}  // namespace Tavrel::Content
