#include "app/game_run.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "game/content/content.h"
#include "game/controller.h"
#include "game/game_item.h"
#include "game/localized_texts.h"
#include "game/model.h"
#include "game/tavrel_game.h"
#include "host/audio/audio_system.h"
#include "host/audio/headless_mixer.h"
#include "host/core/engine.h"
#include "host/core/scene_manager.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/input_script.h"
#include "host/input/input_system.h"
#include "host/input/key_code.h"
#include "host/input/screen.h"
#include "host/math/random.h"
#include "host/platform/application.h"
#include "host/platform/file_io.h"
#include "host/platform/settings.h"
#include "host/render/render_system.h"
#include "host/ui/canvas_system.h"
#include "host/window/window_app.h"
#include "persistence/vp.h"
#include "services/orvane.h"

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
        // What the stores read from the folder goes with it: a next run in this process starts anew.
        OrvaneEngine::Serialization::VP::Unload();
        Host::Settings::Reload();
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
    gameSeconds_ += static_cast<double>(Host::Time::UnscaledDeltaTime());
    // A window that loses the focus pauses the run, as the pause button does; a replay does it on
    // the frame the recording did. (The pause stays until the player resumes.)
    const bool focused = replaying_ ? !(frames_ <= record_.input.size() && record_.input[frames_ - 1].paused)
                                    : !inWindow_ || Host::WindowApp::Focused();
    if (focused != focused_) {
        focused_ = focused;
        Tavrel::Controller* controller = Tavrel::Controller::Current();
        if (!focused && controller && controller->IsPlaying() && !controller->IsPaused())
            controller->OnPause();
    }
    if (recording_) RecordFrame();
    if (difficulty_ && frames_ % kFrameRate == 0) {
        const Tavrel::Controller* controller = Tavrel::Controller::Current();
        const Tavrel::IGameModel* model = controller ? controller->GetModel() : nullptr;
        char row[160];
        std::snprintf(row, sizeof row, "%llu,%llu,%d,%zu,%.3f,%d", static_cast<unsigned long long>(seed_),
                      static_cast<unsigned long long>(frames_ / kFrameRate), model ? model->Score() : 0,
                      Host::GameObject::FindObjectsOfType<Tavrel::GameItem>().size(),
                      model ? model->BombProbability() : 0.0f, model ? model->MaxBombToLaunch() : 0);
        difficulty_->emplace_back(row);
    }
    if (replaying_) {
        const std::size_t sums = frames_ / RunRecord::kChecksumInterval;
        if (frames_ % RunRecord::kChecksumInterval == 0 && sums <= record_.checksums.size() &&
            record_.checksums[sums - 1] != StateChecksum()) {
            divergedAt_ = frames_;
            stoppedBy_ = "divergence";
            return true;
        }
        // The recorded run's own limits stopped it on its last frame, and no sooner.
        if (frames_ >= record_.input.size()) {
            stoppedBy_ = record_.stoppedBy;
            return true;
        }
        return false;
    }
    if (line_.stats) SampleMemory();
    const double limit = line_.seconds > 0             ? line_.seconds
                         : inWindow_ || line_.runs > 0 ? 0
                         : line_.mode                  ? kDefaultRunSeconds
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
            ++runsPlayed_;
            Tavrel::Controller* controller = Tavrel::Controller::Current();
            if (runsPlayed_ < line_.runs && controller) {
                endFrame_ = 0;
                controller->OnStart();  // what the end panel's play-again button does
                return false;
            }
            stoppedBy_ = "run end";
            return true;
        }
    }
    return false;
}

namespace {

double gProcessStart = 0;

// Resident memory of this process in kB (0 where /proc is not there).
long ResidentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
    }
    std::fclose(status);
    return kb;
}

}  // namespace

void GameRun::SetProcessStart(double steadySeconds) noexcept {
    gProcessStart = steadySeconds;
}

void GameRun::SampleMemory() {
    if (frames_ == 1) firstFrameMs_ = (Now() - gProcessStart) * 1000;
    if (frames_ % kFrameRate != 0) return;  // once a game second is plenty
    const long kb = ResidentKb();
    if (frames_ == 10 * kFrameRate) memoryAfter10s_ = kb;
    const std::size_t hour = frames_ / (3600 * kFrameRate);
    if (hourPeaks_.size() <= hour) hourPeaks_.resize(hour + 1, 0);
    hourPeaks_[hour] = std::max(hourPeaks_[hour], kb);
    if (hourObjectPeaks_.size() <= hour) hourObjectPeaks_.resize(hour + 1, 0);
    hourObjectPeaks_[hour] = std::max(hourObjectPeaks_[hour], Host::Engine::Current().ObjectCount());
}

