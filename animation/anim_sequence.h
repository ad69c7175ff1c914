#pragma once
// AnimSequence: a named timeline of animations (Anim) that belongs to one object, and the sequence file
// ("zulseq") it is saved to and loaded from.
//
//   AnimSequence open(panel->GetTransform());
//   open.SetName("Open").SetDuration(0.5f).SetDisableAtEnd(false);
//   Anim& grow = open.AddAnimation(AnimationTypes::Scale);   // targets the panel, time = (0, 0.5)
//   grow.SetVector3Value({Host::Vector3(0, 0, 0), Host::Vector3(1, 1, 1)});
//   open.Start(true, true);
//
// Playing. Start stops the sequence, then starts every animation in list order in the same frame; each
// waits for its own delay and runs for its own duration. m_duration real seconds after the start (the
// game's time scale does not count) the end action runs: unless the sequence was stopped meanwhile,
// the object is deactivated when m_disableAtEnd is set. Only the latest start's end action acts, and
// Stop calls the pending one off even when the animations are already done. An animation that cannot start is
// reported in the host log ("The animation at the index {0} of the sequence {1} is not valid") and the others
// run. In the editor's preview (the game not running) every animation's value is saved first and restored
// when it ends, and there is no end action.
//
// The sequence file holds the animations only (not the name, duration or flags):
//   EF BB BF (byte order mark), then
//   <?xml version="1.0" encoding="UTF-8"?>
//   <root>
//     <Anim>
//       <from>0,0,0</from>                 x,y,z for translation, rotation and scale; one number for a
//       <to>1.5,1.5,1.5</to>               fade; r,g,b,a for a colour
//       <Type>Scale</Type>
//       <delay>0.25</delay>
//       <duration>0.5</duration>           seconds after the delay
//       <repeat>0</repeat>
//       <repeatInterval>0</repeatInterval>
//       <loopType>Restart</loopType>
//       <ease>Linear</ease>
//       <FadableComponentType>None</FadableComponentType>
//       <rotationMode>Fast</rotationMode>
//       <AnimationCurve>                   only with a curve of one key or more
//         <keyframe><time>0</time><value>0</value><inTangent>0</inTangent><outTangent>0</outTangent></keyframe>
//       </AnimationCurve>                  (each child on a line of its own, two spaces per level)
//     </Anim>
//   </root>
// Numbers are written and read with a '.' decimal point whatever the process locale (so a file written
// under a comma locale reads back anywhere): floats in the short form of at most 7 significant digits
// ("0.25", "1E+07"), integers in decimal; non-finite tangents as "Infinity", "-Infinity", "NaN".
//
// Where files live. Save(path) writes exactly `path`. Load(path) reads from the application's data
// folder (Host::Application::DataPath()): every "Assets/" and "Assets\" is taken out of `path` (the
// editor's project prefix) and the rest is joined to the data folder, so "Assets/Sequences/open.zulseq"
// and "Sequences/open.zulseq" both read <data>/Sequences/open.zulseq. A path that climbs out of the data
// folder ("..") is refused like one without the extension.
//
// Reading is defensive, as files come from outside: a file larger than kMaxFileBytes, one that is not
// well-formed XML, or one without a "root" element loads nothing and leaves the sequence as it was; an
// "Anim" element with a missing or unreadable setting is reported and skipped while the others load; an
// unreadable from/to value is reported and reads as zero. Nothing in a file can make the reader recurse,
// allocate beyond the file's own size or loop beyond its length.
//
// Lifetimes. The end action reaches the sequence through a life token, so destroying a sequence (or its
// sequencer) with an end action pending is safe. Copies are deep: every animation is copied, and the
// copy has no running tweens and no pending end action of its own.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/anim.h"
#include "animation/fresh_internal.h"
#include "host/core/object.h"

namespace Host {
class TextAsset;
class Transform;
}  // namespace Host

namespace OrvaneEngine::Interpolations {

// Declared for designers' records; no operation reads them.
enum class SequenceTypes : std::int32_t { In = 0, Out = 1 };
enum class StartTypes : std::int32_t {
    None = 0,
    PlayInOnStart = 1,
    PlayOutOnStart = 2,
    PlayLoopOnStart = 3,
    PlayInAndOutOnStart = 4,
    PlayInAndLoopOnStart = 5,
};

using AnimList = std::vector<std::unique_ptr<Anim>>;

class AnimSequence {
public:
    static constexpr const char* FileExtension = "zulseq";
    // Larger sequence files are refused unread (a sequence of a hundred animations is about 60 KB).
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

