#pragma once
// Application: what the running program knows about itself and its surroundings — how it runs (built
// game or inside the editor), its folders, its identity, the frame-rate wish, quitting, opening web
// addresses, the user's language.
//
// Configuration, read on every call so a test can change it at any time:
//   ORVANE_DATA_DIR         the content folder (else "data" beside the executable)
//   ORVANE_PERSISTENT_DIR   the writable folder (else $XDG_DATA_HOME/Tavrel or $HOME/.local/share/Tavrel)
//   ORVANE_TEST             set by the test runner: no process is ever started to open an address, and
//                           without an explicit writable folder a private temporary one is used, so tests
//                           never read or write the player's real settings
//   LANGUAGE, LC_ALL, LC_MESSAGES, LANG   the user's language
// Setters (SetDataPath, SetPersistentDataPath) win over the environment.
//
// Main thread only, like the rest of the host.

#include <functional>
#include <string>

namespace Host {

enum class ApplicationMode {
    Player,         // a built game
    EditorPlaying,  // the editor runs the game
    EditorPreview,  // the editor shows a component while the game is not running
};

class Application {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    // --- How the program runs
    static void SetMode(ApplicationMode mode) noexcept;
    [[nodiscard]] static ApplicationMode Mode() noexcept;
    // False only while the editor previews: components take their editor-only paths then.
    [[nodiscard]] static bool IsPlaying() noexcept;
    [[nodiscard]] static bool IsEditor() noexcept;

    // --- Folders, without a trailing '/'
    // The game's read-only content.
    [[nodiscard]] static std::string DataPath();
    // Passing an empty text goes back to the environment / default.
    static void SetDataPath(std::string path);
    // The folder the game may write and that survives updates; created on first use (a failure to create
    // it is reported once per folder and the path is answered anyway, so writes fail with their own message).
    [[nodiscard]] static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // --- Identity
    [[nodiscard]] static std::string ProductName();  // "Tavrel"
    [[nodiscard]] static std::string Identifier();   // "com.tavrel.game"
    [[nodiscard]] static std::string Version();
    [[nodiscard]] static std::string Platform();  // "Linux"

    // --- Frame rate: -1 means as fast as the display allows. Zero and negative values are stored as -1.
    [[nodiscard]] static int TargetFrameRate() noexcept;
    static void SetTargetFrameRate(int framesPerSecond) noexcept;

    // --- Quitting: asks the current engine to end after the frame in progress.
    static void Quit();
    [[nodiscard]] static bool IsQuitRequested() noexcept;

    // --- Web addresses
    // Opens `url` without a shell. Only http, https and market addresses are accepted (any case of the
    // scheme); an address that starts with '-', holds a blank or a control character, or has nothing
    // after its scheme is refused with a warning and nothing runs. Answers whether it was accepted.
    static bool OpenURL(const std::string& url);
    // The check OpenURL applies, for callers that want to grey out a button instead.
    [[nodiscard]] static bool IsOpenableURL(const std::string& url);
    // Replaces what opening means (tests record instead). nullptr restores the default: start
    // "xdg-open <url>" detached, its output to /dev/null, never waited for.
    static void SetUrlOpener(UrlOpener opener);
    // The last address OpenURL accepted, empty when none.
    [[nodiscard]] static const std::string& LastOpenedURL() noexcept;

    // --- Memory: there is no collector; the requests are only counted.
    static void CollectGarbage() noexcept;
    [[nodiscard]] static int GarbageCollectionCount() noexcept;

    // --- The user's language as a lower-case code ("en", "tr", "pt"); "en" when unknown.
    [[nodiscard]] static std::string SystemLanguage();

    // Back to a freshly started program: Player mode, no folder overrides, frame rate -1, the default
    // opener, no last address, no garbage requests. The stored settings are not touched.
    static void ResetForTests();
};

}  // namespace Host
