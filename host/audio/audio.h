#pragma once
// The host's audio in one include: clips, sources, the listener, the audio system and its backends.
#include "host/audio/audio_clip.h"
#include "host/audio/audio_listener.h"
#include "host/audio/audio_source.h"
#include "host/audio/audio_system.h"
#include "host/audio/headless_mixer.h"
#include "host/audio/play_record.h"
