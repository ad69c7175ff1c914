#pragma once
// The game model: the state and the rules of one run (score, best, lives, combo count, the arcade
// countdown and clock) and the difficulty curve the play controller throws its waves by.
//
//   model->OnStart();                    // a run begins: score 0, lives full, best read from the store
//   model->AddScore(1);                  // observers are told
//   if (model->CheckGameState()) ...     // once per frame: true ends the run
//   model->OnGameEnd();                  // a new best is written to the store (not saved to file)
//
// One model component sits in a play scene and serves every run played there; views observe it
// (observable.h). Every notification passes the model itself.
//
// Order matters where views read the model while it notifies: LoseLife notifies before it lowers
// Life, WonLife after it raised it, and the arcade model notifies on every CheckGameState.

#include <cstdint>

#include "game/game_modes.h"
#include "game/observable.h"
#include "host/core/routine.h"
#include "services/min_max.h"

namespace Tavrel {

class GameItem;

class IGameModel : public virtual OrvaneEngine::DesignPatterns::IObservable {
public:
    [[nodiscard]] virtual GameModes GameMode() const = 0;
    [[nodiscard]] virtual float RemaningTime() const = 0;
    virtual void SetRemaningTime(float seconds) = 0;
    [[nodiscard]] virtual int LifeResetInterval() const = 0;
    virtual void SetLifeResetInterval(int points) = 0;
    [[nodiscard]] virtual int Life() const = 0;
    virtual void SetLife(int life) = 0;
    [[nodiscard]] virtual int MaxLife() const = 0;
    virtual void SetMaxLife(int life) = 0;
    [[nodiscard]] virtual int LaunchCountDown() const = 0;
    [[nodiscard]] virtual OrvaneEngine::MinMax LaunchInterval() const = 0;
    [[nodiscard]] virtual float LaunchDelay() const = 0;
    [[nodiscard]] virtual int MinItemToLaunch() = 0;
    // Not const: from 300 points on every read draws a fresh random bound.
    [[nodiscard]] virtual int MaxItemToLaunch() = 0;
    [[nodiscard]] virtual int MaxBombToLaunch() const = 0;
    [[nodiscard]] virtual float BombProbability() const = 0;
    [[nodiscard]] virtual float LaunchRepeatRate() const = 0;
    virtual void SetLaunchRepeatRate(float seconds) = 0;
    [[nodiscard]] virtual int BestScore() const = 0;
    [[nodiscard]] virtual int Score() const = 0;
    virtual void SetScore(int score) = 0;
    [[nodiscard]] virtual int LastCombo() const = 0;
    virtual void SetLastCombo(int woods) = 0;
    [[nodiscard]] virtual float ComboCheckInterval() const = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    [[nodiscard]] virtual bool HasCombo() const = 0;
    [[nodiscard]] virtual bool HasWonLife() const = 0;
    virtual void SetHasWonLife(bool flag) = 0;
    [[nodiscard]] virtual bool HasLoseLife() const = 0;
    virtual void SetHasLoseLife(bool flag) = 0;
    virtual void AddScore(int value) = 0;
    virtual void OnStart() = 0;
    virtual void OnGameEnd() = 0;
    virtual void WonLife() = 0;
    virtual void LoseLife() = 0;
    virtual void OnItemFalldown(GameItem* item) = 0;
    virtual bool CheckGameState() = 0;
};

// The rules both modes share; plain storage for the rest.
class Model : public OrvaneEngine::DesignPatterns::Observable, public IGameModel {
public:
    [[nodiscard]] GameModes GameMode() const override = 0;
    [[nodiscard]] float RemaningTime() const override { return remaningTime_; }
    void SetRemaningTime(float seconds) override { remaningTime_ = seconds; }
    [[nodiscard]] int LaunchCountDown() const override { return launchCountDown_; }
    [[nodiscard]] float LaunchDelay() const override { return 1; }
    [[nodiscard]] OrvaneEngine::MinMax LaunchInterval() const override { return lanchInterval; }
    [[nodiscard]] float LaunchRepeatRate() const override { return launchRepeatRate_; }
    void SetLaunchRepeatRate(float seconds) override { launchRepeatRate_ = seconds; }
    [[nodiscard]] int MinItemToLaunch() override { return 1; }
    [[nodiscard]] int MaxItemToLaunch() override;
    [[nodiscard]] int MaxBombToLaunch() const override;
    [[nodiscard]] float BombProbability() const override;
    [[nodiscard]] int MaxLife() const override { return maxLife_; }
    void SetMaxLife(int life) override { maxLife_ = life; }
    [[nodiscard]] int Life() const override { return life_; }
    void SetLife(int life) override { life_ = life; }
    [[nodiscard]] int LifeResetInterval() const override { return lifeResetInterval_; }
    void SetLifeResetInterval(int points) override { lifeResetInterval_ = points; }
    [[nodiscard]] int BestScore() const override { return bestScore_; }
    [[nodiscard]] int Score() const override { return score_; }
    void SetScore(int score) override { score_ = score; }
    [[nodiscard]] int LastCombo() const override { return lastCombo_; }
    void SetLastCombo(int woods) override { lastCombo_ = woods; }
    [[nodiscard]] float ComboCheckInterval() const override { return comboCheckInterval; }
    [[nodiscard]] bool HasCombo() const override { return LastCombo() >= numberNeededToMakeCombo; }
    [[nodiscard]] bool IsStarted() const override { return isStarted_; }
    [[nodiscard]] bool HasWonLife() const override { return hasWonLife_; }
    void SetHasWonLife(bool flag) override { hasWonLife_ = flag; }
    [[nodiscard]] bool HasLoseLife() const override { return hasLoseLife_; }
    void SetHasLoseLife(bool flag) override { hasLoseLife_ = flag; }
    void OnStart() override {}
    void OnGameEnd() override {}
    bool CheckGameState() override { return false; }
    void WonLife() override {}
    void LoseLife() override {}
    void AddScore(int /*value*/) override {}
    void OnItemFalldown(GameItem* /*item*/) override {}

