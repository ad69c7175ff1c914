/*
 * Runs a list of animations as one timeline and deactivates the object at its end if asked to.
 * Start stops the previous run, starts each animation and schedules EndAction, which compares the
 * run number it was given with m_run to learn whether it is still current. Stop advances m_run, so
 * it also cancels an end action that is waiting. The list owns its animations and may contain null
 * slots, since callers can edit it directly, so loops here test each entry.
 */
#include "animation/anim_sequence.h"

#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/core/transform.h"
#include "host/platform/application.h"
#include "host/platform/text_asset.h"
#include "services/orvane.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Interpolations {

namespace {

// Null slots are dropped, so the copy can be shorter and later indices move down: A, null, B
// becomes A, B.
AnimList CopyOf(const AnimList& list) {
    AnimList copy;
    copy.reserve(list.size());
    for (const auto& anim : list)
        if (anim) copy.push_back(std::make_unique<Anim>(*anim));
    return copy;
}

}  // namespace

AnimSequence::AnimSequence() = default;
AnimSequence::AnimSequence(Host::Transform* transform) : m_transform(transform) {}
AnimSequence::~AnimSequence() = default;

// m_run and life_ are deliberately absent from this list. life_ holds the address of the sequence
// that made it, so sharing it would direct the copy's end action to the source.
AnimSequence::AnimSequence(const AnimSequence& other)
    : m_foldout(other.m_foldout),
      m_timelineFoldout(other.m_timelineFoldout),
      m_selectedAnimFoldout(other.m_selectedAnimFoldout),
      m_selectedAnim(other.m_selectedAnim),
      m_isOnLoad(other.m_isOnLoad),
      m_draggedFilePath(other.m_draggedFilePath),
      m_draggedObject(other.m_draggedObject),
      m_name(other.m_name),
      m_duration(other.m_duration),
      m_isStopped(other.m_isStopped),
      m_disableAtEnd(other.m_disableAtEnd),
      m_transform(other.m_transform),
      m_animations(CopyOf(other.m_animations)) {}

AnimSequence& AnimSequence::operator=(const AnimSequence& other) {
    if (this != &other) {
        // The deep copy is made before any member changes, so an exception while copying leaves
        // this sequence as it was. The moves below then only take over the finished parts.
        AnimSequence copy(other);
        m_foldout = copy.m_foldout;
        m_timelineFoldout = copy.m_timelineFoldout;
        m_selectedAnimFoldout = copy.m_selectedAnimFoldout;
        m_selectedAnim = copy.m_selectedAnim;
        m_isOnLoad = copy.m_isOnLoad;
        m_draggedFilePath = std::move(copy.m_draggedFilePath);
        m_draggedObject = std::move(copy.m_draggedObject);
        m_name = std::move(copy.m_name);
        m_duration = copy.m_duration;
        m_isStopped = copy.m_isStopped;
        m_disableAtEnd = copy.m_disableAtEnd;
        m_transform = copy.m_transform;
        m_animations = std::move(copy.m_animations);
    }
    return *this;
}

// ---------------------------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------------------------

bool AnimSequence::IsPlaying() const noexcept {
    for (const auto& anim : m_animations)
        if (anim && anim->IsPlaying()) return true;
    return false;
}

Anim& AnimSequence::AddAnimation(AnimationTypes type) {
    auto anim = std::make_unique<Anim>(type, m_transform.Get());
    // The range is fixed at this moment: with m_duration 0.5 it is (0, 0.5), and a later
    // SetDuration does not alter it.
    anim->time = MinMax{0.0f, m_duration};
    m_animations.push_back(std::move(anim));
    // The reference is to the heap object, not the vector slot, so it survives further additions
    // but not the removal of this animation.
    return *m_animations.back();
}

void AnimSequence::RemoveAnimationAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_animations.size()) return;
    // Destroys the animation and moves the later ones down by one, so indices held elsewhere must
    // be adjusted.
    m_animations.erase(m_animations.begin() + index);
}

bool AnimSequence::HasAnimation(AnimationTypes type) const noexcept {
    for (const auto& anim : m_animations)
        if (anim && anim->AnimationType() == type) return true;
    return false;
}

bool AnimSequence::IsValidAnimationAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_animations.size() || !m_animations[index])
        return false;
    Anim& anim = *m_animations[index];
    // This check has a lasting effect: an animation without a target keeps the one assigned here.
    if (!anim.Transform()) anim.SetTransform(m_transform.Get());
    return anim.IsValid();
}

void AnimSequence::AutoSetFromValueOfAnimAt(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_animations.size() && m_animations[index])
        m_animations[index]->AutoSetFromValue();
}

void AnimSequence::AutoSetToValueOfAnimAt(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_animations.size() && m_animations[index])
        m_animations[index]->AutoSetToValue();
}

// ---------------------------------------------------------------------------------------------
// Playing
// ---------------------------------------------------------------------------------------------

