// Index
//   [SECTION] State
//   [SECTION] Mode, identity, frame rate, quitting, memory
//   [SECTION] Folders
//   [SECTION] Web addresses
//   [SECTION] System language

#include "host/platform/application.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "host/core/engine.h"
#include "host/core/log.h"

namespace Host {

//-----------------------------------------------------------------------------
// [SECTION] State
//-----------------------------------------------------------------------------

namespace {

// Kept in step with project(VERSION) in the top-level CMakeLists.txt.
constexpr const char* kVersion = "0.1.0";
constexpr int kAnyFrameRate = -1;

struct ApplicationContext {
    ApplicationMode mode = ApplicationMode::Player;
    std::string dataPath;        // empty: environment or default
    std::string persistentPath;  // empty: environment or default
    int targetFrameRate = kAnyFrameRate;
    Application::UrlOpener urlOpener;  // empty: the default opener
    std::string lastOpenedUrl;
    int garbageRequests = 0;
    std::set<std::string> createdFolders;  // persistent folders already made (or reported as failing)
};

ApplicationContext& Ctx() {
    static ApplicationContext context;
    return context;
}

// The environment variable's value, empty when unset.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Mode, identity, frame rate, quitting, memory
//-----------------------------------------------------------------------------

void Application::SetMode(ApplicationMode mode) noexcept {
    Ctx().mode = mode;
}
ApplicationMode Application::Mode() noexcept {
    return Ctx().mode;
}
bool Application::IsPlaying() noexcept {
    return Ctx().mode != ApplicationMode::EditorPreview;
}
bool Application::IsEditor() noexcept {
    return Ctx().mode != ApplicationMode::Player;
}

std::string Application::ProductName() {
    return "Tavrel";
}
std::string Application::Identifier() {
    return "com.tavrel.game";
}
std::string Application::Version() {
    return kVersion;
}
std::string Application::Platform() {
    return "Linux";
}

int Application::TargetFrameRate() noexcept {
    return Ctx().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) noexcept {
    Ctx().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kAnyFrameRate;
}

void Application::Quit() {
    Engine::Current().RequestQuit();
}

// The request belongs to the engine, so a new engine (a new test) starts without one.
bool Application::IsQuitRequested() noexcept {
    const Engine* engine = Engine::TryCurrent();
    return engine && engine->QuitRequested();
}

void Application::CollectGarbage() noexcept {
    ++Ctx().garbageRequests;
}
int Application::GarbageCollectionCount() noexcept {
    return Ctx().garbageRequests;
}

void Application::ResetForTests() {
    ApplicationContext& ctx = Ctx();
    std::set<std::string> created = std::move(ctx.createdFolders);
    ctx = ApplicationContext{};
    // The folders still exist; forgetting them would only repeat the mkdir.
    ctx.createdFolders = std::move(created);
}

//-----------------------------------------------------------------------------
// [SECTION] Folders
//-----------------------------------------------------------------------------

namespace {

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

// One private folder per test process, removed when the process ends: tests that never chose a folder
// must not see what an earlier run (or the player) stored.
char gTestFolder[4096] = {};

void RemoveTestFolder() {
    std::error_code ignored;
    if (gTestFolder[0] != '\0') std::filesystem::remove_all(gTestFolder, ignored);
}

std::string TestFolder() {
    if (gTestFolder[0] == '\0') {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "orvane-test-XXXXXX").string();
        if (error || pattern.size() >= sizeof(gTestFolder)) pattern = "/tmp/orvane-test-XXXXXX";
        std::memcpy(gTestFolder, pattern.c_str(), pattern.size() + 1);
        if (::mkdtemp(gTestFolder) == nullptr) {
            Log::Error("Application: cannot create a temporary persistent data folder from " + pattern +
                       ": " + std::strerror(errno));
            gTestFolder[0] = '\0';
            return "/tmp/Tavrel-test";
        }
        std::atexit(RemoveTestFolder);
    }
    return gTestFolder;
}

std::string DefaultPersistentFolder() {
    if (!Env("ORVANE_TEST").empty()) return TestFolder();
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    const std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return WithoutTrailingSlash(xdg) + "/Tavrel";
    const std::string home = Env("HOME");
    if (!home.empty()) return WithoutTrailingSlash(home) + "/.local/share/Tavrel";
    // No home at all (a service account): stay writable rather than write beside the program.
    return "/tmp/Tavrel";
}

void EnsureFolder(const std::string& path) {
    ApplicationContext& ctx = Ctx();
    if (ctx.createdFolders.count(path)) return;
    ctx.createdFolders.insert(path);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path, error)) {
        Log::Error("Application: cannot create the persistent data folder " + path + ": " +
                   (error ? error.message() : std::string("a file of that name is in the way")));
    }
}

}  // namespace

std::string Application::DataPath() {
    const ApplicationContext& ctx = Ctx();
    if (!ctx.dataPath.empty()) return ctx.dataPath;
    const std::string fromEnv = Env("ORVANE_DATA_DIR");
    if (!fromEnv.empty()) return WithoutTrailingSlash(fromEnv);
    const std::string exeFolder = ExecutableFolder();
    return exeFolder.empty() ? std::string("data") : exeFolder + "/data";
}

