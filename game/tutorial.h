#pragma once
// Tutorial: a panel of hint pages shown once, remembered as seen in the preference store.
//
//   // Scene content: a panel object (RectTransform, CanvasGroup, Tutorial) with one text per page.
//   tutorial->conditionPrefKey = "SwipeTutorial";
//   tutorial->listTutorials = {{swipeHint, true, {0, -120, 0}}, {bombHint, false, {}}};
//   // Game code, any time after the panel exists:
//   Tutorial::Show("SwipeTutorial", [] { StartRun(); });   // runs StartRun at once once it was seen
//
// A tutorial registers itself when created and hides its object when it starts. Show grows the panel
// from zero scale over a second and fades it in over 1.5 s (both with easeType), then shows the
// current page: its text, and the indicator moved to the page's spot (BackOut, 1 s) or hidden. Next
// goes to the following page and closes after the last; Close shrinks the panel and fades it out over
// half a second, then marks the tutorial as seen (the boolean preference conditionPrefKey), saves the
// store and runs the callback given to Show.
//
// Pages are shown once per scene: the page index is not reset by Show. Next and Close do nothing
// while the tutorial is not showing, so a late button press cannot close it twice. Show before the
// tutorial's own start sets it up first (the start then leaves it visible). A store that cannot be
// saved is reported through the framework logger; the callback still runs. The buttons and the
// indicator are optional; a page without its text and a panel without a group are reported once
// each, and the rest carries on (without a group the panel shows and hides at once).

#include <functional>
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/math/vector3.h"
#include "tween/ease_types.h"

namespace Host {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Host

namespace OrvaneEngine {

class Tutorial : public Host::Behaviour {
public:
    using Callback = std::function<void()>;

    // One page: its text object and where the indicator points.
    struct Task {
        Host::Ref<Host::Text> label;
        bool enableIndicator = false;
        // Anchored position of the indicator on this page.
        Host::Vector3 indicatorPosition{};

        [[nodiscard]] Host::Text* Label() const { return label.Get(); }
        [[nodiscard]] bool EnableIndicator() const noexcept { return enableIndicator; }
        [[nodiscard]] Host::Vector3 Position() const noexcept { return indicatorPosition; }
    };

    // Shows the tutorial `name` unless it was seen, then runs `callback` when it closes; runs `callback`
    // at once when there is nothing to show (seen, unknown name, no pages).
    static void Show(const std::string& name, Callback callback);
    // The first live tutorial whose conditionPrefKey is `name`; none (with an error) when there is none.
    [[nodiscard]] static Tutorial* Find(const std::string& name);

    void Next();
    void Close();

    [[nodiscard]] int Current() const noexcept { return current; }
    [[nodiscard]] bool IsShowing() const noexcept { return mShowing; }

    // Content, in declaration order.
    bool __help__ = false;
    // The tutorial's name, and the boolean preference that marks it as seen.
    std::string conditionPrefKey;
    Interpolations::EaseTypes easeType = Interpolations::EaseTypes::Linear;
    Host::Ref<Host::Button> nextButton;        // optional
    Host::Ref<Host::Button> closeButton;       // optional
    Host::Ref<Host::RectTransform> indicator;  // optional
    std::vector<Task> listTutorials;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetUp();
    void ShowCurrentPage();
    void Finish();
    void ReportOnce(bool& reported, const std::string& message);

    int current = 0;
    Callback callback;
    Host::Ref<Host::RectTransform> rectTransform;
    Host::Ref<Host::CanvasGroup> canvasGroup;
    // Weak: a tutorial that went with its scene reads as none and is dropped at the next registration.
    static inline std::vector<Host::Ref<Tutorial>> Instances;

    bool mSetUp = false;
    bool mShowing = false;
    bool mReportedGroup = false;
    bool mReportedLabel = false;
};

}  // namespace OrvaneEngine
