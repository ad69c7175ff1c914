// tavrel: starts the game's host and runs the smoke scene, in a window or headless.
//
//   tavrel                                   a window (headless when there is no display)
//   tavrel --headless --frames 120 --screenshot shot.png --audio-out mix.wav

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/smoke_scene.h"
#include "host/audio/audio_system.h"
#include "host/audio/headless_mixer.h"
#include "host/host.h"
#include "host/input/input_system.h"
#include "host/platform/application.h"
#include "host/render/render_system.h"
#include "host/window/window_app.h"

int main(int argc, char** argv) {
    const App::CommandLine line = App::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::fputs(App::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "tavrel: %s\n%s", line.error.c_str(), App::CommandLine::Usage());
        return 2;
    }

    Host::Engine engine;
    Host::Application::SetTargetFrameRate(60);
    engine.AddSystem<Host::RenderSystem>();
    Host::AudioSystem& audio = engine.GetOrAddSystem<Host::AudioSystem>();
    Host::WindowOptions options;
    options.headless = line.headless;
    options.frames = line.frames;
    options.screenshot = line.screenshot;
    options.onStart = [&audio, &engine, &line](bool inWindow) {
        // Sound goes to the device only in a window and when it is not to be written out.
        if (inWindow && line.audioOut.empty()) audio.UseDevice();
        if (!inWindow) {
            // Nobody clicks a headless run: a scripted click shows the button's reaction in the
            // screenshot and its sound in the mix.
            Host::InputScript script;
            script.At(20).Click(App::SmokeScene::ButtonCentre());
            engine.GetOrAddSystem<Host::InputSystem>().SetScript(script);
        }
    };

    App::SmokeScene::Register();
    Host::SceneManager::LoadScene(App::SmokeScene::kName);
    int code = Host::WindowApp::Run(engine, options);
    if (!line.audioOut.empty()) {
        Host::HeadlessMixer* mixer = audio.Headless();
        if (mixer && mixer->WriteWav(line.audioOut)) {
            std::printf("Sound written to %s\n", line.audioOut.c_str());
        } else {
            std::fprintf(stderr, "Could not write the sound to %s\n", line.audioOut.c_str());
            code = 1;
        }
    }
    std::printf("Frames: %llu, button clicks: %d\n", static_cast<unsigned long long>(Host::Time::FrameCount()),
                App::SmokeScene::Clicks());
    return code;
}