void GameRun::PrintStats() const {
    if (firstFrameMs_ >= 0) std::fprintf(stderr, "start-up to first frame: %.0f ms\n", firstFrameMs_);
    if (memoryAfter10s_ > 0)
        std::fprintf(stderr, "resident memory after 10 s of play: %.1f MB\n",
                     static_cast<double>(memoryAfter10s_) / 1024);
    // Only whole hours compare fairly: the last, unfinished one is left out.
    const std::size_t hours = frames_ / (3600 * kFrameRate);
    if (hours >= 2) {
        const long first = hourPeaks_[0], last = hourPeaks_[hours - 1];
        std::fprintf(
            stderr, "resident memory peak: first game hour %.1f MB, game hour %zu %.1f MB (%+ld kB)\n",
            static_cast<double>(first) / 1024, hours, static_cast<double>(last) / 1024, last - first);
        std::fprintf(stderr, "resident memory peak per game hour (MB):");
        for (std::size_t h = 0; h < hours; ++h)
            std::fprintf(stderr, " %.1f", static_cast<double>(hourPeaks_[h]) / 1024);
        std::fprintf(stderr, "\n");
        std::fprintf(stderr, "scene objects peak: first game hour %zu, game hour %zu %zu\n",
                     hourObjectPeaks_[0], hours, hourObjectPeaks_[hours - 1]);
    }
}

std::uint64_t GameRun::StateChecksum() {
    Fnv1a h;
    if (const Tavrel::Model* model = Host::GameObject::FindObjectOfType<Tavrel::Model>()) {
        h.AddValue(model->Score());
        h.AddValue(model->Life());
        h.AddValue(model->RemaningTime());
        h.AddValue(model->IsStarted());
    }
    for (Tavrel::GameItem* item : Host::GameObject::FindObjectsOfType<Tavrel::GameItem>()) {
        const Host::Vector3 p = item->GetTransform()->Position();
        h.AddValue(p.x);
        h.AddValue(p.y);
        h.AddValue(item->IsTouched());
        h.AddValue(static_cast<int>(item->ItemType()));
    }
    return h.Value();
}

void GameRun::RecordFrame() {
    FrameInput f;
    f.dt = Host::Time::UnscaledDeltaTime();
    const Host::Vector3 pointer = Host::Input::MousePosition();
    f.x = pointer.x;
    f.y = pointer.y;
    for (int b = 0; b < 3; ++b)
        f.buttons |= static_cast<std::uint8_t>(Host::Input::GetMouseButton(b) ? 1 << b : 0);
    f.paused = inWindow_ && !Host::WindowApp::Focused();
    for (int k = 1; k < Host::kKeyCodeCount && f.keys.size() < RunRecord::kMaxKeys; ++k) {
        const auto key = static_cast<Host::KeyCode>(k);
        if (Host::IsValidKeyCode(key) && Host::Input::GetKey(key))
            f.keys.push_back(static_cast<std::uint16_t>(k));
    }
    for (const Host::Touch& t : Host::Input::Touches()) {
        if (f.touches.size() >= RunRecord::kMaxTouches) break;
        f.touches.push_back({t.fingerId, t.position.x, t.position.y, static_cast<std::uint8_t>(t.phase)});
    }
    record_.input.push_back(std::move(f));
    if (frames_ % RunRecord::kChecksumInterval == 0) record_.checksums.push_back(StateChecksum());
}

int GameRun::WriteRecord() const {
    RunRecord r = record_;
    r.gameVersion = std::string("Tavrel on OrvaneEngine ") + OrvaneEngine::Orvane::Version;
    r.mode = line_.mode ? static_cast<std::uint8_t>(*line_.mode) : 2;
    r.seed = seed_;
    r.autoplay = line_.autoplay;
    r.seconds = line_.seconds;
    r.frames = line_.frames;
    r.stoppedBy = stoppedBy_;
    std::string error;
    if (!Host::WriteFileAtomically(line_.record, Encode(r), error)) {
        std::fprintf(stderr, "Could not write the record %s: %s\n", line_.record.c_str(), error.c_str());
        return 1;
    }
    std::printf("Run recorded to %s\n", line_.record.c_str());
    return 0;
}

