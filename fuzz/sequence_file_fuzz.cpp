// Fuzzes the sequence file reader: any bytes go through the document parse and the reading of every
// "Anim" element. A document that reads must write back, and the written text must read again to as
// many animations with the same kinds, names and counts. (Numbers may move in their seventh digit: the
// file keeps seven significant digits and the duration as end minus start.)

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "animation/anim_sequence.h"
#include "host/core/log.h"

using namespace OrvaneEngine::Interpolations;

namespace {

// A curve without keys is not written, so it reads back as none.
bool HasKeys(const Anim& a) {
    return a.Motion() && a.Motion()->Length() > 0;
}

bool SameSettings(const Anim& a, const Anim& b) {
    return a.AnimationType() == b.AnimationType() && a.LoopType() == b.LoopType() && a.Ease() == b.Ease() &&
           a.AnimatableComponent() == b.AnimatableComponent() && a.RotationMode() == b.RotationMode() &&
           a.Repeat() == b.Repeat() && HasKeys(a) == HasKeys(b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Host::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    AnimSequence sequence;
    std::string error;
    if (!AnimSequence::ReadDocument(bytes, nullptr, sequence.Animations(), error)) return 0;

    AnimSequence again;
    if (!AnimSequence::ReadDocument(sequence.WriteDocument(), nullptr, again.Animations(), error))
        std::abort();
    const AnimList& first = sequence.Animations();
    const AnimList& second = again.Animations();
    if (first.size() != second.size()) std::abort();
    for (std::size_t i = 0; i < first.size(); ++i)
        if (!SameSettings(*first[i], *second[i])) std::abort();
    return 0;
}
