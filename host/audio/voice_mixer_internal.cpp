/*
 * Keeps a flat list of playing voices and sums them into stereo blocks. Start adds a voice, Render
 * has MixVoice move it along block by block, and it leaves the list through a stop call or when
 * Render finds that it has ended. Render works in two stages: it marks and erases ended voices
 * first, and then destroys the objects of emitters that asked for it.
 */
#include "host/audio/voice_mixer_internal.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/game_object.h"
#include "host/core/log.h"

namespace Host::detail {

// Id 0 means no voice: it is the answer to a refusal, Find never matches it, and Render uses it as
// its removal mark. Real ids therefore count from 1.
std::uint64_t VoiceMixer::Start(const AudioSource& source, std::shared_ptr<AudioClip> clip, float scale,
                                bool main) {
    if (!clip) return 0;
    if (voices_.size() >= kMaxVoices) {
        // Only the first refusal is logged until Render has removed ended voices and the list is
        // below the limit again.
        if (!warnedFull_)
            Log::Warning("Audio: " + std::to_string(kMaxVoices) + " voices already play; '" + clip->Name() +
                             "' was not started.",
                         source.GetGameObject());
        warnedFull_ = true;
        return 0;
    }
    Voice voice;
    voice.id = nextId_++;
    voice.source = &source;
    voice.scale = scale;
    voice.main = main;
    // Backwards playback starts at the last frame.
    voice.position = source.Pitch() < 0 ? std::max(0, clip->Samples() - 1) : 0;
    // Moved only now, because the start position above still reads the clip's length through this
    // pointer.
    voice.clip = std::move(clip);
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

// The result points into the vector, so a later Start or removal can leave it dangling; keep the
// id and not the pointer.
Voice* VoiceMixer::Find(std::uint64_t id) noexcept {
    if (id == 0) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void VoiceMixer::Stop(std::uint64_t id) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; }),
                  voices_.end());
}

void VoiceMixer::StopAllOf(const AudioSource& source) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return v.source.Get() == &source; }),
                  voices_.end());
}

void VoiceMixer::SetPausedAllOf(const AudioSource& source, bool paused) {
    for (Voice& v : voices_)
        if (v.source.Get() == &source) v.paused = paused;
}

// The listener's pause does not count here: a source still counts as playing while the whole mix
// is paused.
bool VoiceMixer::AnyPlaying(const AudioSource& source) const noexcept {
    for (const Voice& v : voices_)
        if (!v.paused && v.source.Get() == &source) return true;
    return false;
}

bool VoiceMixer::HasVoices(const AudioSource& source) const noexcept {
    for (const Voice& v : voices_)
        if (v.source.Get() == &source) return true;
    return false;
}

void VoiceMixer::StopAll() {
    voices_.clear();
}

void VoiceMixer::DropOrphans() {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.source; }),
                  voices_.end());
}

