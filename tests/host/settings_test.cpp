/*
 * Checks a key-value store that lives in memory and reaches disk as settings.json in the
 * application's persistent folder. The usual path is set, Save, Reload, get: Reload plays the part
 * of a restart, so what is read afterwards has to come from the file. Other tests place a damaged,
 * oversized or unreadable file there first, or make the write fail, and then look at the folder's
 * contents and the captured log. The store and the persistent path are static state shared by the
 * whole process, so the fixture resets both around each test.
 */
#include "host/platform/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/disk_full.h"
#include "common/temp_folder.h"
#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/platform/application.h"

namespace Host {
namespace {

using TestSupport::TempFolder;

// Floats are compared by their bits because == would accept 0.0 for -0.0 and would reject a NaN
// that came back unchanged.
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

// Each test gets its own persistent folder and a store that has read nothing yet.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override { UseFolder(folder_); }
    // Runs while folder_ still exists, since members are destroyed only after TearDown. The static
    // store and path therefore do not go on pointing at a removed folder in the next test.
    void TearDown() override {
        Settings::ResetForTests();
        Application::ResetForTests();
    }
    // Tests with a table of cases call this again with a new folder for each row, so that no row
    // sees the files or the values of the row before.
    static void UseFolder(const TempFolder& folder) {
        Application::SetPersistentDataPath(folder.Path());
        Settings::ResetForTests();
    }

    TempFolder folder_;
};

TEST_F(SettingsTest, EveryTypeSurvivesARestartBitForBit) {
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -1}, {"max", INT_MAX}, {"min", INT_MIN}};
    // Rows where a decimal round trip could lose something: the sign of zero, the last bit of a
    // fraction, subnormals. JSON has no number for infinity or NaN, so those need a written form
    // of their own. 0xFFC01234 has the sign bit, the quiet bit and payload 0x1234 set, and all of
    // them must return.
    const std::vector<std::pair<std::string, float>> floats = {
        {"tenth", 0.1f},
        {"third", 1.0f / 3.0f},
        {"negative zero", -0.0f},
        {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"smallest normal", FLT_MIN},
        {"largest", FLT_MAX},
        {"lowest", -FLT_MAX},
        {"infinity", INFINITY},
        {"negative infinity", -INFINITY},
        {"quiet nan", std::numeric_limits<float>::quiet_NaN()},
        {"nan with payload", std::bit_cast<float>(0xFFC01234u)},
        {"whole", 2.0f},
    };
    // The text with a zero byte is built with its length, 3, because a string made from the
    // literal alone would end after "a".
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"unicode", "Ünïcødé — 🎵 ağaç"},
        {"escapes", "quote \" backslash \\ newline \n tab \t"},
        {"embedded nul", std::string("a\0b", 3)},
        {"", "the empty key is a key too"},
        {"___CURRENT_MUSIC___", "menu-theme"},
        {"słowo/klucz z odstępem", "keys are any UTF-8 text"},
    };
    // The prefixes keep the three tables apart: a key holds one type, so a name used in two tables
    // would otherwise lose its first value.
    for (const auto& [key, value] : ints) Settings::SetInt("i:" + key, value);
    for (const auto& [key, value] : floats) Settings::SetFloat("f:" + key, value);
    for (const auto& [key, value] : texts) Settings::SetString("s:" + key, value);
    ASSERT_TRUE(Settings::Save());
    EXPECT_TRUE(folder_.Exists("settings.json"));
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"settings.json"})
        << "the temporary file is renamed, not left behind";

    Settings::Reload();
    // The fallbacks 7, 7.0f and "?" appear in none of the tables, so a key that was lost cannot
    // pass for one that was stored.
    for (const auto& [key, value] : ints) EXPECT_EQ(Settings::GetInt("i:" + key, 7), value) << key;
    for (const auto& [key, value] : floats) {
        EXPECT_EQ(Bits(Settings::GetFloat("f:" + key, 7.0f)), Bits(value)) << key;
    }
    for (const auto& [key, value] : texts) EXPECT_EQ(Settings::GetString("s:" + key, "?"), value) << key;
}

