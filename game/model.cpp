/*
 * Holds the rules of a run for two modes. CheckGameState gives the end-of-run answer: classic
 * trades earned points for lives and ends when none are left, while arcade waits out a countdown
 * routine and then runs down a clock. OnStart loads the stored best score, and OnGameEnd writes it
 * back when it is matched or beaten. The difficulty getters work from the current score and keep
 * no state of their own.
 */
#include "game/model.h"

#include "game/game_item.h"
#include "game/r.h"
#include "game/r2.h"
#include "host/core/time.h"
#include "host/math/random.h"
#include "services/sound_manager.h"

namespace Tavrel {

namespace R = OrvaneEngine::ResourceManagement::R;
namespace R2 = OrvaneEngine::Serialization::R2;

// ---------------------------------------------------------------------------------------------
// Difficulty: thresholds read on every call, so the curve follows the score within a run.
// ---------------------------------------------------------------------------------------------

int Model::MaxItemToLaunch() {
    // Upper bounds are exclusive and the first match decides: 5 points give 1, 6 give 3 and 150
    // give 7.
    const int score = Score();
    if (score < 6) return 1;
    if (score < 50) return 3;
    if (score < 150) return 5;
    if (score < 300) return 7;
    return Host::Random::Range(4, 10);
}

int Model::MaxBombToLaunch() const {
    const int score = Score();
    if (score < 6) return 0;
    if (score < 50) return 1;
    if (score < 100) return 2;
    if (score < 150) return 3;
    return 4;
}

float Model::BombProbability() const {
    const int score = Score();
    if (score < 5) return 0;
    if (score < 50) return 0.01f;
    if (score < 100) return 0.1f;
    return 0.3f;
}

// ---------------------------------------------------------------------------------------------
// Classic
// ---------------------------------------------------------------------------------------------

void ClassicModeModel::OnStart() {
    SetBestScore(R2::integers::ClassicModeBest.Value());
    SetLife(MaxLife());
    SetScore(0);
    lifeResetCounter = 0;
    SetLaunchRepeatRate(1);
    SetIsStarted(true);
}

void ClassicModeModel::AddScore(int value) {
    lifeResetCounter += value;
    SetScore(Score() + value);
    NotifyObservers();
}

void ClassicModeModel::LoseLife() {
    // The view picks the marker to fill from Life as it is before the loss.
    SetHasLoseLife(true);
    NotifyObservers();
    SetLife(Life() - 1);
}

void ClassicModeModel::WonLife() {
    SetLife(Life() + 1);
    SetHasWonLife(true);
    NotifyObservers();
}

void ClassicModeModel::OnItemFalldown(GameItem* item) {
    // The HasLife test keeps Life from going below zero when several woods fall before the run is
    // ended.
    if (item && item->ItemType() == ItemTypes::Wood && HasLife()) LoseLife();
}

bool ClassicModeModel::CheckGameState() {
    // With the interval at 100, a counter of 98 plus 5 points reaches 103 and goes back to 0, so
    // the 3 points over are not carried forward.
    if (lifeResetCounter >= LifeResetInterval()) {
        // Reset even at full lives: points earned then never buy a later life.
        lifeResetCounter = 0;
        if (Life() < MaxLife()) WonLife();
    }
    return Life() <= 0;
}

void ClassicModeModel::OnGameEnd() {
    if (Score() >= BestScore()) {
        R2::integers::ClassicModeBest.SetValue(Score());
        SetBestScore(Score());
    }
    SetIsStarted(false);
}

// ---------------------------------------------------------------------------------------------
// Arcade
// ---------------------------------------------------------------------------------------------

void ArcadeModeModel::OnStart() {
    SetBestScore(R2::integers::ArcadeModeBest.Value());
    SetScore(0);
    SetLaunchCountDown(3);
    SetLaunchRepeatRate(1);
    // The full clock also keeps CheckGameState from returning true while the countdown is still
    // running.
    SetRemaningTime(maxTime);
    // A run restarted while a countdown still runs (a run that ended during it) gets one countdown,
    // not two racing each other.
    StopAllRoutines();
    StartRoutine(_StartCoundDown());
}

Host::Routine ArcadeModeModel::_StartCoundDown() {
    for (;;) {
        if (LaunchCountDown() <= 0) {
            SetIsStarted(true);
            co_return;
        }
        // From 3, the passes set 2, 1 and 0 with a one-second wait after each, so the run starts
        // on the fourth pass, about three seconds in.
        SetLaunchCountDown(LaunchCountDown() - 1);
        co_await Host::WaitForSeconds(1);
    }
}

void ArcadeModeModel::AddScore(int value) {
    SetScore(Score() + value);
    NotifyObservers();
}

bool ArcadeModeModel::CheckGameState() {
    // Sent before the started test, so observers can follow the countdown too; the routine itself
    // notifies nobody.
    NotifyObservers();
    if (IsStarted()) {
        const float dt = Host::Time::DeltaTime();
        SetRemaningTime(RemaningTime() - dt);
        if (RemaningTime() <= 10) {
            if (nextTick <= 0) {
                OrvaneEngine::SoundManager::PlayEffect(R::audioclip::TimeTick());
                // Adding to the old value keeps the overshoot: from -0.02 the next wait is 0.98.
                nextTick = nextTick + 1;
            } else {
                nextTick -= dt;
            }
        }
    }
    return RemaningTime() <= 0;
}

void ArcadeModeModel::OnGameEnd() {
    if (Score() >= BestScore()) {
        R2::integers::ArcadeModeBest.SetValue(Score());
        SetBestScore(Score());
    }
    SetIsStarted(false);
}

}  // namespace Tavrel
