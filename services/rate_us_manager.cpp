/*
 * Decides on each creation whether to ask for a rating: Awake calls Request, which binds the
 * buttons, reads the stored count and then hides the object or fades the pop-up in. The three
 * button handlers go through Answer, which overwrites the count, saves it and fades the pop-up
 * out. The stored count is the only state carried from one entry to the next.
 */
#include "services/rate_us_manager.h"

#include <climits>
#include <cstdint>

#include "host/core/game_object.h"
#include "host/platform/application.h"
#include "host/platform/settings.h"
#include "host/ui/button.h"
#include "host/ui/canvas_group.h"
#include "services/helper.h"
#include "services/orvane.h"
#include "tween/shortcuts/canvas_group_extensions.h"
#include "utils/debugger.h"

namespace OrvaneEngine {

using Host::Settings;

namespace {
constexpr float kFadeSeconds = 1.0f;
}  // namespace

void RateUsManager::Awake() {
    // Made invisible before Request, so a fade-in starts from nothing and the pop-up does not
    // flash up first.
    if (Host::CanvasGroup* popup = popupCanvasGroup.Get()) popup->SetAlpha(0.0f);
    Request();
}

void RateUsManager::Bind(Host::Button* button, void (RateUsManager::*answer)(), const char* name) {
    if (!button) {
        Utils::Debugger::LogWarning("RateUsManager: {0} is not set; that answer cannot be given", this, name);
        return;
    }
    // Once, however often the request runs.
    button->OnClick().Remove(this, answer);
    button->OnClick().Add(this, answer);
}

int RateUsManager::ReadCount() const {
    if (!Settings::HasKey(NUM_OF_LEVEL_PLAYED)) return 0;
    const int count = Settings::GetInt(NUM_OF_LEVEL_PLAYED, INT_MIN);
    // Read with two different defaults: only a stored integer answers the same to both.
    if (count == INT_MIN && Settings::GetInt(NUM_OF_LEVEL_PLAYED, INT_MAX) == INT_MAX) {
        Utils::Debugger::LogWarning(
            "RateUsManager: the stored value under {0} is not a number; counting from 0", this,
            NUM_OF_LEVEL_PLAYED);
        return 0;
    }
    // -1 passes, being the mark of a final answer; -2 and below are reported.
    if (count < kAnswered) {
        Utils::Debugger::LogWarning(
            "RateUsManager: the stored count {0} under {1} is negative; counting from 0", this, count,
            NUM_OF_LEVEL_PLAYED);
        return 0;
    }
    return count;
}

void RateUsManager::Request() {
    Bind(btnYes.Get(), &RateUsManager::OnYes, "btnYes");
    Bind(btnLater.Get(), &RateUsManager::OnLater, "btnLater");
    Bind(btnNever.Get(), &RateUsManager::OnNever, "btnNever");

    const int count = ReadCount();
    if (count == kAnswered) {
        GetGameObject()->SetActive(false);
        return;
    }
    // In 64 bits: a huge stored count must not wrap round below the threshold.
    const int64_t next = static_cast<int64_t>(count) + 1;
    // With a threshold of 2, a stored 0 gives 1, which is saved and hides the object; a stored 1
    // gives 2 and shows the pop-up. The 1 stays stored, so leaving without an answer brings the
    // prompt back on the next entry.
    if (next < NumberOfLevelPlayedToShowRateUs) {
        // The cast loses nothing, because next is below an int threshold.
        Settings::SetInt(NUM_OF_LEVEL_PLAYED, static_cast<int>(next));
        GetGameObject()->SetActive(false);
    } else if (Host::CanvasGroup* popup = popupCanvasGroup.Get()) {
        Orvane::RegisterTweenHost();
        Extensions::DOFadeIn(popup, kFadeSeconds)->Start();
    } else {
        Utils::Debugger::LogWarning("RateUsManager: popupCanvasGroup is not set; there is nothing to show",
                                    this);
    }
    Settings::Save();
}

void RateUsManager::OnYes() {
    // Stored and saved before the store page opens, so the answer is kept even if the player does
    // not come back.
    Answer(kAnswered);
    if (!ANDROIDURL.empty())
        Helper::OpenUrl(ANDROIDURL);
    else
        Helper::OpenAndroidMarketUrl(Host::Application::Identifier());
}

void RateUsManager::OnLater() {
    Answer(0);
}

void RateUsManager::OnNever() {
    Answer(kAnswered);
}

void RateUsManager::Answer(int count) {
    Settings::SetInt(NUM_OF_LEVEL_PLAYED, count);
    Settings::Save();
    FadeOut();
}

void RateUsManager::FadeOut() {
    Host::CanvasGroup* popup = popupCanvasGroup.Get();
    // The answer is already saved at this point; without a pop-up only the fade is skipped.
    if (!popup) return;
    Orvane::RegisterTweenHost();
    Extensions::DOFadeOut(popup, kFadeSeconds)->Start();
}

}  // namespace OrvaneEngine
