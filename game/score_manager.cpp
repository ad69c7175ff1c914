/*
 * Thin static wrappers over the integer preferences that pair each write with a save, so no score
 * waits in memory for a later one.
 */
#include "game/score_manager.h"

#include <cstdint>
#include <limits>

#include "persistence/vp.h"

namespace OrvaneEngine {

using Serialization::VP;

int ScoreManager::Get(const std::string& key, int defaultValue) {
    return VP::GetInt(key, defaultValue);
}

void ScoreManager::Set(const std::string& key, int value) {
    VP::SetInt(key, value);
    VP::Save();
}

void ScoreManager::IncreaseValueOf(const std::string& key, int value) {
    // Added in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 5 gives 2147483652,
    // which is then clamped to 2147483647.
    const int64_t sum = static_cast<int64_t>(VP::GetInt(key)) + value;
    const int64_t low = std::numeric_limits<int32_t>::min();
    const int64_t high = std::numeric_limits<int32_t>::max();
    VP::SetInt(key, static_cast<int32_t>(sum < low ? low : (sum > high ? high : sum)));
    VP::Save();
}

bool ScoreManager::SetIFBestScore(const std::string& key, int value) {
    if (value < VP::GetInt(key)) return false;
    VP::SetInt(key, value);
    VP::Save();
    return true;
}

}  // namespace OrvaneEngine
