/*
 * Moves a progress value from 0 to 1 over maxValue seconds in a per-frame routine and mirrors it
 * on the fill, the label and remainingTime. StartTimer launches the routine, which sets rate once
 * and then reads it again on each frame, so pausing and resuming work by changing rate alone. The
 * progress and the rate belong to the component, not to a routine, which is why RestartTimer ends
 * the old routine before it starts another. The reverse flag only swaps the two ends of the fill;
 * progress itself counts upwards either way.
 */
#include "services/timer.h"

#include <algorithm>
#include <cmath>

#include "host/core/game_object.h"
#include "host/core/time.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "utils/debugger.h"
#include "utils/string_format.h"

namespace OrvaneEngine {

namespace {
// NaN, the infinities, zero and negatives all answer false, which keeps them out of the 1 /
// maxValue divisions below.
bool Countable(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------------------------

Timer* Timer::NewTimer(Host::Image* progress, float maxValue, bool reverse) {
    return NewTimer(progress, maxValue, nullptr, Action{}, reverse);
}

Timer* Timer::NewTimer(Host::Image* progress, float maxValue, Host::Text* label, bool reverse) {
    return NewTimer(progress, maxValue, label, Action{}, reverse);
}

Timer* Timer::NewTimer(Host::Image* progress, float maxValue, Host::Text* label, Action callback,
                       bool reverse) {
    // Configured while inactive, so the creation step below sees the bar and the label and shows the
    // starting state.
    Host::GameObject* object = Host::GameObject::Create("Timer");
    object->SetActive(false);
    Timer* timer = object->AddComponent<Timer>();
    timer->progressBar = progress;
    timer->label = label;
    timer->maxValue = maxValue;
    timer->reverse = reverse;
    // An empty std::function throws when it is called, so only a real callback is subscribed.
    if (callback) timer->onEnd.Add(std::move(callback));
    object->SetActive(true);
    return timer;
}

void Timer::Awake() {
    if (reverse)
        SetLabel(Utils::FormatFloat(maxValue));
    else
        SetLabel("0");
    // Written straight to the bar, not through SetFill, so a timer without a bar is not reported
    // until it is reset or stepped.
    if (Host::Image* bar = progressBar.Get()) {
        if (bar->Type() != Host::ImageType::Filled) bar->SetType(Host::ImageType::Filled);
        bar->SetFillAmount(reverse ? 1.0f : 0.0f);
    }
    if (startOnAwake) {
        // Once: a copy of a running timer arrives with the subscription already remapped to itself.
        if (autoRestart) {
            onEnd.Remove(this, &Timer::RestartTimer);
            onEnd.Add(this, &Timer::RestartTimer);
        }
        StartTimer();
    }
}

// ---------------------------------------------------------------------------------------------
// Control
// ---------------------------------------------------------------------------------------------

void Timer::StartTimer() {
    // A start also rewinds a run in progress. With maxValue 10, a second start at 4 s takes the
    // shared progress from 0.4 back to 0, and the two routines then finish in about 5 s.
    StartRoutine(DoTickTimer());
}

void Timer::StopTimer() {
    StopAllRoutines();
}

void Timer::ResumeTimer() {
    // Worked out afresh from maxValue, not from a saved rate, so a duration changed during the
    // pause counts from here on: 10 s gives 0.1 per second.
    rate = Countable(maxValue) ? 1.0f / maxValue : 0.0f;
}

void Timer::ResetTimer() {
    // Neither mProgress nor rate is touched, so a routine that is still running overwrites this
    // state at its next step. Stop it first, as RestartTimer does.
    if (reverse) {
        SetFill(1.0f);
        remainingTime = maxValue;
        SetLabel(Utils::FormatFloat(maxValue));
    } else {
        SetFill(0.0f);
        remainingTime = 0.0f;
        SetLabel("0");
    }
}

void Timer::ResetTimer(float value) {
    // A running routine keeps its old rate until the next StartTimer or ResumeTimer.
    maxValue = value;
    ResetTimer();
}

void Timer::RestartTimer() {
    StopTimer();
    ResetTimer();
    StartTimer();
}

// ---------------------------------------------------------------------------------------------
// The tick routine
// ---------------------------------------------------------------------------------------------

bool Timer::CheckDuration() {
    if (maxValue > kLongestSeconds && std::isfinite(maxValue)) {
        Utils::Debugger::LogWarning("Timer: maxValue {0} s is longer than {1} s; check its unit",
                                    GetGameObject(), maxValue, kLongestSeconds);
    }
    // Zero answers false without a log entry: it is a valid instant timer. Infinity skips the
    // warning above and is reported as an error here.
    if (Countable(maxValue) || maxValue == 0.0f) return Countable(maxValue);
    Utils::Debugger::LogError("Timer: maxValue {0} is not a number of seconds; the timer ends at once",
                              GetGameObject(), maxValue);
    return false;
}

Host::Routine Timer::DoTickTimer() {
    if (changeColor)
        if (Host::Image* bar = progressBar.Get()) bar->SetColor(startsColor);
    const float from = reverse ? 1.0f : 0.0f;
    const float to = reverse ? 0.0f : 1.0f;
    mProgress = 0.0;
    if (!CheckDuration()) {
        rate = 0.0f;
        // Restarted from its own onEnd: end on the next frame, so autoRestart cannot recurse.
        if (mEnding) co_await Host::NextFrame();
        mProgress = 1.0;
        Show(mProgress, from, to);
    } else {
        rate = 1.0f / maxValue;
    }
    while (true) {
        // Tested before the step, so the frame that reaches 1 shows the end state first and onEnd
        // follows one frame later.
        if (mProgress >= 1.0) {
            mEnding = true;
            onEnd.Invoke();
            mEnding = false;
            co_return;
        }
        mProgress += static_cast<double>(rate) * static_cast<double>(Host::Time::DeltaTime());
        Show(mProgress, from, to);
        co_await Host::NextFrame();
    }
}

void Timer::Show(double t, float from, float to) {
    const float clamped = static_cast<float>(std::clamp(t, 0.0, 1.0));
    const float fill = from + (to - from) * clamped;
    SetFill(fill);
    const float seconds = Countable(maxValue) ? maxValue : 0.0f;
    // Truncated, not rounded: for a 10 s countdown at t = 0.002 the fill is 0.998, and 9.98
    // becomes 9.
    remainingTime = std::trunc(fill * seconds);
    if (changeColor && t >= 0.75)
        if (Host::Image* bar = progressBar.Get()) bar->SetColor(endsColor);
    // The percentage is taken from t, not from fill, so it rises even while a reversed bar
    // empties.
    if (type == TimerType::ProgressBar)
        SetLabel(Utils::FormatDouble(std::trunc(t * 100.0)) + "%");
    else
        SetLabel(Utils::FormatFloat(remainingTime));
}

void Timer::SetFill(float fill) {
    if (Host::Image* bar = progressBar.Get()) {
        bar->SetFillAmount(fill);
    } else if (!mReportedMissingBar) {
        // Show calls this on every frame; the flag limits the warning to one per timer.
        mReportedMissingBar = true;
        Utils::Debugger::LogWarning("Timer: no progress bar is set; only the label and onEnd show the time",
                                    GetGameObject());
    }
}

void Timer::SetLabel(const std::string& text) {
    if (Host::Text* target = label.Get()) target->SetText(text);
}

}  // namespace OrvaneEngine