    AnimSequence();
    explicit AnimSequence(Host::Transform* transform);
    AnimSequence(const AnimSequence& other);
    AnimSequence& operator=(const AnimSequence& other);
    ~AnimSequence();

    // --- Properties
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    AnimSequence& SetName(std::string name) {
        m_name = std::move(name);
        return *this;
    }
    [[nodiscard]] AnimList& Animations() noexcept { return m_animations; }
    [[nodiscard]] const AnimList& Animations() const noexcept { return m_animations; }
    void SetAnimations(AnimList animations) { m_animations = std::move(animations); }
    [[nodiscard]] Host::Transform* Transform() const noexcept { return m_transform.Get(); }
    void SetTransform(Host::Transform* transform) noexcept { m_transform = transform; }
    // Seconds from a start to the end action; new animations get it as their duration.
    [[nodiscard]] float Duration() const noexcept { return m_duration; }
    AnimSequence& SetDuration(float seconds) noexcept {
        m_duration = seconds;
        return *this;
    }
    [[nodiscard]] bool DisableAtEnd() const noexcept { return m_disableAtEnd; }
    AnimSequence& SetDisableAtEnd(bool flag) noexcept {
        m_disableAtEnd = flag;
        return *this;
    }
    // Some animation's tween is running (or waiting for its delay).
    [[nodiscard]] bool IsPlaying() const noexcept;

    // --- The list
    // Appends Anim(type, m_transform) with time (0, m_duration) and answers it.
    Anim& AddAnimation(AnimationTypes type);
    // Nothing for an index out of range.
    void RemoveAnimationAt(int index);
    [[nodiscard]] bool HasAnimation(AnimationTypes type) const noexcept;
    // Gives the animation at `index` this sequence's object as target when it has none, then answers its
    // IsValid; false for an index out of range.
    [[nodiscard]] bool IsValidAnimationAt(int index);
    void AutoSetFromValueOfAnimAt(int index);
    void AutoSetToValueOfAnimAt(int index);

    // --- Playing
    void Start(bool disableOnHide, bool disableOnPause);
    // Only while playing: marks the sequence stopped and stops every animation.
    void Stop();
    // Every animation back to its `from` value.
    void Reset();
    // Deactivates the object when it is set and m_disableAtEnd holds.
    void HideGameObjectIfShouldHideAtEnd();
    void OnBeforePreview();

    // --- Copies
    // Becomes a copy of `other` for this sequence's own object: name, dragged file, duration; animations
    // that target `other`'s object are rebuilt for this object (Copy), the others are cloned.
    void SetAs(const AnimSequence& other);
    // Same number of animations with the same type at every index.
    [[nodiscard]] static bool CanMultiEdit(const AnimSequence& first, const AnimSequence& second);

    // --- Sequence file
    // Writes the animations to `path` as it stands (replacing the file whole); false with a message in
    // the host log when it cannot be written.
    bool Save(const std::string& path) const;
    // Replaces the animations by those of the file (see the header for the path rule and the checks);
    // false, with a message in the host log and the sequence unchanged, when the file is refused.
    bool Load(const std::string& path);
    // The reading of Load on the file's bytes: answers the animations of a well-formed document (each
    // targeting `target`), or false with a message in the host log.
    [[nodiscard]] static bool ReadDocument(std::string_view bytes, Host::Transform* target, AnimList& out,
                                           std::string& error);
    // The text Save writes.
    [[nodiscard]] std::string WriteDocument() const;

    // --- Authored content and state, in declaration order.
    bool m_foldout = false, m_timelineFoldout = false, m_selectedAnimFoldout = false;
    int m_selectedAnim = 0;
    bool m_isOnLoad = false;
    std::string m_draggedFilePath;
    std::shared_ptr<Host::TextAsset> m_draggedObject;
    std::string m_name;
    float m_duration = 0.0f;
    bool m_isStopped = false;
    bool m_disableAtEnd = true;
    Host::Ref<Host::Transform> m_transform;
    AnimList m_animations;

private:
    void EndAction(std::uint32_t run);

    // Counts starts and stops; an end action acts only for the run it was scheduled by.
    std::uint32_t m_run = 0;

    detail::Fresh<std::shared_ptr<AnimSequence*>> life_;
};

}  // namespace OrvaneEngine::Interpolations
