#pragma once
// Sequencer: the component that holds its object's animation sequences and plays them by name.
//
//   auto* sequencer = panel->AddComponent<Sequencer>();
//   AnimSequence& open = sequencer->AddSequence("Open", 0.4f, false);  // stays shown at the end
//   open.AddAnimation(AnimationTypes::Scale).SetVector3Value({Host::Vector3(0, 0, 0), Host::Vector3(1, 1,
//   1)}); AnimSequence& close = sequencer->AddSequence("Close", 0.3f);       // hides the panel at the end
//   ...
//   sequencer->PlaySequenceWithName("Open");   // stops whatever this sequencer plays, then plays "Open"
//
// Every operation that takes a sequence name works on the first sequence of that name (exact
// comparison); for a name no sequence has it writes "There is no AnimSequence identified by '<name>' in
// the sequencer" to the host log as information and does nothing else (IsValidAnimAtIndexInSequence
// answers false silently). Played sequences get m_disabledOnHide and m_disabledOnPause for every
// animation: by default the animations hold while the object is hidden and while the game is paused,
// while the end action keeps counting real time.
//
// With m_playOnStart the sequence m_sequenceToPlay plays at the object's first frame.
//
// Copies (Instantiate) copy every sequence deeply; references to the object's own transform point at the
// copy's. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/anim_sequence.h"
#include "host/core/component.h"
#include "host/core/object.h"

namespace OrvaneEngine::Interpolations {

using SequenceList = std::vector<std::unique_ptr<AnimSequence>>;

class Sequencer : public Host::Behaviour {
public:
    Sequencer() = default;
    Sequencer(const Sequencer& other);
    ~Sequencer() override;

    // --- Properties
    [[nodiscard]] SequenceList& Sequences() noexcept { return m_sequences; }
    [[nodiscard]] const SequenceList& Sequences() const noexcept { return m_sequences; }
    // Some sequence is playing.
    [[nodiscard]] bool IsPlaying() const noexcept;
    [[nodiscard]] bool IsDisabledOnHide() const noexcept { return m_disabledOnHide; }
    void SetIsDisabledOnHide(bool flag) noexcept { m_disabledOnHide = flag; }
    [[nodiscard]] bool IsDisabledOnPause() const noexcept { return m_disabledOnPause; }
    void SetIsDisabledOnPause(bool flag) noexcept { m_disabledOnPause = flag; }
    [[nodiscard]] Sequencer* Copy() const noexcept { return m_copiedSequence.Get(); }
    void SetCopy(Sequencer* source) noexcept { m_copiedSequence = source; }

    // --- Building in code
    // Appends a new sequence of this object with that name and timeline length and answers it.
    AnimSequence& AddSequence(std::string name, float duration, bool disableAtEnd = true);
    // The first sequence of that name; null (without a message) when there is none.
    [[nodiscard]] AnimSequence* SequenceWithName(std::string_view sequenceName) const noexcept;

    // --- Playing
    // Stops every sequence of this sequencer, then starts the named one.
    void PlaySequenceWithName(std::string_view sequenceName);
    void StopAllSequences();
    void StopSequenceWithName(std::string_view sequenceName);
    void DeleteSequenceWithName(std::string_view sequenceName);

    // --- Editing by name
    void AddAnimationInSequence(std::string_view sequenceName, AnimationTypes animType);
    void DeleteAnimAtIndexInSequence(std::string_view sequenceName, int index);
    [[nodiscard]] bool IsValidAnimAtIndexInSequence(std::string_view sequenceName, int index) const;
    void LoadSequenceAtPathIntoSequence(std::string_view sequenceName, const std::string& path);
    void SaveSequenceAtPath(std::string_view sequenceName, const std::string& path);
    void AutoSetFromValueOfAnimAtIndexInSequence(std::string_view sequenceName, int index);
    void AutoSetToValueOfAnimAtIndexInSequence(std::string_view sequenceName, int index);

    // --- Editor
    // Takes the hide/pause flags and a copy of every sequence of m_copiedSequence, retargeted to this
    // object; nothing when none is set.
    void SetAsCopied();
    // Every sequence's object becomes this sequencer's.
    void ValidateSequenceTransforms();
    // Same number of sequences, and AnimSequence::CanMultiEdit at every index.
    [[nodiscard]] static bool CanMultiEdit(const Sequencer& first, const Sequencer& second);

    // --- Settings, in declaration order.
    bool m_optionsFoldout = false;
    bool m_playOnStart = false;
    bool m_disabledOnHide = true;
    bool m_disabledOnPause = true;
    std::string m_sequenceToPlay;
    SequenceList m_sequences;
    Host::Ref<Sequencer> m_copiedSequence;

protected:
    void Start() override;

private:
    // The named sequence, or null after the information message.
    AnimSequence* Find(std::string_view sequenceName) const;
};

}  // namespace OrvaneEngine::Interpolations