    // Scene settings.
    OrvaneEngine::MinMax lanchInterval{0.3f, 0.6f};  // pause between two items of a wave, seconds
    float comboCheckInterval = 0.5f;                 // one combo window, seconds
    int numberNeededToMakeCombo = 3;                 // woods in one window for a combo

protected:
    virtual void SetLaunchCountDown(int seconds) { launchCountDown_ = seconds; }
    virtual void SetBestScore(int score) { bestScore_ = score; }
    virtual void SetIsStarted(bool started) { isStarted_ = started; }

private:
    float remaningTime_ = 0;
    int launchCountDown_ = 0;
    float launchRepeatRate_ = 0;
    int maxLife_ = 0;
    int life_ = 0;
    int lifeResetInterval_ = 0;
    int bestScore_ = 0;
    int score_ = 0;
    int lastCombo_ = 0;
    bool isStarted_ = false;
    bool hasWonLife_ = false;
    bool hasLoseLife_ = false;
};

// Three lives; a wood that falls out costs one, every LifeResetInterval points win one back.
class ClassicModeModel : public Model {
public:
    [[nodiscard]] GameModes GameMode() const override { return GameModes::Classic; }
    [[nodiscard]] int MaxLife() const override { return maxLife; }
    [[nodiscard]] int LifeResetInterval() const override { return lifeResetInterval; }
    void OnStart() override;
    void OnGameEnd() override;
    bool CheckGameState() override;
    void WonLife() override;
    void LoseLife() override;
    void AddScore(int value) override;
    void OnItemFalldown(GameItem* item) override;

    int lifeResetInterval = 100;  // points for one life back
    int maxLife = 3;              // lives at start and the upper bound

private:
    [[nodiscard]] bool HasLife() const { return Life() > 0; }
    int lifeResetCounter = 0;  // points earned since the last life check
};

// A three-second countdown, then maxTime seconds against the clock; no bombs, no lives.
class ArcadeModeModel : public Model {
public:
    [[nodiscard]] GameModes GameMode() const override { return GameModes::Arcade; }
    [[nodiscard]] float LaunchDelay() const override { return 3; }
    [[nodiscard]] int MaxItemToLaunch() override { return 10; }
    [[nodiscard]] float BombProbability() const override { return 0; }
    [[nodiscard]] int MaxBombToLaunch() const override { return 0; }
    void OnStart() override;
    void OnGameEnd() override;
    bool CheckGameState() override;
    void AddScore(int value) override;

    float maxTime = 60;  // playing time of one run, seconds

private:
    Host::Routine _StartCoundDown();
    float nextTick = 0;  // seconds until the next clock tick; carried over between runs
};

}  // namespace Tavrel
