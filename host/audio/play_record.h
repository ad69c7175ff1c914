#pragma once
// PlayRecord: one entry of the audio system's journal of plays, kept by the headless mixer so that
// tests can check what was played, how loud, where and when.

#include <optional>
#include <string>

#include "host/math/vector3.h"

namespace Host {

enum class PlayKind {
    Play,     // AudioSource::Play, the main voice
    OneShot,  // AudioSource::PlayOneShot
    AtPoint,  // AudioSource::PlayClipAtPoint
};

struct PlayRecord {
    std::string clip;  // the clip's name
    float volume = 1;  // source volume times the one-shot scale, before mute and the listener volume
    std::optional<Vector3> position;  // the world position of positional plays
    double gameTime = 0;              // scaled seconds at the play
    double realTime = 0;              // unscaled seconds at the play
    std::string source;               // name of the source's object
    PlayKind kind = PlayKind::Play;
};

}  // namespace Host
