#pragma once
// Helper: one-line operations to bind to buttons.
//
//   quitButton->OnClick().Add([] { Helper::Quit(); });
//   rateButton->OnClick().Add([] { Helper::OpenAndroidMarketUrl("com.tavrel.game"); });
//
// They need no state, so they are class-wide; a Helper placed on an object offers them to the editor's
// button bindings. Addresses are opened by the host without a shell, and only http, https and market
// addresses are accepted: anything else is refused with a warning in the host log and nothing runs.

#include <memory>
#include <string>

#include "host/core/component.h"

namespace Host {
class AudioClip;
}

namespace OrvaneEngine {

class Helper : public Host::Behaviour {
public:
    static constexpr const char* kMarketUrl = "market://details?id={0}";

    // Ends the application after the current frame.
    static void Quit();
    // Answers whether the address was accepted and handed to the system.
    static bool OpenUrl(const std::string& url);
    // The store page of `packageName` ("market://details?id=<packageName>"). A package name must be
    // letters, digits, '_' and '.' only; any other text is refused with an error and nothing opens, so a
    // name cannot smuggle extra query parameters into the address.
    static bool OpenAndroidMarketUrl(const std::string& packageName);
    // An effect through the sound manager (at the effect volume, when effects are on).
    static void PlaySound(const std::shared_ptr<Host::AudioClip>& clip);
};

}  // namespace OrvaneEngine
