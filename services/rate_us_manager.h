#pragma once
// RateUsManager: counts how often its scene is entered and, from a threshold on, fades in a rate-us
// pop-up with yes, later and never buttons.
//
//   auto* rate = menuObject->AddComponent<RateUsManager>();   // set up while the object is inactive:
//   rate->btnYes = yes; rate->btnLater = later; rate->btnNever = never;
//   rate->popupCanvasGroup = popup;                           // the request runs when it is created
//
// The count lives in the host's stored settings under NUM_OF_LEVEL_PLAYED. Entering the scene adds 1
// and hides the object while the count stays below the threshold; at the threshold the pop-up fades in
// over a second (the count stays). "Later" sets the count to 0, so with the default threshold of 2 the
// prompt comes on every second entry; "yes" and "never" store -1, after which the object hides itself
// at once on every entry and nothing is written. Each answer saves the settings and fades the pop-up
// out.
//
// "Yes" also opens the store page: ANDROIDURL when it is set, else the Android store page of this
// application's identifier, through Helper (only http, https and market addresses open).
//
// A stored count that is not an integer, or negative other than -1, is reported through the framework
// logger and counted from 0. Missing buttons or pop-up group are reported once each; the rest works.

#include <string>

#include "host/core/component.h"
#include "host/core/object.h"

namespace Host {
class Button;
class CanvasGroup;
}  // namespace Host

namespace OrvaneEngine {

class RateUsManager : public Host::Behaviour {
public:
    static constexpr const char* kDefaultKey = "___NUM_OF_LEVEL_PLAYED___";
    // The stored count once the user answered yes or never.
    static constexpr int kAnswered = -1;

    // Subscribes the buttons, reads and updates the count, and hides the object or fades the pop-up in.
    void Request();
    // The three answers (bound to the buttons by Request).
    void OnYes();
    void OnLater();
    void OnNever();

    // Content, in declaration order.
    int NumberOfLevelPlayedToShowRateUs = 2;
    // Store pages; ANDROIDURL, when set, is what "yes" opens. iOSURL is kept for content made for other
    // platforms and not used here.
    std::string iOSURL;
    std::string ANDROIDURL;
    Host::Ref<Host::Button> btnYes;
    Host::Ref<Host::Button> btnLater;
    Host::Ref<Host::Button> btnNever;
    Host::Ref<Host::CanvasGroup> popupCanvasGroup;
    std::string NUM_OF_LEVEL_PLAYED = kDefaultKey;

protected:
    void Awake() override;

private:
    // The count as stored, 0 when absent or unusable (reported).
    [[nodiscard]] int ReadCount() const;
    void Answer(int count);
    void Bind(Host::Button* button, void (RateUsManager::*answer)(), const char* name);
    void FadeOut();
};

}  // namespace OrvaneEngine