void Application::SetDataPath(std::string path) {
    Ctx().dataPath = WithoutTrailingSlash(std::move(path));
}

std::string Application::PersistentDataPath() {
    std::string path = Ctx().persistentPath;
    if (path.empty()) path = WithoutTrailingSlash(Env("ORVANE_PERSISTENT_DIR"));
    if (path.empty()) path = DefaultPersistentFolder();
    EnsureFolder(path);
    return path;
}

void Application::SetPersistentDataPath(std::string path) {
    Ctx().persistentPath = WithoutTrailingSlash(std::move(path));
}

//-----------------------------------------------------------------------------
// [SECTION] Web addresses
//-----------------------------------------------------------------------------

namespace {

// Why an address is refused, empty when it is acceptable.
std::string UrlProblem(const std::string& url) {
    if (url.empty()) return "the address is empty";
    // A leading '-' would reach the opener as an option.
    if (url.front() == '-') return "the address starts with '-'";
    for (size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (c <= 0x20 || c == 0x7F) return "the address holds a blank or a control character";
        // U+0080..U+009F, the second set of control characters, encoded as C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < url.size()) {
            const auto next = static_cast<unsigned char>(url[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return "the address holds a control character";
        }
    }
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "the address has no scheme";
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (rest.size() <= 2 || rest.compare(0, 2, "//") != 0 || rest[2] == '/') {
            return "the address names no host";
        }
        return {};
    }
    if (scheme == "market") return rest.empty() ? "the address is empty after its scheme" : std::string();
    return "only http, https and market addresses are opened";
}

void WriteAll(int fd, const void* data, size_t size) {
    while (::write(fd, data, size) < 0 && errno == EINTR) {
    }
}

// Starts xdg-open detached. The middle process exits at once, so waiting for it is immediate and the
// opener itself is adopted by init: no zombie and no wait for the browser. A close-on-exec pipe tells
// whether exec worked: it closes without data on success and carries errno on failure.
void StartXdgOpen(const std::string& url) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        Log::Warning(std::string("Application: cannot open ") + url + ": " + std::strerror(errno));
        return;
    }
    const pid_t middle = ::fork();
    if (middle < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        Log::Warning("Application: cannot open " + url + ": " + std::strerror(error));
        return;
    }
    if (middle == 0) {
        // Only async-signal-safe calls from here on: the parent may have other threads.
        ::close(report[0]);
        const pid_t opener = ::fork();
        if (opener != 0) {
            if (opener < 0) {
                const int error = errno;
                WriteAll(report[1], &error, sizeof error);
            }
            ::_exit(0);
        }
        const int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
            if (devNull > STDERR_FILENO) ::close(devNull);
        }
        char program[] = "xdg-open";
        char* const argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
        ::execvp(program, argv);
        const int error = errno;
        WriteAll(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int childError = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &childError, sizeof childError)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof childError)) {
        Log::Warning("Application: cannot start xdg-open for " + url + ": " + std::strerror(childError));
    }
}

void DefaultOpener(const std::string& url) {
    if (!Env("ORVANE_TEST").empty()) return;  // tests only record the address
    StartXdgOpen(url);
}

}  // namespace

bool Application::IsOpenableURL(const std::string& url) {
    return UrlProblem(url).empty();
}

bool Application::OpenURL(const std::string& url) {
    const std::string problem = UrlProblem(url);
    if (!problem.empty()) {
        Log::Warning("Application: refused to open \"" + url + "\": " + problem + ".");
        return false;
    }
    ApplicationContext& ctx = Ctx();
    ctx.lastOpenedUrl = url;
    // A copy: the opener may replace itself.
    const UrlOpener opener = ctx.urlOpener;
    if (opener) {
        opener(url);
    } else {
        DefaultOpener(url);
    }
    return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
    Ctx().urlOpener = std::move(opener);
}
const std::string& Application::LastOpenedURL() noexcept {
    return Ctx().lastOpenedUrl;
}

//-----------------------------------------------------------------------------
// [SECTION] System language
//-----------------------------------------------------------------------------

namespace {

// "pt_BR.UTF-8" -> "pt", "de" -> "de"; empty for "C", "POSIX" and anything that is not a language code.
std::string LanguageCodeOf(const std::string& locale) {
    const size_t end = locale.find_first_of("_.@-");
    std::string code = locale.substr(0, end);
    if (code.size() < 2 || code.size() > 3) return {};
    for (char& c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace

std::string Application::SystemLanguage() {
    // LANGUAGE is a priority list ("tr:en"); the others hold one locale each.
    const std::string priority = Env("LANGUAGE");
    const std::string first = priority.substr(0, priority.find(':'));
    for (const std::string& candidate : {first, Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")}) {
        const std::string code = LanguageCodeOf(candidate);
        if (!code.empty()) return code;
    }
    return "en";
}

}  // namespace Host