// The type is part of what a key stores. A getter of another type neither converts nor fails, it
// answers as if the key were missing, and a setter of another type replaces the entry without a
// DeleteKey first.
TEST_F(SettingsTest, AKeyHoldsOneTypeAndOtherTypesReadTheDefault) {
    Settings::SetInt("k", 3);
    // A conversion would give 3.0f here; the default 1.5f shows that none took place.
    EXPECT_EQ(Settings::GetFloat("k", 1.5f), 1.5f) << "an int is not readable as a float";
    EXPECT_EQ(Settings::GetString("k", "dflt"), "dflt");

    Settings::SetString("k", "text");
    EXPECT_EQ(Settings::GetInt("k", -9), -9) << "setting another type replaces the int";
    EXPECT_EQ(Settings::GetString("k"), "text");

    Settings::SetFloat("k", 0.25f);
    EXPECT_EQ(Settings::GetString("k", "dflt"), "dflt");
    ASSERT_TRUE(Settings::Save());
    // After the reload only the last of the three types may be found, so the file must not keep an
    // older entry beside the new one.
    Settings::Reload();
    EXPECT_EQ(Settings::GetFloat("k"), 0.25f) << "the replacement is what is stored";
    EXPECT_EQ(Settings::GetInt("k", -9), -9);

    // Defaults of a missing key.
    EXPECT_EQ(Settings::GetInt("missing"), 0);
    EXPECT_EQ(Settings::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Settings::GetString("missing"), "");
}

TEST_F(SettingsTest, DeletingKeysIsSavedToo) {
    Settings::SetInt("a", 1);
    Settings::SetFloat("b", 2.0f);
    Settings::SetString("c", "3");
    ASSERT_TRUE(Settings::Save());

    Settings::Reload();
    EXPECT_TRUE(Settings::HasKey("a"));
    EXPECT_TRUE(Settings::HasKey("b"));
    EXPECT_TRUE(Settings::HasKey("c"));
    EXPECT_FALSE(Settings::HasKey("d"));
    Settings::DeleteKey("b");
    // Deleting a key that does not exist is allowed and must not disturb the other keys or the
    // save.
    Settings::DeleteKey("never there");
    EXPECT_FALSE(Settings::HasKey("b"));
    ASSERT_TRUE(Settings::Save());

    Settings::Reload();
    EXPECT_TRUE(Settings::HasKey("a"));
    EXPECT_FALSE(Settings::HasKey("b")) << "a deleted key must not come back after a restart";
    EXPECT_EQ(Settings::GetString("c"), "3");
    // DeleteAll takes effect in memory at once, but the old file stays until Save writes the empty
    // store over it.
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("a"));
    ASSERT_TRUE(Settings::Save());

    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_FALSE(Settings::HasKey("c"));
}

TEST_F(SettingsTest, ALeftoverTemporaryFileFromATornSaveIsIgnored) {
    Settings::SetInt("best", 120);
    Settings::SetString("name", "Ada");
    // The good file says 120 and the torn one below says 99, so the value read later tells which
    // of the two was used.
    ASSERT_TRUE(Settings::Save());
    // A crash mid-save leaves a half-written temporary file beside the good one.
    folder_.Write("settings.json.tmp", "{\"format\": 1, \"values\": {\"best\": {\"int\": 99");

    Settings::Reload();
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("best"), 120);
    EXPECT_EQ(Settings::GetString("name"), "Ada");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    Settings::SetInt("best", 130);
    ASSERT_TRUE(Settings::Save()) << "the leftover must not block the next save";
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("best"), 130);
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"settings.json"}) << "the leftover is cleared away";
}

