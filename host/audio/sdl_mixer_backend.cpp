// SdlMixerBackend: SDL2_mixer opens the device and calls the music hook from its audio thread; the hook
// only drains the queue of frames that the main thread mixed.

#include "host/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/audio/sample_ring_internal.h"
#include "host/audio/voice_mixer_internal.h"

namespace Host {

namespace {
constexpr int kDeviceChunk = 1024;         // frames per device callback
constexpr size_t kQueueFrames = 8192;      // about 190 ms: the most sound that can wait for the device
constexpr size_t kLeadFrames = 2 * 1024;   // silence queued at start, to ride out frame jitter
constexpr double kMaxFrameSeconds = 0.25;  // a longer frame (a stall) mixes only this much
}  // namespace

struct SdlMixerBackend::Context {
    explicit Context(detail::VoiceMixer& v) : voices(v), ring(kQueueFrames, detail::VoiceMixer::kChannels) {}

    detail::VoiceMixer& voices;
    detail::SampleRing ring;
    std::vector<float> scratch;
    double owedFrames = 0;

    static void Hook(void* user, Uint8* stream, int bytes) {
        auto* ctx = static_cast<Context*>(user);
        const auto frames = static_cast<size_t>(bytes) / (sizeof(float) * detail::VoiceMixer::kChannels);
        ctx->ring.Pull(reinterpret_cast<float*>(stream), frames);
    }
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(detail::VoiceMixer& voices, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts to whatever the device wants, so the mix stays 44.1 kHz
    // stereo float.
    if (Mix_OpenAudioDevice(detail::VoiceMixer::kRate, AUDIO_F32SYS, detail::VoiceMixer::kChannels,
                            kDeviceChunk, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto ctx = std::make_unique<Context>(voices);
    std::vector<float> lead(kLeadFrames * detail::VoiceMixer::kChannels, 0.0f);
    ctx->ring.Push(lead.data(), kLeadFrames);
    Mix_HookMusic(&Context::Hook, ctx.get());
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(std::move(ctx)));
}

SdlMixerBackend::SdlMixerBackend(std::unique_ptr<Context> context) : ctx_(std::move(context)) {}

SdlMixerBackend::~SdlMixerBackend() {
    // The hook must be gone before the queue it reads.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::Advance(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    ctx_->owedFrames += std::min(seconds, kMaxFrameSeconds) * detail::VoiceMixer::kRate;
    const double whole = std::floor(ctx_->owedFrames);
    ctx_->owedFrames -= whole;
    const auto frames = static_cast<int>(whole);
    if (frames <= 0) return;
    ctx_->scratch.resize(static_cast<size_t>(frames) * detail::VoiceMixer::kChannels);
    ctx_->voices.Render(ctx_->scratch.data(), frames);
    for (float& s : ctx_->scratch) s = std::clamp(s, -1.0f, 1.0f);
    ctx_->ring.Push(ctx_->scratch.data(), static_cast<size_t>(frames));
}

}  // namespace Host