void AnimSequence::Start(bool disableOnHide, bool disableOnPause) {
    // An empty list returns before Stop, so no run begins and no end action is scheduled.
    if (m_animations.empty()) return;
    Stop();
    const bool preview = !Host::Application::IsPlaying();
    // Every value is saved before the first animation starts, because building a tween can already
    // write to the object (a canvas group's fade does) and two animations may share a property.
    if (preview) OnBeforePreview();
    // Must follow Stop, which may just have set the flag; left true, it would make EndAction
    // return without acting.
    m_isStopped = false;
    // By index, rechecking the size: an animation's start actions may run at once (no delay) and a
    // designer's event may change the list.
    for (std::size_t i = 0; i < m_animations.size(); ++i) {
        Anim* anim = m_animations[i].get();
        if (!anim) continue;
        anim->SetDisableOnHide(disableOnHide);
        anim->SetDisableOnPause(disableOnPause);
        // A failed start is logged and the loop goes on. The index reported is the list position,
        // null slots included.
        if (!anim->Start())
            Host::Log::Error(
                Utils::Format("The animation at the index {0} of the sequence {1} is not valid", i, m_name),
                m_transform.Get());
    }
    if (preview) return;
    if (!life_) life_ = std::make_shared<AnimSequence*>(this);
    // The delay is m_duration alone, not the longest animation. With m_duration 0.5, an animation
    // with delay 0.25 and duration 0.5 would last until 0.75, yet the end action comes at 0.5. The
    // run number is captured by value so that it can differ from m_run later.
    Orvane::AfterRealTime(m_duration, [life = std::weak_ptr<AnimSequence*>(life_.get()), run = m_run] {
        if (const auto self = life.lock()) (*self)->EndAction(run);
    });
}

// For example, a first Start makes m_run 1 and a second makes it 2; when the first timer fires
// with run 1, it no longer matches and nothing is hidden.
void AnimSequence::EndAction(std::uint32_t run) {
    // Only the end of the latest run acts: an earlier run's end would cut the running timeline short.
    if (run != m_run || m_isStopped) return;
    HideGameObjectIfShouldHideAtEnd();
    m_isStopped = true;
}

void AnimSequence::Stop() {
    // Whether or not anything still plays, the pending end action is called off: a sequence whose
    // animations are done but whose timeline is not would otherwise hide its object later, under
    // whatever plays then.
    ++m_run;
    if (!IsPlaying()) return;
    m_isStopped = true;
    // The size is read again on each pass, as in Start, so the loop stays in bounds if the list
    // changes while an animation is stopping.
    for (std::size_t i = 0; i < m_animations.size(); ++i)
        if (Anim* anim = m_animations[i].get()) anim->Stop();
}

// Writes in list order, so when two animations drive the same property the later one's start value
// remains.
void AnimSequence::Reset() {
    for (const auto& anim : m_animations)
        if (anim) anim->Reset();
}

void AnimSequence::HideGameObjectIfShouldHideAtEnd() {
    if (Host::Transform* transform = m_transform.Get(); transform && m_disableAtEnd)
        transform->GetGameObject()->SetActive(false);
}

void AnimSequence::OnBeforePreview() {
    for (const auto& anim : m_animations)
        if (anim) anim->OnBeforePreview();
}

// ---------------------------------------------------------------------------------------------
// Copies
// ---------------------------------------------------------------------------------------------

void AnimSequence::SetAs(const AnimSequence& other) {
    // The new list is completed before any member is assigned, so other's animations are still
    // intact while they are read, even if other is this sequence.
    AnimList animations;
    animations.reserve(other.m_animations.size());
    Host::Transform* source = other.m_transform.Get();
    for (const auto& anim : other.m_animations) {
        if (!anim) continue;
        // Pointer equality decides. An animation with no target also matches when other has no
        // object, and is then rebuilt for this sequence's object.
        if (anim->Transform() != source) {
            animations.push_back(anim->Clone());
        } else {
            auto retargeted = std::make_unique<Anim>(anim->AnimationType(), m_transform.Get());
            retargeted->Copy(*anim);
            animations.push_back(std::move(retargeted));
        }
    }
    // m_transform, m_disableAtEnd and the foldout flags are not taken over; they stay this
    // sequence's own.
    m_name = other.m_name;
    m_draggedFilePath = other.m_draggedFilePath;
    m_draggedObject = other.m_draggedObject;
    m_duration = other.m_duration;
    m_animations = std::move(animations);
}

bool AnimSequence::CanMultiEdit(const AnimSequence& first, const AnimSequence& second) {
    if (first.m_animations.size() != second.m_animations.size()) return false;
    for (std::size_t i = 0; i < first.m_animations.size(); ++i) {
        const Anim* a = first.m_animations[i].get();
        const Anim* b = second.m_animations[i].get();
        // A null slot on either side gives false, even when both are null at the same index. Two
        // empty lists are compatible.
        if (!a || !b || a->AnimationType() != b->AnimationType()) return false;
    }
    return true;
}

}  // namespace OrvaneEngine::Interpolations