TEST_F(SettingsTest, ADamagedFileIsReportedOnceKeptAsideAndReadAsEmpty) {
    // The rows reach from text that is no JSON at all to well-formed JSON that breaks a rule of
    // the format. Numbers are checked against their type: 3000000000 is above INT_MAX (2147483647)
    // and 1e300 is above FLT_MAX (about 3.4e38). The form "nan:" must carry the bits of a NaN, and
    // 3f800000 are the bits of 1.0. One bad entry condemns the whole file.
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"not JSON", "garbage{{"},
        {"empty file", ""},
        {"cut short", "{\"format\": 1, \"values\": {\"a\": {\"int\": 1"},
        {"top level is a list", "[1, 2]"},
        {"no values", "{\"format\": 1}"},
        {"unknown format", "{\"format\": 2, \"values\": {}}"},
        {"entry is a bare number", "{\"format\": 1, \"values\": {\"a\": 5}}"},
        {"entry with two types", "{\"format\": 1, \"values\": {\"a\": {\"int\": 1, \"float\": 2}}}"},
        {"unknown type", "{\"format\": 1, \"values\": {\"a\": {\"bool\": true}}}"},
        {"fractional int", "{\"format\": 1, \"values\": {\"a\": {\"int\": 1.5}}}"},
        {"int too large", "{\"format\": 1, \"values\": {\"a\": {\"int\": 3000000000}}}"},
        {"int too small", "{\"format\": 1, \"values\": {\"a\": {\"int\": -3000000000}}}"},
        {"float too large", "{\"format\": 1, \"values\": {\"a\": {\"float\": 1e300}}}"},
        {"float as a word", "{\"format\": 1, \"values\": {\"a\": {\"float\": \"half\"}}}"},
        {"nan that is a number", "{\"format\": 1, \"values\": {\"a\": {\"float\": \"nan:3f800000\"}}}"},
        {"string that is a number", "{\"format\": 1, \"values\": {\"a\": {\"string\": 4}}}"},
        {"invalid UTF-8", "{\"format\": 1, \"values\": {\"a\": {\"string\": \"\xff\xfe\"}}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each row matters: a copy left by the row before would push the next
        // one to another name, and the check of settings.json.damaged would read old content.
        TempFolder folder;
        UseFolder(folder);
        // Written after the store was reset and before its first use. The file is read on first
        // access, so the capture below is in place before anything is reported.
        folder.Write("settings.json", c.content);
        LogCapture log;

        EXPECT_FALSE(Settings::HasKey("a"));
        // A second read of the same store, which the count below needs to tell one report from a
        // report for each read.
        EXPECT_EQ(Settings::GetInt("a", -1), -1);
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << "reported once, not on every read";
        EXPECT_TRUE(log.Contains(LogLevel::Error, folder.File("settings.json")))
            << "the message names the file";
        EXPECT_EQ(folder.Read("settings.json.damaged"), c.content) << "the damaged file is kept whole";

        // Once the damaged file is set aside, the store works as a new one and may write
        // settings.json again.
        Settings::SetInt("a", 1);
        ASSERT_TRUE(Settings::Save());
        EXPECT_EQ(folder.Read("settings.json.damaged"), c.content) << "saving must not overwrite the copy";
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("a"), 1);
        // Still 1, because the reload found the good file that Save had just written.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(SettingsTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    folder_.Write("settings.json.damaged", "first");
    folder_.Write("settings.json", "second");
    LogCapture log;
    // Any first access loads the file. The key does not matter here, only that the damaged content
    // is noticed and moved.
    EXPECT_FALSE(Settings::HasKey("x"));
    EXPECT_EQ(folder_.Read("settings.json.damaged"), "first");
    // With settings.json.damaged taken, the next copy gets a number, so the oldest copy keeps its
    // name and content.
    EXPECT_EQ(folder_.Read("settings.json.damaged.1"), "second");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.json.damaged.1"));
}

// A file far larger than any the host writes is refused unread, even when it would parse: reading it
// whole costs start-up time and memory (a sparse file of gigabytes costs no disk at all).
TEST_F(SettingsTest, AFileLargerThanTheLimitIsKeptAsideUnread) {
    // Head and tail enclose a string value that is padded until the file has an exact size. They
    // take 61 and 4 bytes, so the filler is the wanted size less 65, and the result is valid JSON
    // in both rows. Only the size can then be the reason for a refusal.
    const std::string head = "{\"format\": 1, \"values\": {\"a\": {\"int\": 1}, \"big\": {\"string\": \"";
    const std::string tail = "\"}}}";
    const struct {
        const char* what;
        std::size_t size;
        bool read;
    } cases[] = {
        {"at the limit", Settings::kMaxFileBytes, true},
        {"one byte more", Settings::kMaxFileBytes + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        UseFolder(folder);
        const std::string content = head + std::string(c.size - head.size() - tail.size(), 'x') + tail;
        folder.Write("settings.json", content);
        LogCapture log;
        // The file stores 1 under "a" while the default is 0, so the result shows whether the
        // content was used.
        EXPECT_EQ(Settings::GetInt("a"), c.read ? 1 : 0);
        if (c.read) {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
            continue;
        }
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "more than " + std::to_string(Settings::kMaxFileBytes) + " bytes"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kept it as " + folder.File("settings.json.damaged")));
        EXPECT_EQ(folder.Read("settings.json.damaged"), content) << "kept whole";
        // A refused file must not leave the store unable to save: the name is free again after the
        // move.
        Settings::SetInt("a", 2);
        ASSERT_TRUE(Settings::Save());
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("a"), 2);
    }
}

