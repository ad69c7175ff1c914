#pragma once
// InterpolationHost: what the tween engine needs from the framework façade above it.
//
// Interpolations and sequences run as routines hosted by the façade (services/orvane.h), which sits in
// a higher layer; the façade registers itself here when it is linked in. Tests of the tween engine
// register a small host of their own.
//
//   if (auto* host = InterpolationHost::Current()) host->StartInterpolation(tween);

#include <functional>

#include "host/core/routine.h"

namespace OrvaneEngine::Interpolations {

class Interpolable;
class InterpolationManager;

class InterpolationHost {
public:
    // The registered host; null when none is (nothing can be started then).
    [[nodiscard]] static InterpolationHost* Current() noexcept { return current_; }
    // Registers `host` and answers the one it replaces.
    static InterpolationHost* SetCurrent(InterpolationHost* host) noexcept {
        InterpolationHost* previous = current_;
        current_ = host;
        return previous;
    }

    // Runs the driver routine of a started interpolation (the editor variant outside play). Throws
    // std::invalid_argument for a value type that cannot be tweened.
    virtual void StartInterpolation(Interpolable& interpolation) = 0;
    // Gives a terminated interpolation back to its pool unless it is cached.
    virtual void RecycleInterpolation(Interpolable& interpolation) = 0;
    // Runs `action` after `delay` seconds of scaled game time.
    virtual void After(float delay, std::function<void()> action) = 0;
    // Runs a routine on the façade (it stops with the façade's other routines).
    virtual Host::RoutineHandle StartRoutine(Host::Routine routine) = 0;
    // The editor's frame time, for interpolations previewed outside play.
    [[nodiscard]] virtual float EditorDeltaTime() const = 0;
    // The pools a running game takes its tweens from (MakeInterpolation); null makes unpooled ones.
    [[nodiscard]] virtual InterpolationManager* Pools() { return nullptr; }

protected:
    InterpolationHost() = default;
    InterpolationHost(const InterpolationHost&) = default;
    InterpolationHost& operator=(const InterpolationHost&) = default;
    ~InterpolationHost() = default;

private:
    static inline InterpolationHost* current_ = nullptr;
};

}  // namespace OrvaneEngine::Interpolations
