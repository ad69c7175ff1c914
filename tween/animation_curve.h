#pragma once
// AnimationCurve: a key-framed curve of one float, the custom easing of tweens and animations.
//
//   Host::AnimationCurve curve = Host::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
//   float k = curve.Evaluate(0.25f);
//
// Keys (Keyframe: time, value, inTangent, outTangent) are kept sorted by time, at most one per time.
// Between two neighbouring keys the curve is the cubic Hermite spline through both values with the
// left key's outTangent and the right key's inTangent as slopes (value per unit of time). Before the
// first key and after the last the curve holds the end key's value. An empty curve reads 0 everywhere.
// A non-finite tangent makes its segment a step that holds the left key's value (the usual encoding
// of a constant segment).
//
// These four numbers per key are exactly what the sequence file stores, so a curve read back key by
// key with AddKey compares equal to the one that was written.
//
// A plain value: copying copies the keys.

#include <initializer_list>
#include <iosfwd>
#include <vector>

namespace Host {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key, from the left
    float outTangent = 0.0f;  // slope leaving the key, to the right

    constexpr Keyframe() noexcept = default;
    constexpr Keyframe(float time_, float value_) noexcept : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_) noexcept
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    friend constexpr bool operator==(const Keyframe&, const Keyframe&) noexcept = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys in any order; a key whose time is already taken (or is not finite) is left out with a
    // warning, as AddKey does.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd): both tangents are its slope.
    // Equal times give the one key (timeStart, valueStart).
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped curve between the two points: flat (tangent 0) at both ends.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The value over the given times (two flat keys).
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The curve at `time`; the end key's value outside the keys, 0 for an empty curve and the first
    // key's value for a NaN time.
    [[nodiscard]] float Evaluate(float time) const noexcept;

    // Inserts the key in time order and answers its index. A key at a time that already has one, or
    // with a non-finite time, is refused with a warning: the answer is -1 and the curve is unchanged.
    int AddKey(Keyframe key);
    // AddKey(Keyframe(time, value)): flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces key `index` by `key` and answers the key's new index (keys stay sorted). An index out of
    // range, or a time that another key already has, is refused with a warning: -1, curve unchanged.
    int MoveKey(int index, Keyframe key);
    // Removes key `index`; an index out of range is refused with a warning.
    void RemoveKey(int index);
    // Replaces every key, as the constructor takes them.
    void SetKeys(std::vector<Keyframe> keys);
    void ClearKeys() noexcept { keys_.clear(); }

    // The keys, sorted by time.
    [[nodiscard]] const std::vector<Keyframe>& Keys() const noexcept { return keys_; }
    // The number of keys.
    [[nodiscard]] int Length() const noexcept { return static_cast<int>(keys_.size()); }
    // Key `index`; a default key (all zero) with a warning when out of range.
    [[nodiscard]] Keyframe Key(int index) const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

std::ostream& operator<<(std::ostream& os, const Keyframe& key);
std::ostream& operator<<(std::ostream& os, const AnimationCurve& curve);

}  // namespace Host