// Adds to what `out` already holds, so the caller must clear it before the first voice. The
// position is written back on each path that moved it, which lets the next block continue without
// a gap.
bool VoiceMixer::MixVoice(Voice& voice, const AudioSource& source, float* out, int frames) const {
    const AudioClip& clip = *voice.clip;
    const int length = clip.Samples();
    // An empty clip ends at once, even when looping; wrapping its position would divide by zero.
    if (length <= 0) return false;
    // Muting only zeroes the gain, so a muted voice still advances and ends on time.
    const float gain = source.Mute() ? 0.0f : source.Volume() * voice.scale * volume;
    // Clip frames per output frame. A 22050 Hz clip gives 0.5 at pitch 1, and exactly 1.0 at pitch
    // 2, which takes the copying path below.
    const double rate = static_cast<double>(source.Pitch()) * clip.Frequency() / kRate;
    // One-shots ignore the source's loop setting, so they still end on a looping source.
    const bool loop = voice.main && source.Loop();
    const int channels = clip.Channels();
    const float* data = clip.Data().data();
    const int right = channels > 1 ? 1 : 0;
    if (rate == 0) return true;  // a pitch of 0 holds the voice where it is, silent

    double pos = voice.position;
    int f = 0;
    // At exactly one clip frame per output frame the samples are copied as they are.
    if (rate == 1.0 && pos == std::floor(pos)) {
        auto i = static_cast<int64_t>(pos);
        while (f < frames) {
            if (i >= length) {
                if (!loop) {
                    voice.position = static_cast<double>(length);
                    return false;
                }
                i %= length;
            }
            // A run stops at the end of the block or of the clip, whichever is nearer. With a
            // looping clip of 1000 frames, i at 900 and 512 frames wanted, 100 are copied, i wraps
            // to 0 and the other 412 follow.
            const int64_t run = std::min<int64_t>(frames - f, length - i);
            const float* src = data + i * channels;
            float* dst = out + static_cast<ptrdiff_t>(f) * kChannels;
            for (int64_t k = 0; k < run; ++k) {
                dst[2 * k] += src[k * channels] * gain;
                dst[2 * k + 1] += src[k * channels + right] * gain;
            }
            f += static_cast<int>(run);
            i += run;
        }
        // A clip whose last frame fills the block exactly ends now, not one block later.
        if (i >= length && !loop) {
            voice.position = static_cast<double>(length);
            return false;
        }
        voice.position = static_cast<double>(loop ? i % length : i);
        return true;
    }

    const double end = static_cast<double>(length);
    for (; f < frames; ++f) {
        if (pos >= end || pos < 0) {
            if (!loop) {
                voice.position = std::clamp(pos, 0.0, end);
                return false;
            }
            // fmod keeps the sign, so playing backwards needs the length added: with 100 frames,
            // -0.5 becomes 99.5, which blends frame 99 with frame 0.
            pos = std::fmod(pos, end);
            if (pos < 0) pos += end;
        }
        const auto i = static_cast<int64_t>(pos);
        const auto t = static_cast<float>(pos - static_cast<double>(i));
        // The frame after the last one is the first when looping, otherwise the last held.
        const int64_t j = i + 1 < length ? i + 1 : (loop ? 0 : i);
        const float* a = data + i * channels;
        const float* b = data + j * channels;
        out[2 * f] += (a[0] + (b[0] - a[0]) * t) * gain;
        out[2 * f + 1] += (a[right] + (b[right] - a[right]) * t) * gain;
        pos += rate;
    }
    if ((pos >= end || pos < 0) && !loop) {
        voice.position = std::clamp(pos, 0.0, end);
        return false;
    }
    if (loop && (pos >= end || pos < 0)) {
        pos = std::fmod(pos, end);
        if (pos < 0) pos += end;
    }
    voice.position = pos;
    return true;
}

void VoiceMixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    // Cleared before the pause check, so a paused listener gives silence and not the buffer's
    // earlier content.
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * kChannels, 0.0f);
    if (paused) return;
    bool anyEnded = false;
    for (Voice& voice : voices_) {
        const AudioSource* source = voice.source.Get();
        bool alive = source != nullptr;
        // A voice paused on its own stays in the list without moving, but a missing source ends it
        // even then.
        if (alive && !voice.paused) alive = MixVoice(voice, *source, out, frames);
        if (!alive) {
            anyEnded = true;
            voice.id = 0;  // marks it for removal below
        }
    }
    if (!anyEnded) return;
    // Kept as references and looked up again below, since destroying one object may take a later
    // source with it.
    std::vector<Ref<AudioSource>> finished;
    for (const Voice& voice : voices_)
        if (voice.id == 0)
            if (AudioSource* source = voice.source.Get(); source && source->destroyWhenDone_)
                finished.emplace_back(source);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id == 0; }),
                  voices_.end());
    if (voices_.size() < kMaxVoices) warnedFull_ = false;
    // Destroying runs hooks that may stop or start voices, so it waits until the list is settled.
    for (auto& ref : finished) {
        AudioSource* source = ref.Get();
        // An emitter with another voice left, paused or not, is kept for now; the check comes
        // again when that voice ends in a later Render.
        if (!source || HasVoices(*source)) continue;
        // Two voices of one source that end in the same block list it twice, so the second pass
        // can find its object already pending.
        if (GameObject* go = source->GetGameObject(); go && !go->IsPendingDestroy()) Object::Destroy(go);
    }
}

}  // namespace Host::detail
