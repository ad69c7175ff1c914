/*
 * Asks the service for the clip on each Play instead of reusing the stored one.
 */
#include "localization/localized_audio.h"

#include "host/audio/audio_source.h"
#include "localization/zul_localization.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Localization {

void LocalizedAudio::Play() {
    if (!key) {
        Utils::Debugger::LogError(kNoKeyMessage, GetGameObject());
        return;
    }
    // Assigned before the test, so a lookup that finds nothing also drops the clip of an earlier
    // Play.
    clip = ZULLocalization::GetAudio(*key);
    if (clip) {
        Host::AudioSource::PlayClipAtPoint(clip, Host::Vector3(0, 0, 0));
    } else {
        Utils::Debugger::LogError(std::string(kNoClipMessage) + *key, GetGameObject());
    }
}

}  // namespace OrvaneEngine::Localization