// A file that is there but cannot be read (here: a folder in its place) may hold the player's data:
// the store starts empty but must not replace it.
TEST_F(SettingsTest, AnUnreadableFileIsNeverOverwritten) {
    // A folder cannot be read as a file even by a superuser, whom permission bits would not stop.
    std::filesystem::create_directory(folder_.File("settings.json"));
    // The file inside shows afterwards whether the folder was moved, emptied or replaced.
    folder_.Write("settings.json/keep", "player data");
    LogCapture log;

    // Setting a value loads the store first, so the unreadable file is reported here and not only
    // at the save.
    Settings::SetInt("a", 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "a refused save says so";
    EXPECT_EQ(folder_.Read("settings.json/keep"), "player data");
    EXPECT_EQ(Settings::GetInt("a"), 1) << "the value stays in memory";
}

TEST_F(SettingsTest, AFailedSaveKeepsTheOldFileAndTheChanges) {
    Settings::SetInt("a", 1);
    ASSERT_TRUE(Settings::Save());
    const std::string saved = folder_.Read("settings.json");

    Settings::SetInt("a", 2);
    LogCapture log;
    {
        // The disk counts as full only within this block; the later save needs it to be over.
        TestSupport::DiskFull full;
        EXPECT_FALSE(Settings::Save()) << "a failed save is not reported as success";
    }
    // The name ends in a dot on purpose: it matches a temporary file such as settings.json.tmp but
    // not settings.json itself. The write fails before the rename, which is why the old file stays
    // whole.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write " + folder_.File("settings.json.")))
        << "names the file it could not write";
    EXPECT_EQ(folder_.Read("settings.json"), saved);
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(Settings::GetInt("a"), 2);

    // Save skips the write when nothing has changed, so a failed save must leave the store marked
    // as changed or this call would succeed without writing.
    ASSERT_TRUE(Settings::Save()) << "the unsaved change is written by the next save";
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("a"), 2);
}

// Save answers true when there is nothing to write. Reading a missing key returns the default
// without storing it and does not count as a change.
TEST_F(SettingsTest, SavingWithoutChangesWritesNothing) {
    ASSERT_TRUE(Settings::Save());
    EXPECT_FALSE(folder_.Exists("settings.json")) << "nothing was used";
    EXPECT_EQ(Settings::GetInt("a"), 0);
    ASSERT_TRUE(Settings::Save());
    EXPECT_FALSE(folder_.Exists("settings.json")) << "only read";
    // The store ends as empty as it began, so the file written below shows that changes are noted
    // as they happen, not found by comparing contents.
    Settings::SetInt("a", 0);
    Settings::DeleteKey("a");
    ASSERT_TRUE(Settings::Save());
    EXPECT_TRUE(folder_.Exists("settings.json")) << "a set then deleted key still changed the store";
}

TEST_F(SettingsTest, SavingRemakesAFolderRemovedSinceFirstUse) {
    Settings::SetInt("a", 1);
    // The store is already loaded at this point, so Save cannot rely on the folder it saw then and
    // has to create it again.
    std::filesystem::remove_all(folder_.Path());
    ASSERT_TRUE(Settings::Save());
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("a"), 1);
}

TEST_F(SettingsTest, TheStoreFollowsThePersistentFolder) {
    Settings::SetInt("where", 1);
    ASSERT_TRUE(Settings::Save());

    TempFolder other;
    // No reset or reload follows. The store has to notice the new path by itself at the next
    // access. Both switches in this test come right after a save, so they say nothing about
    // unsaved changes.
    Application::SetPersistentDataPath(other.Path());
    EXPECT_FALSE(Settings::HasKey("where")) << "another folder is another store";
    Settings::SetInt("where", 2);
    ASSERT_TRUE(Settings::Save());
    EXPECT_TRUE(other.Exists("settings.json"));

    Application::SetPersistentDataPath(folder_.Path());
    EXPECT_EQ(Settings::GetInt("where"), 1);
    EXPECT_EQ(Settings::FilePath(), folder_.File("settings.json"));
}

