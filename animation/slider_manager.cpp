/*
 * Lays out the children of a parent in a row and moves the whole row by one place at a time.
 * Starting collects the slides, binds the two buttons, places the slides around the first one and
 * shows it. A slide request is refused while a movement runs or at either end of the row;
 * otherwise it changes the current index at once, tweens the slides and leaves a delayed call to
 * hide the others afterwards. The per-frame update derives the buttons' visibility from that
 * index.
 */
#include "animation/slider_manager.h"

#include "host/core/game_object.h"
#include "host/core/time.h"
#include "services/orvane.h"
#include "tween/shortcuts/transform_extensions.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Interpolations {

// The settings; the slides and the running state belong to the instance that started.
SliderManager::SliderManager(const SliderManager& other)
    : Host::Behaviour(other),
      slidesParent(other.slidesParent),
      leftButton(other.leftButton),
      rightButton(other.rightButton),
      distanceBetweenSlides(other.distanceBetweenSlides),
      speed(other.speed),
      easeType(other.easeType),
      autoHideButton(other.autoHideButton),
      disableOnHide(other.disableOnHide),
      startFromMiddle(other.startFromMiddle) {}

void SliderManager::SetButtonShown(const Host::Ref<Host::Button>& button, bool shown) {
    if (Host::Button* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

// The buttons are bound only after every child has proved to be a RectTransform, so the early
// returns leave no handlers behind.
void SliderManager::Start() {
    Host::RectTransform* parent = slidesParent.Get();
    if (!parent) {
        Utils::Debugger::LogError("SliderManager: no slidesParent is set", GetGameObject());
        return;
    }
    slideCount = parent->ChildCount();
    // With fewer than two slides there is nowhere to move: both buttons are hidden and the slide
    // keeps its own position.
    if (slideCount < 2) {
        SetButtonShown(leftButton, false);
        SetButtonShown(rightButton, false);
        return;
    }
    slides.clear();
    for (Host::Transform* child : parent->Children()) {
        auto* slide = dynamic_cast<Host::RectTransform*>(child);
        if (!slide) {
            Utils::Debugger::LogError("SliderManager: every slide needs a RectTransform",
                                      child->GetGameObject());
            // Keeps the count in step with the slides gathered before the child that failed.
            slideCount = static_cast<int>(slides.size());
            return;
        }
        slides.emplace_back(slide);
    }
    if (Host::Button* left = leftButton.Get()) left->OnClick().Add(this, &SliderManager::SlideLeft);
    if (Host::Button* right = rightButton.Get()) right->OnClick().Add(this, &SliderManager::SlideRight);
    mBound = true;

    // Slide `first` at the centre, the others one distance apart in order.
    const int first = startFromMiddle ? (slideCount - 1) / 2 : 0;
    // With 5 slides from the middle, first is 2; at a distance of 800 they stand at -1600, -800,
    // 0, 800 and 1600. With 4 slides first is 3 / 2 = 1.
    for (int i = 0; i < slideCount; ++i) {
        Host::RectTransform* slide = slides[static_cast<size_t>(i)].Get();
        slide->SetAnchoredPosition3D({static_cast<float>(i - first) * distanceBetweenSlides, 0.0f, 0.0f});
    }
    current = first;
    ShowOnly(current);
}

void SliderManager::OnDestroy() {
    // Handlers are removed only if Start got as far as adding them.
    if (!mBound) return;
    if (Host::Button* left = leftButton.Get()) left->OnClick().Remove(this, &SliderManager::SlideLeft);
    if (Host::Button* right = rightButton.Get()) right->OnClick().Remove(this, &SliderManager::SlideRight);
}

// With disableOnHide off the condition holds for each index, so all slides stay active.
void SliderManager::ShowOnly(int index) {
    for (int i = 0; i < static_cast<int>(slides.size()); ++i)
        if (Host::RectTransform* slide = slides[static_cast<size_t>(i)].Get())
            slide->GetGameObject()->SetActive(i == index || !disableOnHide);
}

// A movement ends when its delayed call runs, or (should the façade drop that call, as a scene change
// does) once its time is over: a slider never stays refused for good.
bool SliderManager::IsMoving() const {
    return mMoving && Host::Time::GameTime() < mMoveEnd;
}

bool SliderManager::Slide(float offset) {
    if (IsMoving()) return false;
    // A positive offset moves the row right and brings the previous slide to the centre. The
    // comparison is exact, so the caller must pass the field's own value; any other offset counts
    // as a step forward.
    const int next = offset == distanceBetweenSlides ? current - 1 : current + 1;
    if (next < 0 || next > slideCount - 1) return false;
    current = next;
    for (const Host::Ref<Host::RectTransform>& ref : slides) {
        Host::RectTransform* slide = ref.Get();
        if (!slide) continue;
        // Slides hidden by ShowOnly must be visible again while they move in.
        slide->GetGameObject()->SetActive(true);
        // The target is computed from the present position. That is why overlapping movements are
        // refused: starting halfway would leave the row off its grid.
        const Host::Vector3 at = slide->AnchoredPosition3D();
        interpolable = Extensions::DOMoveAnchor3D(slide, {at.x + offset, at.y, at.z}, speed);
        interpolable->SetEase(easeType).Start();
    }
    mMoving = true;
    // speed is a time in seconds, used alike for the tween, this limit and the delayed call; a
    // larger value moves slower.
    mMoveEnd = Host::Time::GameTime() + speed;
    Host::Ref<SliderManager> self(this);
    Orvane::After(speed, [self] {
        // The slider may be gone when the delay ends, so it is reached through a reference and
        // tested.
        if (SliderManager* slider = self.Get()) {
            slider->mMoving = false;
            slider->ShowOnly(slider->current);
        }
    });
    return true;
}

void SliderManager::Update() {
    if (!autoHideButton || slideCount < 2) return;
    // With 3 slides, index 0 shows only the left button, index 1 both and index 2 only the right
    // one.
    SetButtonShown(rightButton, current > 0);
    SetButtonShown(leftButton, current < slideCount - 1);
}

}  // namespace OrvaneEngine::Interpolations
