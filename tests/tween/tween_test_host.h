#pragma once
// TweenTestHost: hosts interpolations and sequences for the tween engine's own tests the way the
// framework façade does (the façade lives in a higher layer): drivers and sequences run as routines of
// one runner behaviour in the test's engine, PauseFor resumes through a game-time wait, and terminated
// tweens go back to this host's manager.
//
//   Host::Engine engine;
//   TweenTestHost host;                       // after the engine: registers itself until destroyed
//   auto t = host.To<float>(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
//   t->Start();
//   engine.StepFrames(61, 1.0f / 60.0f);

#include <functional>
#include <memory>

#include "host/core/game_object.h"
#include "host/core/routine.h"
#include "tween/interpolation_host.h"
#include "tween/interpolation_manager.h"

namespace TweenTest {

class Runner : public Host::Behaviour {};

class TweenTestHost final : public OrvaneEngine::Interpolations::InterpolationHost {
public:
    using Interpolable = OrvaneEngine::Interpolations::Interpolable;

    TweenTestHost() : runner_(Host::GameObject::Create("TweenRunner")->AddComponent<Runner>()) {
        previous_ = SetCurrent(this);
    }
    ~TweenTestHost() { SetCurrent(previous_); }
    TweenTestHost(const TweenTestHost&) = delete;
    TweenTestHost& operator=(const TweenTestHost&) = delete;

    template <class T>
    [[nodiscard]] OrvaneEngine::Interpolations::InterpolationPtr<T> To(
        T from, T to, float duration, typename OrvaneEngine::Interpolations::Interpolation<T>::Setter setter) {
        return manager.Pop<T>(std::move(from), std::move(to), duration, std::move(setter));
    }

    void StartInterpolation(Interpolable& interpolation) override {
        OrvaneEngine::Interpolations::RequireInterpolatable(interpolation.Type());
        ++started;
        StartRoutine(interpolation.MakeDriver(false));
    }
    void RecycleInterpolation(Interpolable& interpolation) override {
        if (interpolation.IsCached()) return;
        ++recycled;
        manager.Push(interpolation);
    }
    void After(float delay, std::function<void()> action) override {
        StartRoutine(AfterRoutine(delay, std::move(action)));
    }
    Host::RoutineHandle StartRoutine(Host::Routine routine) override {
        Runner* runner = runner_.Get();
        return runner ? runner->StartRoutine(std::move(routine)) : Host::RoutineHandle{};
    }
    [[nodiscard]] float EditorDeltaTime() const override { return 0.0f; }
    [[nodiscard]] OrvaneEngine::Interpolations::InterpolationManager* Pools() override { return &manager; }

    // What the façade's Clear does to running routines.
    void StopAll() {
        if (Runner* runner = runner_.Get()) runner->StopAllRoutines();
    }
    [[nodiscard]] int RunningRoutines() const {
        const Runner* runner = runner_.Get();
        return runner ? runner->RunningRoutineCount() : 0;
    }

    OrvaneEngine::Interpolations::InterpolationManager manager;
    int started = 0;
    int recycled = 0;

private:
    static Host::Routine AfterRoutine(float delay, std::function<void()> action) {
        co_await Host::WaitForSeconds(delay);
        if (action) action();
    }

    Host::Ref<Runner> runner_;
    InterpolationHost* previous_ = nullptr;
};

}  // namespace TweenTest
