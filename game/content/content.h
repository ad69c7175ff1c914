#pragma once
// Content: every picture and sound the game names, made by code and put where the game finds them.
//
//   Host::Engine engine;
//   Tavrel::Content::RegisterAll();                             // before the first scene loads
//   std::shared_ptr<Host::Sprite> bomb = R::sprite::Bomb();     // answers the drawn bomb
//
// RegisterAll draws the sprites (sprites.h) and synthesises the clips (sounds.h), registers them among
// the host's resources under their catalogue names, lets `registerTemplates` (when given) build the
// object templates that use them, and then makes the release catalogue "ZULResourcePrefab" from the
// host's sprites and clips, and from its templates when `registerTemplates` was given (a template the
// host lacks then is kept as a missing record and reported once in the host log). The game's
// RegisterScenes (game/tavrel_game.h) builds the templates and makes the catalogue again with them,
// so the program calls RegisterAll() without a template step, then RegisterScenes().
//
// The pictures and sounds are made once per process and shared afterwards: a second RegisterAll
// (a test, a restarted engine) registers the same assets again without drawing them anew. Object
// templates belong to the engine, so RegisterAll needs a live engine, and needs to run again for a
// new one.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Host {
class AudioClip;
class Sprite;
}  // namespace Host

namespace Tavrel::Content {

struct Registered {
    int sprites = 0;
    int clips = 0;
    int templates = 0;  // templates of the catalogue the host held when the catalogue was made
};

Registered RegisterAll(const std::function<void()>& registerTemplates = {});

struct Assets {
    std::vector<std::pair<std::string, std::shared_ptr<Host::Sprite>>> sprites;  // in catalogue order
    std::vector<std::pair<std::string, std::shared_ptr<Host::AudioClip>>> clips;
};
// Draws every picture and synthesises every sound anew, on `threads` threads (0: as many as the
// machine has, at most 8). RegisterAll does this once per process; benchmarks and tools call it.
[[nodiscard]] Assets MakeAll(unsigned threads = 0);

// The catalogue's names of each kind, in catalogue order (split from the generated lists).
[[nodiscard]] std::vector<std::string> SpriteNames();
[[nodiscard]] std::vector<std::string> ClipNames();
[[nodiscard]] std::vector<std::string> TemplateNames();

}  // namespace Tavrel::Content
