#pragma once
// Timer: a countdown or count-up over maxValue seconds of game time, shown on a filled image (the
// progress bar) and optionally on a text label, as whole seconds or as a percentage.
//
//   Timer* t = Timer::NewTimer(bar, 10.0f, label, [] { EndRound(); }, /*reverse=*/true);
//   t->StartTimer();          // label 10 before, 9 from the first frame, 0 on the last
//   t->PauseTimer(); t->ResumeTimer();
//
// Progress follows the scaled frame time, so the time scale slows the timer and a scale of 0 stops it.
// Each StartTimer runs one more tick routine; two of them advance the same timer twice as fast.
// StopTimer, disabling or destroying the component end the routines without calling onEnd.
//
// Durations. A maxValue of 0 would make the rate infinite: such a timer completes at its first step,
// showing full progress, and runs onEnd. A negative or non-finite maxValue is reported through the
// framework logger and treated the same way; one longer than kLongestSeconds is reported and runs as
// given (progress is kept in double precision, so even very long timers reach their end). An instant
// timer restarted from its own onEnd completes on the next frame, not inside the same call, so
// autoRestart cannot recurse.

#include <functional>
#include <string>

#include "host/core/component.h"
#include "host/core/delegate.h"
#include "host/core/object.h"
#include "host/core/routine.h"
#include "host/math/color.h"

namespace Host {
class Image;
class Text;
}  // namespace Host

namespace OrvaneEngine {

// What the label shows: whole seconds, or the progress as a percentage.
enum class TimerType { Timer = 0, ProgressBar = 1 };

class Timer : public Host::Behaviour {
public:
    using Action = std::function<void()>;

    // About 31 years: anything longer is almost surely a unit mistake, and is reported.
    static constexpr float kLongestSeconds = 1.0e9f;

    // A new object "Timer" with a timer on it, set up and shown in its starting state, not started.
    static Timer* NewTimer(Host::Image* progress, float maxValue, bool reverse);
    static Timer* NewTimer(Host::Image* progress, float maxValue, Host::Text* label, bool reverse);
    static Timer* NewTimer(Host::Image* progress, float maxValue, Host::Text* label, Action callback,
                           bool reverse);

    // Runs one more tick routine (its first step at once).
    void StartTimer();
    // Ends every routine of this component; the bar and the label keep what they show.
    void StopTimer();
    // The progress stands while the routine keeps running.
    void PauseTimer() { rate = 0.0f; }
    void ResumeTimer();
    // Back to the starting state: full bar and maxValue on the label when reverse, else empty and "0".
    void ResetTimer();
    void ResetTimer(float value);
    void RestartTimer();

    [[nodiscard]] TimerType Type() const noexcept { return type; }
    void SetType(TimerType value) noexcept { type = value; }
    // Whole seconds: elapsed for a count-up, left for a count-down.
    [[nodiscard]] float RemainingTime() const noexcept { return remainingTime; }
    [[nodiscard]] float Rate() const noexcept { return rate; }

    // Content, in declaration order (defaults as designers find them).
    bool __help__ = false;
    TimerType type = TimerType::Timer;
    Host::Ref<Host::Image> progressBar;
    Host::Ref<Host::Text> label;  // optional
    float maxValue = 0.0f;        // seconds
    bool reverse = false;         // true: the bar empties from 1 to 0 and the label counts down
    bool startOnAwake = false;
    bool autoRestart = false;  // with startOnAwake: every end restarts
    bool changeColor = true;   // startsColor, then endsColor from 75 % of the run
    Host::Color startsColor{0, 0, 0, 0};
    Host::Color endsColor{0, 0, 0, 0};
    // Called at the end of every run.
    Host::Delegate<> onEnd;

protected:
    void Awake() override;
    // The host ends routines with the object, not with the component; a disabled timer stops too.
    void OnDisable() override { StopTimer(); }

private:
    Host::Routine DoTickTimer();
    // Fill, remaining time, colour and label for progress `t` of the current run.
    void Show(double t, float from, float to);
    void SetLabel(const std::string& text);
    void SetFill(float fill);
    // False for a duration that cannot be counted (reported once per run).
    [[nodiscard]] bool CheckDuration();

    float remainingTime = 0.0f;
    float rate = 0.0f;  // progress per second: 1 / maxValue while running, 0 while paused
    // Progress of the current run, shared by every tick routine (set to 0 by each start). Double, so a
    // long run's small steps still add up.
    double mProgress = 0.0;
    bool mEnding = false;
    bool mReportedMissingBar = false;
};

}  // namespace OrvaneEngine
