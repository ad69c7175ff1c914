/*
 * Keeps an object's animation sequences as a list and lets callers play, stop, edit, load and save
 * them by name. Most of the named operations look the sequence up through one helper that logs a
 * miss, then hand the work to the sequence found. Playing first stops the whole list, so one
 * sequence takes over from another. The list may hold empty slots, which the loops here test for,
 * and several sequences may share a name, in which case the first one answers.
 */
#include "animation/sequencer.h"

#include "host/core/game_object.h"
#include "host/core/log.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Interpolations {

Sequencer::Sequencer(const Sequencer& other)
    : Host::Behaviour(other),
      m_optionsFoldout(other.m_optionsFoldout),
      m_playOnStart(other.m_playOnStart),
      m_disabledOnHide(other.m_disabledOnHide),
      m_disabledOnPause(other.m_disabledOnPause),
      m_sequenceToPlay(other.m_sequenceToPlay),
      m_copiedSequence(other.m_copiedSequence) {
    // Sequences are owned by unique_ptr, so each is cloned. Empty slots are dropped, which means
    // an index in the copy can differ from the one in the original. m_copiedSequence is taken over
    // as it is and still names the same source.
    m_sequences.reserve(other.m_sequences.size());
    for (const auto& sequence : other.m_sequences)
        if (sequence) m_sequences.push_back(std::make_unique<AnimSequence>(*sequence));
}

Sequencer::~Sequencer() = default;

// A name that matches nothing, such as one whose sequence was renamed, only leaves the information
// message in the log.
void Sequencer::Start() {
    if (m_playOnStart) PlaySequenceWithName(m_sequenceToPlay);
}

bool Sequencer::IsPlaying() const noexcept {
    for (const auto& sequence : m_sequences)
        if (sequence && sequence->IsPlaying()) return true;
    return false;
}

// The name isn't checked for duplicates: a second "Open" is added, but the lookups by name keep
// finding the first. The reference stays valid when the list grows, because the list moves
// pointers and not sequences; it ends when the sequence is deleted or the list is replaced.
AnimSequence& Sequencer::AddSequence(std::string name, float duration, bool disableAtEnd) {
    auto sequence = std::make_unique<AnimSequence>(GetTransform());
    sequence->SetName(std::move(name)).SetDuration(duration).SetDisableAtEnd(disableAtEnd);
    m_sequences.push_back(std::move(sequence));
    return *m_sequences.back();
}

AnimSequence* Sequencer::SequenceWithName(std::string_view sequenceName) const noexcept {
    for (const auto& sequence : m_sequences)
        if (sequence && sequence->Name() == sequenceName) return sequence.get();
    return nullptr;
}

// The lookup for operations that should tell the user about a wrong name. Code that only wants to
// ask uses SequenceWithName, which stays silent.
AnimSequence* Sequencer::Find(std::string_view sequenceName) const {
    AnimSequence* sequence = SequenceWithName(sequenceName);
    if (!sequence)
        Host::Log::Info(
            Utils::Format("There is no AnimSequence identified by '{0}' in the sequencer", sequenceName),
            GetGameObject());
    return sequence;
}

// --- Playing -------------------------------------------------------------------------------------

void Sequencer::PlaySequenceWithName(std::string_view sequenceName) {
    // Resolved before anything is stopped, so an unknown name leaves the sequence now playing
    // undisturbed.
    AnimSequence* sequence = Find(sequenceName);
    if (!sequence) return;
    // This also stops the named sequence itself, so playing it again while it runs starts it over.
    StopAllSequences();
    sequence->Start(m_disabledOnHide, m_disabledOnPause);
}

// The size and the slot are read afresh on each pass, so an action that adds a sequence during the
// loop doesn't leave it with an invalid iterator.
void Sequencer::StopAllSequences() {
    // By index: a stopped animation's terminate actions may run designer code.
    for (std::size_t i = 0; i < m_sequences.size(); ++i)
        if (AnimSequence* sequence = m_sequences[i].get()) sequence->Stop();
}

void Sequencer::StopSequenceWithName(std::string_view sequenceName) {
    if (AnimSequence* sequence = Find(sequenceName)) sequence->Stop();
}

