#include "game/content/content.h"

#include <memory>
#include <string_view>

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

struct Made {
    std::vector<std::pair<std::string, std::shared_ptr<Host::Sprite>>> sprites;
    std::vector<std::pair<std::string, std::shared_ptr<Host::AudioClip>>> clips;
};

const Made& MadeOnce() {
    static const Made made = [] {
        Made m;
        for (const SpriteArt& art : SpriteArts()) m.sprites.emplace_back(art.name, MakeSprite(art));
        for (const SoundArt& art : SoundArts()) m.clips.emplace_back(art.name, art.make());
        return m;
    }();
    return made;
}

}  // namespace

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
    const Made& made = MadeOnce();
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
    registered.templates = catalogue->AddFromHost<Host::GameObject>(Res::GameObject, TemplateNames());
    return registered;
}

}  // namespace Tavrel::Content
