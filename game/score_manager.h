#pragma once
// ScoreManager: named integer scores in the preference store, saved to its file on every change.
//
//   ScoreManager::IncreaseValueOf("CoinsTotal", 5);
//   if (ScoreManager::SetIFBestScore("ClassicModeBest", score)) ShowNewBest();
//
// Keys are the store's integer keys (a missing one reads as 0 and is recorded, as the store does).
// Every write saves the whole store; a failed save throws the store's SerializationError, with the
// previous file left whole and the new value kept in memory.

#include <string>

namespace OrvaneEngine {

class ScoreManager {
public:
    ScoreManager() = delete;

    [[nodiscard]] static int Get(const std::string& key, int defaultValue);
    static void Set(const std::string& key, int value);
    // Adds `value` to the stored score (a missing key counts as 0). The sum saturates at the ends of
    // the integer range instead of wrapping round to a negative score.
    static void IncreaseValueOf(const std::string& key, int value);
    // Stores `value` when it is at least the stored score (an equal score is written again) and answers
    // true; answers false and changes nothing when it is lower.
    static bool SetIFBestScore(const std::string& key, int value);
};

}  // namespace OrvaneEngine
