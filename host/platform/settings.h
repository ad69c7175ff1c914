#pragma once
// Settings: the host's stored key-value settings (volumes, switches, counters the game keeps between runs).
//
//   Settings::SetInt("___MUSIC_ON___", 1);
//   Settings::Save();
//
// A key holds one value of one of three distinct types: integer, float or text. Setting a key with
// another type replaces its value; reading it as another type answers the default. Keys and texts are
// UTF-8; a key or text that is not valid UTF-8 is refused with a message, since it could not be stored.
//
// Storage. Everything lives in memory, read lazily on first use from the file "settings.json" in
// Application::PersistentDataPath(), and goes back to disk only through Save() (the engine saves when
// the application quits). Saving is atomic: the new content goes to a temporary file beside it, is
// flushed to the disk, then renamed over the old file, so a crash mid-save leaves the previous file
// whole (Host::WriteFileAtomically).
// A damaged file, or one larger than kMaxFileBytes (refused unread), is reported once, moved aside as
// "settings.json.damaged" (or ".damaged.1", ".2", ... when older copies are there; the newest few are
// kept, see Host::KeepAside) and read as empty. When the damaged file cannot be moved aside, or the
// file exists but cannot be read, Save() refuses to overwrite it.
//
// The store belongs to the folder it was read from. When the persistent data folder changes (tests give
// each case its own), the next use reads the new folder's file; changes not saved by then are dropped.
//
// Main thread only, like the rest of the host.

#include <cstddef>
#include <string>
#include <string_view>

namespace Host {

class Settings {
public:
    // The largest settings file read. Settings are volumes, switches and counters: a file this large is
    // not one the host wrote, and reading it whole would cost start-up time and memory.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    // Whether the key holds a value of any type.
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store to its file when it changed since it was read or last saved. Answers false (after
    // logging why) when the file could not be written; the changes stay in memory for the next try.
    static bool Save();

    // Drops the memory; the next use reads the file again (a restart of the program, as far as the
    // settings can tell). Unsaved changes are lost.
    static void Reload();
    // Forgets everything in memory without touching the disk.
    static void ResetForTests();

    // The file the store is kept in: PersistentDataPath() + "/settings.json".
    [[nodiscard]] static std::string FilePath();
};

}  // namespace Host