bool GameRun::LoadReplay() {
    std::string bytes, error;
    int errorNumber = 0;
    if (!Host::ReadWholeFile(line_.replay, bytes, errorNumber)) {
        error = std::strerror(errorNumber);
    } else if (Decode(bytes, record_, error)) {
        line_.mode =
            record_.mode == 2 ? std::nullopt : std::optional(static_cast<Tavrel::GameModes>(record_.mode));
        line_.seed = record_.seed;
        line_.autoplay = record_.autoplay;
        line_.seconds = record_.seconds;
        line_.frames = record_.frames;
        replaying_ = true;
        return true;
    }
    std::fprintf(stderr, "tavrel: cannot replay %s: %s\n", line_.replay.c_str(), error.c_str());
    return false;
}

// The recorded state of each frame is fed as the changes from the frame before, the way the window
// feeds its events, so presses and releases fall on the same frames as when the run was recorded.
void GameRun::StartReplayInput(Host::Engine& engine) {
    Host::InputScript script;
    script.Every([this, previous = FrameInput{}](Host::InputSystem& input, std::uint64_t frame) mutable {
        if (frame >= record_.input.size()) return;
        const FrameInput& f = record_.input[frame];
        if (f.x != previous.x || f.y != previous.y || frame == 0) input.PointerMoved({f.x, f.y});
        for (int b = 0; b < 3; ++b) {
            const bool down = (f.buttons >> b) & 1, was = (previous.buttons >> b) & 1;
            if (down != was) input.PointerButton(b, down);
        }
        for (std::uint16_t k : previous.keys) {
            if (std::find(f.keys.begin(), f.keys.end(), k) == f.keys.end())
                input.KeyEvent(static_cast<Host::KeyCode>(k), false);
        }
        for (std::uint16_t k : f.keys) {
            if (std::find(previous.keys.begin(), previous.keys.end(), k) == previous.keys.end())
                input.KeyEvent(static_cast<Host::KeyCode>(k), true);
        }
        for (const TouchInput& t : f.touches) {
            const auto phase = static_cast<Host::TouchPhase>(t.phase);
            if (phase != Host::TouchPhase::Stationary) input.TouchEvent(t.fingerId, {t.x, t.y}, phase);
        }
        previous = f;
    });
    engine.GetOrAddSystem<Host::InputSystem>().SetScript(std::move(script));
}

float GameRun::NextFrameSeconds(Host::Engine& engine, float seconds) {
    if (!replaying_ || frames_ >= record_.input.size()) return seconds;
    const FrameInput& f = record_.input[frames_];
    // The window reported focus changes between frames; so does the replay.
    if (f.paused != replayPaused_) {
        replayPaused_ = f.paused;
        engine.NotifyPause(f.paused);
    }
    return f.dt;
}

int GameRun::Execute() {
    if (!line_.replay.empty() && !LoadReplay()) return 2;
    recording_ = !line_.record.empty();
    ran_ = true;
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
    if (replaying_) StartReplayInput(engine);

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
        options.ignoreInput = replaying_;
        if (replaying_)
            options.frameSeconds = [this, &engine](float real) { return NextFrameSeconds(engine, real); };
        // Without a display the runner goes headless by itself, at the same 1/60 s per frame.
        code = Host::WindowApp::Run(engine, options);
    } else {
        Host::Screen::SetSize(kWidth, kHeight);
        const float dt = 1.0f / kFrameRate;
        do {
            engine.Step(NextFrameSeconds(engine, dt));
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
    speed_ = wall > 0 ? gameSeconds_ / wall : 0;
    if (!line_.audioOut.empty()) code = std::max(code, SaveSound(audio, line_.audioOut));
    if (!replaying_ && (engine.QuitRequested() || Host::Application::IsQuitRequested())) stoppedBy_ = "quit";
    if (recording_) code = std::max(code, WriteRecord());
    if (line_.stats) PrintStats();
    if (divergedAt_ > 0) {
        std::fprintf(stderr, "replay diverges at frame %llu\n", static_cast<unsigned long long>(divergedAt_));
        code = std::max(code, 1);
    }
    return code;
}

std::string GameRun::CsvRow() const {
    const Tavrel::RunSummary& run = Tavrel::CurrentRun();
    char row[256];
    std::snprintf(row, sizeof row, "%llu,%d,%.2f,%d,%d,%d,%d,%d,%s", static_cast<unsigned long long>(seed_),
                  score_, gameSeconds_, run.itemsLaunched, run.woodsSliced, run.bombsSliced, run.combos,
                  run.livesLost, Tavrel::RunEndName(run.ended));
    return row;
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
    if (line_.runs > 0) out << "runs played: " << runsPlayed_ << '\n';
    return out.str();
}

}  // namespace App
