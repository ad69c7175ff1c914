#pragma once
// The game as the program sees it: its scenes, the record of the current run and the demonstration
// switch. The program registers the content first, then the scenes, then loads one by name:
//
//   Tavrel::Content::RegisterAll();            // sprites, sounds (game/content)
//   Tavrel::SetAutoPlay(line.autoplay);         // before the play scene starts
//   Tavrel::RegisterScenes();
//   Host::SceneManager::LoadScene(Tavrel::Scenes::kClassic);
//   ... step frames until Tavrel::CurrentRun().endPanelOpened or the time is up ...
//   const Tavrel::RunSummary& run = Tavrel::CurrentRun();
//
// Who registers what. Content::RegisterAll() registers the 59 sprites and 33 clips among the host's
// resources (Host::Resources::Register<Host::Sprite> / <Host::AudioClip>) under their catalogue
// names. RegisterScenes() then names layer 8 "GameItem" in the host's layer table, builds the 13
// object templates of the catalogue (items, blades, effects) from those sprites and clips, registers
// them as host templates, and makes the release catalogue "ZULResourcePrefab" from every name the
// catalogue lists (replacing an earlier one); so call it after RegisterAll. A sprite or clip that is
// missing is reported once in the host log and the game goes on without it. RegisterScenes may be
// called again on a new engine (tests): it registers everything afresh.

#include <cstdint>

#include "game/game_modes.h"

namespace Tavrel {

namespace Scenes {
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kClassic = "ClassicMode";
inline constexpr const char* kArcade = "ArcadeMode";
}  // namespace Scenes

// Registers the menu and the two play scenes with the host by the names above.
void RegisterScenes();

// How a run ended.
enum class RunEnd : int32_t {
    Running = 0,      // not ended (yet)
    BombSliced = 1,   // a bomb was sliced
    NoLivesLeft = 2,  // classic: the last life was lost
    TimeUp = 3,       // arcade: the clock reached 0
};
// "running", "bomb sliced", "no lives left", "time up".
[[nodiscard]] const char* RunEndName(RunEnd end) noexcept;
// "classic", "arcade".
[[nodiscard]] const char* ModeName(GameModes mode) noexcept;

// What happened in one run. It is cleared when a run starts (the controller's OnStart) and filled as
// the run goes; `score` and `best` are final once `endPanelOpened` is true (the controller's end
// callback ran, the best score is stored and the end panel plays "Open").
struct RunSummary {
    GameModes mode = GameModes::Classic;
    int itemsLaunched = 0;
    int woodsSliced = 0;  // golden wood included
    int bombsSliced = 0;
    int livesLost = 0;
    int combos = 0;
    RunEnd ended = RunEnd::Running;
    int score = 0;
    int best = 0;
    bool started = false;         // a run was started since the program began
    bool endPanelOpened = false;  // the run has ended and its end screen is showing
};

// The current (or last) run of this process.
[[nodiscard]] const RunSummary& CurrentRun() noexcept;

// Demonstration mode: the play controller slices descending wood by itself (never a wood over a
// bomb). Off by default; read by a play scene's controller when it is created, so set it before
// loading the scene.
void SetAutoPlay(bool on) noexcept;
[[nodiscard]] bool AutoPlay() noexcept;

}  // namespace Tavrel
