/*
 * Keeps a static list of live tutorials and drives one of them from Show, through its pages, to
 * Close and Finish. Awake enters a tutorial in the list; SetUp runs once, from Start or from Show,
 * whichever comes first. The flag mShowing is raised by Show and lowered by Close, and Next and
 * Close act only in between. The callback waits in the tutorial from Show until Finish, which runs
 * after the fade-out, or at once when there is nothing to fade.
 */
#include "game/tutorial.h"

#include <algorithm>

#include "host/core/game_object.h"
#include "host/ui/button.h"
#include "host/ui/canvas_group.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "persistence/binary_file.h"
#include "persistence/vp.h"
#include "services/orvane.h"
#include "tween/shortcuts/canvas_group_extensions.h"
#include "tween/shortcuts/transform_extensions.h"
#include "utils/debugger.h"

namespace OrvaneEngine {

using Serialization::VP;

namespace {
// Used for both growing and shrinking.
constexpr float kGrowSeconds = 1.0f;
constexpr float kFadeInSeconds = 1.5f;
// Half the length of the shrink. The end of the fade, not of the shrink, triggers Finish, so the
// callback runs while the panel is still getting smaller.
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kIndicatorSeconds = 1.0f;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Registration and set-up
// ---------------------------------------------------------------------------------------------

void Tutorial::Awake() {
    // Entries of destroyed tutorials are swept out here, so the list does not grow with every
    // scene loaded.
    std::erase_if(Instances, [](const Host::Ref<Tutorial>& t) { return t.Get() == nullptr; });
    if (std::none_of(Instances.begin(), Instances.end(),
                     [this](const Host::Ref<Tutorial>& t) { return t == this; }))
        Instances.emplace_back(this);
}

void Tutorial::Start() {
    SetUp();
}

// The guard keeps the button handlers from being added twice; with two, one click would skip a
// page. It also keeps a late Start from hiding a panel that Show has already opened.
void Tutorial::SetUp() {
    if (mSetUp) return;
    mSetUp = true;
    canvasGroup = GetComponent<Host::CanvasGroup>();
    rectTransform = GetComponent<Host::RectTransform>();
    current = 0;
    if (Host::Button* next = nextButton.Get()) next->OnClick().Add(this, &Tutorial::Next);
    if (Host::Button* close = closeButton.Get()) close->OnClick().Add(this, &Tutorial::Close);
    GetGameObject()->SetActive(false);
}

// Searches in order of registration, so with duplicate keys the earliest live tutorial wins.
Tutorial* Tutorial::Find(const std::string& name) {
    for (const Host::Ref<Tutorial>& ref : Instances)
        if (Tutorial* t = ref.Get(); t && t->conditionPrefKey == name) return t;
    Utils::Debugger::LogError("There is no tutorial with the name " + name);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------------------------

void Tutorial::Show(const std::string& name, Callback callback) {
    Tutorial* t = Find(name);
    if (t && !VP::GetBool(t->conditionPrefKey)) {
        if (!t->listTutorials.empty()) {
            // Must come before the activation below, because the first set-up ends by hiding the
            // object.
            t->SetUp();
            t->callback = std::move(callback);
            t->mShowing = true;
            // The scale is zeroed before the object is activated, so the panel cannot flash at
            // full size before the tween takes over.
            t->GetTransform()->SetLocalScale({0, 0, 0});
            t->GetGameObject()->SetActive(true);
            Orvane::RegisterTweenHost();
            if (Host::RectTransform* rt = t->rectTransform.Get())
                Extensions::DOScale(rt, {0, 0, 0}, {1, 1, 1}, kGrowSeconds)->SetEase(t->easeType).Start();
            else
                t->GetTransform()->SetLocalScale({1, 1, 1});
            if (Host::CanvasGroup* group = t->canvasGroup.Get())
                Extensions::DOFadeIn(group, kFadeInSeconds)->SetEase(t->easeType).Start();
            else
                t->ReportOnce(t->mReportedGroup,
                              "Tutorial: the panel has no CanvasGroup; it shows and hides at once");
            t->ShowCurrentPage();
            return;
        }
        Utils::Debugger::Log("There is 0 tutorial to show for {0} ", t->GetGameObject(), name);
    }
    // Reached only when nothing was shown. The callback was not moved from on these paths, and an
    // empty one is allowed.
    if (callback) callback();
}

void Tutorial::ShowCurrentPage() {
    // After the last page the index equals the page count, so a later Show opens the panel without
    // a page.
    if (current < 0 || current >= static_cast<int>(listTutorials.size())) return;
    const Task& task = listTutorials[static_cast<size_t>(current)];
    if (Host::RectTransform* pointer = indicator.Get()) {
        if (task.EnableIndicator()) {
            pointer->GetGameObject()->SetActive(true);
            Extensions::DOMoveAnchor3D(pointer, task.Position(), kIndicatorSeconds)
                ->SetEase(Interpolations::EaseTypes::BackOut)
                .Start();
        } else {
            pointer->GetGameObject()->SetActive(false);
        }
    }
    if (Host::Text* text = task.Label())
        text->GetGameObject()->SetActive(true);
    else
        ReportOnce(mReportedLabel, "Tutorial: a page has no text to show");
}

// With two pages, the first call goes from 0 to 1 and shows the second page; the next goes to 2,
// which is the count, and closes. The old text is hidden before the index moves, since it is found
// through that index.
void Tutorial::Next() {
    if (!mShowing) return;
    if (current >= 0 && current < static_cast<int>(listTutorials.size()))
        if (Host::Text* text = listTutorials[static_cast<size_t>(current)].Label())
            text->GetGameObject()->SetActive(false);
    current += 1;
    if (current < static_cast<int>(listTutorials.size()))
        ShowCurrentPage();
    else
        Close();
}

void Tutorial::Close() {
    if (!mShowing) return;
    // Lowered before the tweens start, so a press during the fade-out returns early and Finish
    // runs once for each showing.
    mShowing = false;
    Orvane::RegisterTweenHost();
    if (Host::RectTransform* rt = rectTransform.Get())
        Extensions::DOScale(rt, {1, 1, 1}, {0, 0, 0}, kGrowSeconds)->SetEase(easeType).Start();
    Host::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        GetGameObject()->SetActive(false);
        Finish();
        return;
    }
    // The fade may outlive the tutorial, so the handler holds a weak reference. If the scene goes
    // first, the tutorial is not marked as seen and the callback does not run.
    Host::Ref<Tutorial> self(this);
    Extensions::DOFadeOut(group, kFadeOutSeconds)
        ->OnComplete([self](Interpolations::Interpolable&) {
            if (Tutorial* t = self.Get()) t->Finish();
        })
        .Start();
}

void Tutorial::Finish() {
    // Set before saving, so the flag holds in memory even when the save fails.
    VP::SetBool(conditionPrefKey, true);
    try {
        VP::Save();
    } catch (const Serialization::SerializationError& e) {
        Utils::Debugger::LogError("Tutorial: could not save that {0} was shown: {1}", this, conditionPrefKey,
                                  std::string(e.what()));
    }
    if (callback) {
        // A copy: the callback may show this tutorial's successor, which could replace it.
        const Callback done = callback;
        done();
    }
}

void Tutorial::ReportOnce(bool& reported, const std::string& message) {
    if (!reported) Utils::Debugger::LogWarning(message, this);
    reported = true;
}

}  // namespace OrvaneEngine
