// ScoreManager: reads, writes that reach the file, increments and the best-score rule.

#include "game/score_manager.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/temp_folder.h"
#include "host/platform/application.h"
#include "persistence/vp.h"

using OrvaneEngine::ScoreManager;
using OrvaneEngine::Serialization::VP;

namespace {

// Checks ScoreManager against a preference store kept in a temporary folder, so runs do not see
// each other's scores. Tests write through ScoreManager, then use Stored() to drop the memory copy
// and read back what was really saved.
class ScoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Application::SetPersistentDataPath(folder.Path());
        VP::Unload();
    }
    void TearDown() override {
        VP::Unload();
        Host::Application::SetPersistentDataPath("");
    }
    // What a restarted game would read: the file only.
    static int Stored(const std::string& key) {
        // Unloading discards writes that were never saved. A key absent from the file then answers
        // -999, a value no test stores.
        VP::Unload();
        return VP::GetInt(key, -999);
    }

    TestSupport::TempFolder folder;
};

}  // namespace

TEST_F(ScoreManagerTest, GetAnswersTheDefaultForAMissingKeyAndSetSaves) {
    EXPECT_EQ(ScoreManager::Get("coins", 7), 7);
    ScoreManager::Set("coins", 12);
    EXPECT_EQ(Stored("coins"), 12);
    EXPECT_EQ(ScoreManager::Get("coins", 7), 12);
}

TEST_F(ScoreManagerTest, IncreaseAddsToTheStoredValueAndSaves) {
    ScoreManager::IncreaseValueOf("stars", 3);
    EXPECT_EQ(Stored("stars"), 3) << "a missing key counts as 0";
    // Stored() has just reloaded the store, so this adds to the 3 read from the file: 3 - 5 = -2.
    ScoreManager::IncreaseValueOf("stars", -5);
    EXPECT_EQ(Stored("stars"), -2);
}

TEST_F(ScoreManagerTest, IncreaseSaturatesInsteadOfWrapping) {
    ScoreManager::Set("big", INT_MAX - 1);
    // INT_MAX - 1 + 10 does not fit in an int, so the sum has to stop at INT_MAX; the negative
    // case below mirrors it at INT_MIN.
    ScoreManager::IncreaseValueOf("big", 10);
    EXPECT_EQ(Stored("big"), INT_MAX);
    ScoreManager::Set("low", INT_MIN + 1);
    ScoreManager::IncreaseValueOf("low", -10);
    EXPECT_EQ(Stored("low"), INT_MIN);
}

TEST_F(ScoreManagerTest, BestScoreRule) {
    struct Case {
        int stored, offered;
        bool best;
        int after;
    };
    const Case cases[] = {
        {5, 5, true, 5},   // equal counts and is written again
        {6, 5, false, 6},  // lower changes nothing
        {5, 9, true, 9},
        {0, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " stored, " << c.offered << " offered");
        VP::SetInt("k", c.stored);  // in memory only: a true answer must have saved
        EXPECT_EQ(ScoreManager::SetIFBestScore("k", c.offered), c.best);
        // Has to come before Stored(), whose unload loses a value that was not saved, such as the
        // 6 of the second case.
        EXPECT_EQ(ScoreManager::Get("k", 0), c.after);
        EXPECT_EQ(Stored("k"), c.best ? c.after : -999) << "only a best score is saved";
        // Without this, the 5 saved by the first case would still be in the file when the second
        // expects -999.
        VP::DeleteAll();
    }
}
