#pragma once
// SliderManager: a row of pages (slides) shown one at a time, slid left or right by two buttons.
//
//   auto* slider = pages->AddComponent<SliderManager>();
//   slider->slidesParent = row;                 // its children, in order, are the slides
//   slider->leftButton = next;                  // shows the next slide (the row moves left)
//   slider->rightButton = previous;             // shows the previous one
//   slider->distanceBetweenSlides = 720;        // canvas units
//
// When it starts the slider lays the slides out one distance apart and binds the buttons. A movement
// moves every slide by one distance over `speed` seconds; a press during a movement, or towards a side
// with no slide, is refused.
//
// Starting from the middle puts slide (count - 1) / 2 at the centre (fractions dropped) with the others
// one distance apart on both sides, for any count: for three slides the middle one, as the first
// layout of this component did; for other counts that layout left gaps or a slide off centre.

#include <vector>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/ui/button.h"
#include "host/ui/rect_transform.h"
#include "tween/ease_types.h"
#include "tween/interpolable.h"

namespace OrvaneEngine::Interpolations {

class SliderManager : public Host::Behaviour {
public:
    SliderManager() = default;
    SliderManager(const SliderManager& other);

    // Moves every slide by `offset` horizontally; false when refused (a movement is playing, or there
    // is no slide in that direction). An offset of +distanceBetweenSlides shows the previous slide, any
    // other the next one.
    bool Slide(float offset);

    Host::Ref<Host::RectTransform> slidesParent;
    Host::Ref<Host::Button> leftButton, rightButton;
    float distanceBetweenSlides = 0.0f;
    float speed = 0.5f;
    EaseTypes easeType = EaseTypes::Linear;
    bool autoHideButton = false;
    bool disableOnHide = false;
    bool startFromMiddle = false;
    int slideCount = 0;
    int current = 0;
    std::vector<Host::Ref<Host::RectTransform>> slides;
    InterpolablePtr interpolable;

    // A movement is playing.
    [[nodiscard]] bool IsMoving() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SlideLeft() { Slide(-distanceBetweenSlides); }
    void SlideRight() { Slide(distanceBetweenSlides); }
    void ShowOnly(int index);
    void SetButtonShown(const Host::Ref<Host::Button>& button, bool shown);

    bool mMoving = false;
    float mMoveEnd = 0.0f;  // game time
    bool mBound = false;
};

}  // namespace OrvaneEngine::Interpolations
