/*
 * Stores a curve's keys and evaluates it between them. SetKeys and MoveKey both insert through
 * AddKey, which finds the sorted position and refuses a time already in use. Evaluate relies on
 * that order and on distinct times: it picks the two keys around the requested time and blends
 * their values and tangents.
 */
#include "tween/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "host/core/log.h"

namespace Host {

namespace {

// Looks at the time only, so keys with different values at one time count as equal in the sort and
// the search.
bool TimeBefore(const Keyframe& a, const Keyframe& b) noexcept { return a.time < b.time; }

std::string IndexMessage(const char* operation, int index, int length) {
    return std::string("AnimationCurve::") + operation + ": key index " + std::to_string(index) +
           " is out of range (the curve has " + std::to_string(length) + " keys).";
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

// Sorting first means each AddKey appends at the end. Keys at times 1, 0, 1 become 0, 1, 1, and
// the last is refused with a warning.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_.clear();
    keys_.reserve(keys.size());
    // Stable, so of two keys at one time the first given is the one kept.
    std::stable_sort(keys.begin(), keys.end(), TimeBefore);
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope below a division by zero.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // With equal times the second key is refused by AddKey, leaving the start key and a warning.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const noexcept {
    // Must come first, since front() and back() need at least one key.
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    // NaN fails every comparison, so without this test the search below would run to the end and
    // dereference past the last key.
    if (std::isnan(time) || time <= first.time) return first.value;
    if (time >= last.time) return last.value;

    // The first key after `time`; it exists and is not the first key, by the tests above.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // Above zero, because neighbouring keys never share a time.
    const float dt = k1.time - k0.time;
    // Tangents are slopes per unit of time; multiplying by dt rescales them to the 0 to 1 range of
    // s.
    const float m0 = k0.outTangent * dt;
    const float m1 = k1.inTangent * dt;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

    // Position within the segment, 0 at k0 and 1 at k1.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights. For EaseInOut from (0, 0) to (1, 1) at 0.25 both tangent terms vanish and
    // h01 = -0.03125 + 0.1875, so the result is 0.15625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!std::isfinite(key.time)) {
        Log::Warning("AnimationCurve::AddKey: a key needs a finite time; the key was not added.");
        return -1;
    }
    // The first key not earlier than the new one: either the key holding the same time or the
    // place to insert.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, TimeBefore);
    if (at != keys_.end() && at->time == key.time) {
        Log::Warning("AnimationCurve::AddKey: there is already a key at time " + std::to_string(key.time) +
                     "; the key was not added.");
        return -1;
    }
    const auto index = at - keys_.begin();  // before the insert, which may move the storage
    keys_.insert(at, key);
    return static_cast<int>(index);
}

// Tests everything AddKey could refuse before erasing, so a refused move leaves the old key in
// place. The key's own time is exempt, which allows changing just its value or tangents.
int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= Length()) {
        Log::Warning(IndexMessage("MoveKey", index, Length()));
        return -1;
    }
    if (!std::isfinite(key.time)) {
        Log::Warning("AnimationCurve::MoveKey: a key needs a finite time; the curve was not changed.");
        return -1;
    }
    for (int i = 0; i < Length(); ++i) {
        if (i != index && keys_[static_cast<size_t>(i)].time == key.time) {
            Log::Warning("AnimationCurve::MoveKey: there is already a key at time " + std::to_string(key.time) +
                         "; the curve was not changed.");
            return -1;
        }
    }
    keys_.erase(keys_.begin() + index);
    // The index is counted after the erase: with keys at 0, 1, 2, moving key 0 to 1.5 leaves 1, 2
    // and answers 1.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) {
        Log::Warning(IndexMessage("RemoveKey", index, Length()));
        return;
    }
    keys_.erase(keys_.begin() + index);
}

Keyframe AnimationCurve::Key(int index) const {
    if (index < 0 || index >= Length()) {
        Log::Warning(IndexMessage("Key", index, Length()));
        return {};
    }
    return keys_[static_cast<size_t>(index)];
}

std::ostream& operator<<(std::ostream& os, const Keyframe& key) {
    return os << "Keyframe(" << key.time << ", " << key.value << ", " << key.inTangent << ", " << key.outTangent
              << ")";
}

std::ostream& operator<<(std::ostream& os, const AnimationCurve& curve) {
    os << "AnimationCurve[";
    // The separator precedes every key but the first, so an empty curve prints as
    // "AnimationCurve[]".
    for (size_t i = 0; i < curve.Keys().size(); ++i) os << (i ? ", " : "") << curve.Keys()[i];
    return os << "]";
}

}  // namespace Host
