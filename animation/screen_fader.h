#pragma once
// ScreenFader: a full-screen cover whose opacity is tweened to hide or show the screen between scenes.
//
//   auto* fader = Host::GameObject::Instantiate(RegisterScreenFaderTemplate(), canvas->GetTransform())
//                     ->GetComponent<ScreenFader>();   // uncovers the screen as it starts
//   fader->FadeIn();                                    // covers it again, e.g. before a scene load
//
// FadeOut runs once by itself when the fader's object starts. A fade started while the other one runs
// ends that one first, so a late end of an uncovering never hides a cover that is coming up.

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/ui/image.h"
#include "tween/ease_types.h"
#include "tween/interpolable.h"

namespace OrvaneEngine::Interpolations {

class ScreenFader : public Host::Behaviour {
public:
    ScreenFader() = default;
    ScreenFader(const ScreenFader& other);

    // Uncovers the screen: the cover shown, its alpha 1 -> 0, then the cover hidden.
    void FadeOut();
    // Covers the screen: the cover shown, its alpha 0 -> 1; the cover stays shown.
    void FadeIn();

    Host::Ref<Host::Image> fader;  // the cover
    float duration = 0.5f;         // seconds of each fade
    EaseTypes ease = EaseTypes::Linear;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The cover, shown and set for a fade in the given sweep direction; null (with an error) without one.
    Host::Image* PrepareCover(bool clockwise);
    void EndFade();

    InterpolablePtr mFade;
    bool mFadeRunning = false;  // mFade is started and not terminated: still this fader's to end
};

}  // namespace OrvaneEngine::Interpolations