void Sequencer::DeleteSequenceWithName(std::string_view sequenceName) {
    for (auto it = m_sequences.begin(); it != m_sequences.end(); ++it) {
        if (*it && (*it)->Name() == sequenceName) {
            // Erasing invalidates the iterator, so the method returns at once; a later sequence of
            // the same name stays and becomes the one found.
            m_sequences.erase(it);
            return;
        }
    }
    // Reached only when nothing matched; called for its log message alone.
    Find(sequenceName);
}

// --- Editing by name -----------------------------------------------------------------------------

void Sequencer::AddAnimationInSequence(std::string_view sequenceName, AnimationTypes animType) {
    if (AnimSequence* sequence = Find(sequenceName)) sequence->AddAnimation(animType);
}

void Sequencer::DeleteAnimAtIndexInSequence(std::string_view sequenceName, int index) {
    if (AnimSequence* sequence = Find(sequenceName)) sequence->RemoveAnimationAt(index);
}

// Uses the silent lookup, so an unknown name simply answers false, the same as an invalid index.
bool Sequencer::IsValidAnimAtIndexInSequence(std::string_view sequenceName, int index) const {
    AnimSequence* sequence = SequenceWithName(sequenceName);
    return sequence && sequence->IsValidAnimationAt(index);
}

// The result of Load is dropped here. A failed load shows only in the log, and the sequence keeps
// its animations.
void Sequencer::LoadSequenceAtPathIntoSequence(std::string_view sequenceName, const std::string& path) {
    if (AnimSequence* sequence = Find(sequenceName)) sequence->Load(path);
}

void Sequencer::SaveSequenceAtPath(std::string_view sequenceName, const std::string& path) {
    if (AnimSequence* sequence = Find(sequenceName)) sequence->Save(path);
}

void Sequencer::AutoSetFromValueOfAnimAtIndexInSequence(std::string_view sequenceName, int index) {
    if (AnimSequence* sequence = Find(sequenceName)) sequence->AutoSetFromValueOfAnimAt(index);
}

void Sequencer::AutoSetToValueOfAnimAtIndexInSequence(std::string_view sequenceName, int index) {
    if (AnimSequence* sequence = Find(sequenceName)) sequence->AutoSetToValueOfAnimAt(index);
}

// --- Editor --------------------------------------------------------------------------------------

void Sequencer::SetAsCopied() {
    const Sequencer* source = m_copiedSequence.Get();
    if (!source) return;
    m_disabledOnHide = source->m_disabledOnHide;
    m_disabledOnPause = source->m_disabledOnPause;
    // Filled completely before it replaces m_sequences, so the source is still intact while it is
    // read, even if it is this very sequencer.
    SequenceList sequences;
    sequences.reserve(source->m_sequences.size());
    for (const auto& sequence : source->m_sequences) {
        if (!sequence) continue;
        // Created with this object's transform before taking over the content, so the copy belongs
        // to this object and not to the source's.
        auto copy = std::make_unique<AnimSequence>(GetTransform());
        copy->SetAs(*sequence);
        sequences.push_back(std::move(copy));
    }
    m_sequences = std::move(sequences);
}

// Touches only sequences whose transform differs, so repeated calls change nothing further.
void Sequencer::ValidateSequenceTransforms() {
    for (const auto& sequence : m_sequences)
        if (sequence && sequence->Transform() != GetTransform()) sequence->SetTransform(GetTransform());
}

// Compares index by index, so the same sequences in another order may not match. An empty slot on
// either side answers false, and two empty lists answer true.
bool Sequencer::CanMultiEdit(const Sequencer& first, const Sequencer& second) {
    if (first.m_sequences.size() != second.m_sequences.size()) return false;
    for (std::size_t i = 0; i < first.m_sequences.size(); ++i) {
        const AnimSequence* a = first.m_sequences[i].get();
        const AnimSequence* b = second.m_sequences[i].get();
        if (!a || !b || !AnimSequence::CanMultiEdit(*a, *b)) return false;
    }
    return true;
}

}  // namespace OrvaneEngine::Interpolations
