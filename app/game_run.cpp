#include "app/game_run.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "game/content/content.h"
#include "game/localized_texts.h"
#include "game/model.h"
#include "game/tavrel_game.h"
#include "host/audio/audio_system.h"
#include "host/audio/headless_mixer.h"
#include "host/core/engine.h"
#include "host/core/scene_manager.h"
#include "host/core/time.h"
#include "host/input/screen.h"
#include "host/math/random.h"
#include "host/platform/application.h"
#include "host/render/render_system.h"
#include "host/ui/canvas_system.h"
#include "host/window/window_app.h"

namespace App {

namespace {

constexpr int kFrameRate = 60;
constexpr int kWidth = 720;  // the game's picture, portrait 9:16
constexpr int kHeight = 1280;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The last frame of a headless run, drawn once: rendering every frame would cost far more than the
// game itself. The UI canvases join a render system at the start of a frame, so they are asked to
// join here before the one frame is drawn.
int SaveLastFrame(Host::Engine& engine, const std::string& path) {
    Host::RenderSystem& render = engine.GetOrAddSystem<Host::RenderSystem>();
    if (Host::CanvasSystem* canvases = engine.GetSystem<Host::CanvasSystem>()) canvases->BeginFrame();
    render.Render();
    render.EndFrame();
    std::string error;
    if (!render.SavePng(path, &error)) {
        std::fprintf(stderr, "Could not write the screenshot %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::printf("Screenshot written to %s\n", path.c_str());
    return 0;
}

int SaveSound(Host::AudioSystem& audio, const std::string& path) {
    Host::HeadlessMixer* mixer = audio.Headless();
    std::string error = "the sound went to the audio device";
    if (mixer && mixer->WriteWav(path, &error)) {
        std::printf("Sound written to %s\n", path.c_str());
        return 0;
    }
    std::fprintf(stderr, "Could not write the sound to %s: %s\n", path.c_str(), error.c_str());
    return 1;
}

// A temporary folder made for this run and removed with everything in it at the end.
class PrivateFolder {
public:
    PrivateFolder() = default;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder() {
        if (path_.empty()) return;
        Host::Application::SetPersistentDataPath("");
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    void Make() {
        std::error_code failed;
        std::string pattern = (std::filesystem::temp_directory_path(failed) / "tavrel-run-XXXXXX").string();
        if (failed || ::mkdtemp(pattern.data()) == nullptr) return;  // the default folder then
        path_ = pattern;
        Host::Application::SetPersistentDataPath(path_);
    }

private:
    std::string path_;
};

}  // namespace

GameRun::GameRun(CommandLine line) : line_(std::move(line)) {}

bool GameRun::StopWanted() {
    ++frames_;
    const double limit = line_.seconds > 0 ? line_.seconds
                         : inWindow_       ? 0
                         : line_.mode      ? kDefaultRunSeconds
                                           : kDefaultMenuSeconds;
    // Headless frames are exactly 1/60 s, so the frame count is the clock (game time itself stands
    // still while the game is paused, which must not keep a headless run going for ever).
    const double elapsed = inWindow_ ? Host::Time::UnscaledTime() : static_cast<double>(frames_) / kFrameRate;
    if (line_.frames > 0 && frames_ >= static_cast<std::uint64_t>(line_.frames)) {
        stoppedBy_ = "frame limit";
        return true;
    }
    if (limit > 0 && elapsed >= limit - 1e-9) {
        stoppedBy_ = "time limit";
        return true;
    }
    if (line_.mode && Tavrel::CurrentRun().endPanelOpened) {
        if (endFrame_ == 0) endFrame_ = frames_;
        if (frames_ - endFrame_ >= static_cast<std::uint64_t>(kEndPanelSeconds * kFrameRate)) {
            stoppedBy_ = "run end";
            return true;
        }
    }
    return false;
}

int GameRun::Execute() {
    // A window game differs each time; a headless one repeats unless asked otherwise.
    const bool wantsWindow = !line_.headless;
    seed_ = line_.seed ? *line_.seed
            : wantsWindow
                ? static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
                : 1;
    Host::Random::SetSeed(seed_);

    // A headless run starts from an empty store in a folder of its own, so its best score (and its
    // summary) does not depend on earlier runs, and the player's scores stay untouched. A folder
    // named in the environment is used as it is.
    PrivateFolder store;
    if (!wantsWindow && !std::getenv("ORVANE_PERSISTENT_DIR")) store.Make();

    Host::Engine engine;
    Host::Application::SetTargetFrameRate(kFrameRate);
    Host::AudioSystem& audio = engine.GetOrAddSystem<Host::AudioSystem>();
    Tavrel::Content::RegisterAll();
    Tavrel::RegisterLocalization();
    Tavrel::SetAutoPlay(line_.autoplay);
    Tavrel::RegisterScenes();
    const char* scene = !line_.mode                                ? Tavrel::Scenes::kMenu
                        : *line_.mode == Tavrel::GameModes::Arcade ? Tavrel::Scenes::kArcade
                                                                   : Tavrel::Scenes::kClassic;
    Host::SceneManager::LoadScene(scene);

    // Kept sound: enough room for the whole run; otherwise none is kept (voices still advance).
    const double expected = line_.seconds > 0 ? line_.seconds
                            : line_.mode      ? kDefaultRunSeconds
                                              : kDefaultMenuSeconds;
    if (Host::HeadlessMixer* mixer = audio.Headless()) {
        mixer->SetCaptureLimit(line_.audioOut.empty() ? 0
                                                      : static_cast<std::int64_t>(std::ceil(expected)) *
                                                            Host::HeadlessMixer::kSampleRate);
    }

    int code = 0;
    const double started = Now();
    if (wantsWindow) {
        Host::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.keepAspect = true;
        options.fitToDisplay = true;
        options.fullscreenKey = true;
        options.frames = line_.frames;
        options.screenshot = line_.screenshot;
        options.onStart = [this, &audio](bool inWindow) {
            inWindow_ = inWindow;
            // Sound goes to the device only in a window and when it is not to be written out.
            if (inWindow && line_.audioOut.empty()) audio.UseDevice();
        };
        options.stop = [this] { return StopWanted(); };
        // Without a display the runner goes headless by itself, at the same 1/60 s per frame.
        code = Host::WindowApp::Run(engine, options);
    } else {
        Host::Screen::SetSize(kWidth, kHeight);
        const float dt = 1.0f / kFrameRate;
        do {
            engine.Step(dt);
        } while (!StopWanted() && !engine.QuitRequested() && !Host::Application::IsQuitRequested());
    }
    const double wall = Now() - started;
    // A run stopped before its end has not filled in its score yet: read it from the model.
    if (const Tavrel::Model* model = Host::GameObject::FindObjectOfType<Tavrel::Model>();
        model && !Tavrel::CurrentRun().endPanelOpened) {
        score_ = model->Score();
        best_ = std::max(model->BestScore(), score_);  // as the HUD shows it while a run beats the best
    } else {
        score_ = Tavrel::CurrentRun().score;
        best_ = Tavrel::CurrentRun().best;
    }
    if (!wantsWindow) {
        if (!line_.screenshot.empty()) code = std::max(code, SaveLastFrame(engine, line_.screenshot));
        engine.NotifyQuit();
    }
    gameSeconds_ = static_cast<double>(frames_) / kFrameRate;
    if (inWindow_) gameSeconds_ = Host::Time::GameTimeAsDouble();
    speed_ = wall > 0 ? gameSeconds_ / wall : 0;
    if (!line_.audioOut.empty()) code = std::max(code, SaveSound(audio, line_.audioOut));
    if (engine.QuitRequested() || Host::Application::IsQuitRequested()) stoppedBy_ = "quit";
    return code;
}

std::string GameRun::Summary() const {
    const Tavrel::RunSummary& run = Tavrel::CurrentRun();
    std::ostringstream out;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", gameSeconds_);
    out << "mode: " << (line_.mode ? Tavrel::ModeName(*line_.mode) : "menu") << '\n'
        << "seed: " << seed_ << '\n'
        << "frames: " << frames_ << '\n'
        << "game seconds: " << seconds << '\n'
        << "score: " << score_ << '\n'
        << "best: " << best_ << '\n'
        << "items launched: " << run.itemsLaunched << '\n'
        << "woods sliced: " << run.woodsSliced << '\n'
        << "bombs sliced: " << run.bombsSliced << '\n'
        << "lives lost: " << run.livesLost << '\n'
        << "combos: " << run.combos << '\n'
        << "ended: " << Tavrel::RunEndName(run.ended) << '\n'
        << "stopped by: " << stoppedBy_ << '\n';
    return out.str();
}

}  // namespace App
