/*
 * Static wrappers that pass button actions on to the application and the sound manager; the store
 * link checks its input first and then goes through OpenUrl like any other address.
 */
#include "services/helper.h"

#include <algorithm>

#include "host/platform/application.h"
#include "services/sound_manager.h"
#include "utils/debugger.h"
#include "utils/string_format.h"

namespace OrvaneEngine {

namespace {
bool IsPackageName(const std::string& name) {
    // all_of is true for an empty range, so emptiness is tested apart. Plain character ranges keep
    // the result independent of the locale.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.';
    });
}
}  // namespace

void Helper::Quit() {
    Host::Application::Quit();
}

bool Helper::OpenUrl(const std::string& url) {
    return Host::Application::OpenURL(url);
}

bool Helper::OpenAndroidMarketUrl(const std::string& packageName) {
    if (!IsPackageName(packageName)) {
        Utils::Debugger::LogError("\"{0}\" is not a package name; the store page is not opened", packageName);
        return false;
    }
    return OpenUrl(Utils::Format(kMarketUrl, packageName));
}

void Helper::PlaySound(const std::shared_ptr<Host::AudioClip>& clip) {
    SoundManager::PlayEffect(clip);
}

}  // namespace OrvaneEngine