// Each text is tried as a key and as a value. The refused ones include the slash U+002F written in
// two or three bytes instead of one, the surrogate U+D800, and F4 90 80 80, which would be
// U+110000, one past the last code point.
TEST_F(SettingsTest, KeysAndTextsMustBeValidUtf8) {
    const struct {
        const char* what;
        std::string text;
        bool valid;
    } cases[] = {
        {"ascii", "plain", true},
        {"two-byte", "\xc3\xa9", true},
        {"three-byte euro", "\xe2\x82\xac", true},
        {"four-byte clef", "\xf0\x9d\x84\x9e", true},
        {"largest code point", "\xf4\x8f\xbf\xbf", true},
        {"stray continuation", "\x80", false},
        {"invalid byte", "\xff", false},
        {"overlong slash", "\xc0\xaf", false},
        {"overlong three-byte", "\xe0\x80\xaf", false},
        {"surrogate", "\xed\xa0\x80", false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false},
        {"cut short", "\xe2\x82", false},
        {"cut short at the end of a key", "abc\xf0\x9d", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::ResetForTests();
        LogCapture log;
        Settings::SetInt(c.text, 5);
        Settings::SetString("value", c.text);
        EXPECT_EQ(Settings::HasKey(c.text), c.valid);
        EXPECT_EQ(Settings::HasKey("value"), c.valid);
        // One warning for the key and one for the value. HasKey was asked about the same bad key
        // before this count, so the query itself must not warn.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.valid ? 0 : 2);
        ASSERT_TRUE(Settings::Save()) << "whatever was accepted can be written";
        Settings::Reload();
        if (c.valid) {
            EXPECT_EQ(Settings::GetInt(c.text), 5);
            EXPECT_EQ(Settings::GetString("value"), c.text);
        }
        // The rows share one folder, so the file has to be emptied too. Otherwise "value" from the
        // last valid row would be loaded in the first invalid one and HasKey would find it.
        Settings::DeleteAll();
        ASSERT_TRUE(Settings::Save());
    }
}

TEST_F(SettingsTest, AHandWrittenFileIsRead) {
    folder_.Write("settings.json", R"({
        "format": 1,
        "values": {
            "___MUSIC_ON___": {"int": 1},
            "___MUSIC_VOLUME___": {"float": 0.5},
            "whole float": {"float": 2},
            "up": {"float": "inf"},
            "down": {"float": "-inf"},
            "nan": {"float": "nan:7fc00001"},
            "___CURRENT_MUSIC___": {"string": "theme"}
        },
        "comment": "members this version does not know are ignored"
    })");
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("___MUSIC_ON___"), 1);
    EXPECT_EQ(Settings::GetFloat("___MUSIC_VOLUME___"), 0.5f);
    EXPECT_EQ(Settings::GetFloat("whole float"), 2.0f);
    // The member name decides the type, not the look of the number: 2 under "float" is not an int.
    EXPECT_EQ(Settings::GetInt("whole float", -1), -1) << "an integral number under \"float\" is a float";
    EXPECT_EQ(Settings::GetFloat("up"), INFINITY);
    EXPECT_EQ(Settings::GetFloat("down"), -INFINITY);
    EXPECT_EQ(Bits(Settings::GetFloat("nan")), 0x7fc00001u);
    EXPECT_EQ(Settings::GetString("___CURRENT_MUSIC___"), "theme");
    // No message of any level. An unknown member beside "values" is ignored, while an unknown type
    // inside an entry makes the file damaged.
    EXPECT_EQ(log.Entries().size(), 0u);
}

// The engine keeps what was stored when the application goes to the background or quits, without an
// explicit Save (a phone may never bring a paused application back).
TEST_F(SettingsTest, PausingOrQuittingTheApplicationSavesTheStore) {
    struct Case {
        const char* what;
        void (*event)(Engine&);
    };
    const Case cases[] = {
        {"pause", [](Engine& e) { e.NotifyPause(true); }},
        {"quit", [](Engine& e) { e.NotifyQuit(); }},
    };
    int played = 3;
    for (const Case& c : cases) {
        {
            Engine engine;
            // Stores 4 for the pause and 5 for the quit, so a value left in the file by the first
            // row cannot satisfy the second. Nothing here calls Save; the event has to do it.
            Settings::SetInt("___NUM_OF_LEVEL_PLAYED___", ++played);
            c.event(engine);
        }
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("___NUM_OF_LEVEL_PLAYED___"), played) << c.what;
    }
}

}  // namespace
}  // namespace Host
