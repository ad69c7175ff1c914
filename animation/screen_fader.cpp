/*
 * Fades a cover image out or in, beginning with a fade-out when the component starts. Each fade
 * ends the one still running, activates the cover, then builds and starts a new tween. The running
 * flag guards termination, so a tween that has already ended is not terminated again through the
 * pointer kept here.
 */
#include "animation/screen_fader.h"

#include "host/core/game_object.h"
#include "tween/shortcuts/image_extensions.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Interpolations {

// The tween and its running flag are not copied, so a copy never ends its source's fade.
ScreenFader::ScreenFader(const ScreenFader& other)
    : Host::Behaviour(other), fader(other.fader), duration(other.duration), ease(other.ease) {}

void ScreenFader::Start() {
    FadeOut();
}

void ScreenFader::OnDestroy() {
    EndFade();
}

void ScreenFader::EndFade() {
    if (!mFadeRunning) return;
    mFadeRunning = false;
    if (mFade) mFade->Terminate();
}

Host::Image* ScreenFader::PrepareCover(bool clockwise) {
    // This must precede the activation below: terminating a running fade-out fires its callback,
    // which deactivates the cover.
    EndFade();
    Host::Image* cover = fader.Get();
    if (!cover) {
        Utils::Debugger::LogError("ScreenFader: no cover image is set", GetGameObject());
        return nullptr;
    }
    cover->GetGameObject()->SetActive(true);
    cover->SetFillClockwise(clockwise);
    return cover;
}

void ScreenFader::FadeOut() {
    Host::Image* cover = PrepareCover(false);
    if (!cover) return;
    mFade = Extensions::DOFade(cover, 1.0f, 0.0f, duration);
    // Both references are checked separately when the tween ends, so the cover is still switched
    // off if the fader is already gone.
    Host::Ref<ScreenFader> self(this);
    Host::Ref<Host::GameObject> coverObject(cover->GetGameObject());
    mFade->SetEase(ease).OnTerminate([self, coverObject](Interpolable&) {
        if (ScreenFader* f = self.Get()) f->mFadeRunning = false;
        if (Host::GameObject* go = coverObject.Get()) go->SetActive(false);
    });
    mFadeRunning = true;
    mFade->Start();
}

// Nothing deactivates the cover at the end, so it stays opaque over the screen until a later
// FadeOut.
void ScreenFader::FadeIn() {
    Host::Image* cover = PrepareCover(true);
    if (!cover) return;
    mFade = Extensions::DOFade(cover, 0.0f, 1.0f, duration);
    Host::Ref<ScreenFader> self(this);
    mFade->SetEase(ease).OnTerminate([self](Interpolable&) {
        if (ScreenFader* f = self.Get()) f->mFadeRunning = false;
    });
    mFadeRunning = true;
    mFade->Start();
}

}  // namespace OrvaneEngine::Interpolations
