#pragma once
// Audio clips made up for tests: a constant level (the mix then shows at a glance which voices sound)
// and clips computed sample by sample.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/audio_clip.h"

namespace TestSupport {

// `frames` mono frames at 44100 Hz, every sample `level`.
inline std::shared_ptr<Host::AudioClip> LevelClip(const std::string& name, int frames, float level) {
    return Host::AudioClip::Create(name, frames, 1, 44100,
                                   std::vector<float>(static_cast<size_t>(frames), level));
}

// Frame f, channel c holds sample(f, c).
inline std::shared_ptr<Host::AudioClip> ComputedClip(
    const std::string& name, int frames, int channels, int rate,
    const std::function<float(int frame, int channel)>& sample) {
    std::vector<float> data;
    data.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) data.push_back(sample(f, c));
    return Host::AudioClip::Create(name, frames, channels, rate, std::move(data));
}

}  // namespace TestSupport
