#include "host/platform/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace Host {

namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The decimal number `text` is made of, when it is one (at most nine digits, so sums stay small).
std::optional<long> Number(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Temporary files of other writers that can no longer finish: the fixed name earlier builds used, and
// "<name>.<pid>.<n>.tmp" of processes that are gone (and old enough that a process in another pid
// namespace would have finished with it long ago).
void RemoveStaleTemporaries(const std::string& path) {
    const fs::path folder = FolderOf(path);
    const std::string name = fs::path(path).filename().string();
    const std::string prefix = name + ".";
    constexpr std::string_view kTmp = ".tmp";
    std::error_code ec;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        if (file == name + std::string(kTmp)) {
            stale.push_back(entry.path());
            continue;
        }
        if (file.size() <= prefix.size() + kTmp.size() || !file.starts_with(prefix) || !file.ends_with(kTmp))
            continue;
        const std::string_view middle =
            std::string_view(file).substr(prefix.size(), file.size() - prefix.size() - kTmp.size());
        const std::size_t dot = middle.find('.');
        const std::optional<long> pid = Number(middle.substr(0, dot));
        if (dot == std::string_view::npos || !pid || !Number(middle.substr(dot + 1))) continue;
        if (*pid == ::getpid() || ::kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
        const auto written = fs::last_write_time(entry.path(), ec);
        if (!ec && fs::file_time_type::clock::now() - written > std::chrono::minutes(1))
            stale.push_back(entry.path());
    }
    for (const fs::path& file : stale) fs::remove(file, ec);
}

// The number of the kept-aside copy `file` of `stem`: 0 for the stem itself, N for "<stem>.N".
std::optional<long> CopyNumber(std::string_view file, std::string_view stem) {
    if (file == stem) return 0;
    if (file.size() <= stem.size() + 1 || !file.starts_with(stem) || file[stem.size()] != '.' ||
        file[stem.size() + 1] == '0')
        return std::nullopt;
    const std::optional<long> n = Number(file.substr(stem.size() + 1));
    return n && *n > 0 ? n : std::nullopt;
}

std::string CopyPath(const std::string& stemPath, long number) {
    return number == 0 ? stemPath : stemPath + "." + std::to_string(number);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out, int& errorNumber, std::size_t maxBytes) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        errorNumber = errno;
        return false;
    }
    // fopen succeeds on a folder; only the read would fail, with a less telling error.
    struct stat info {};
    if (::fstat(::fileno(file), &info) == 0) {
        const bool folder = S_ISDIR(info.st_mode);
        if (folder || (info.st_size > 0 && static_cast<uint64_t>(info.st_size) > maxBytes)) {
            std::fclose(file);
            errorNumber = folder ? EISDIR : EFBIG;
            return false;
        }
        if (info.st_size > 0) out.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[8192];
    size_t got = 0;
    bool tooBig = false;
    while (!tooBig && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        tooBig = got > maxBytes - out.size();
        if (!tooBig) out.append(buffer, got);
    }
    const bool failed = tooBig || std::ferror(file) != 0;
    errorNumber = tooBig ? EFBIG : failed ? errno : 0;
    std::fclose(file);
    if (failed) {
        out.clear();
        out.shrink_to_fit();
    }
    return !failed;
}

namespace {

// Writes straight into an existing file that is not a regular one (a device such as /dev/null or
// /dev/full, a pipe): renaming a sibling over it would replace the device node itself (a process
// allowed to write in /dev would do just that), and there is no old content a crash could lose.
bool WriteInPlace(const std::string& path, const std::string& content, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written =
        std::fwrite(content.data(), 1, content.size(), file) == content.size() && std::fflush(file) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& error) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) {
            error = "cannot replace " + path + ": " + std::strerror(EISDIR);
            return false;
        }
        return WriteInPlace(path, content, error);
    }
    // The process id keeps other processes out of our temporary file, the counter other threads.
    static std::atomic<unsigned> counter{0};
    const std::string stem = path + "." + std::to_string(::getpid()) + ".";
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = stem + std::to_string(counter.fetch_add(1, std::memory_order_relaxed)) + ".tmp";
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        error = "cannot create " + tmp + ": " + std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
            std::remove(tmp.c_str());
        }
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = "cannot write " + tmp + ": " + std::strerror(written ? errno : writeErrno);
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        std::remove(tmp.c_str());
        return false;
    }
    // Without this the rename itself may not survive a power cut. Failing here loses nothing already
    // written, so it is not reported.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    RemoveStaleTemporaries(path);
    return true;
}

std::string KeepAside(const std::string& path, const std::string& suffix, std::string& error, int keep) {
    const std::string stemPath = path + suffix;
    const std::string stem = fs::path(stemPath).filename().string();
    std::vector<long> numbers;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(path), ec))
        if (const std::optional<long> n = CopyNumber(entry.path().filename().string(), stem))
            numbers.push_back(*n);
    long number = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end()) + 1;

    for (int attempt = 0; attempt < 100; ++attempt, ++number) {
        const std::string copy = CopyPath(stemPath, number);
        // No-replace move: a copy another process made a moment ago under this number stays whole.
        int moved = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without it: check, then move (only a racing process could slip in between).
            if (::access(copy.c_str(), F_OK) == 0) continue;
            moved = std::rename(path.c_str(), copy.c_str());
        }
        if (moved != 0 && errno == EEXIST) continue;
        if (moved != 0) {
            error = std::strerror(errno);
            return {};
        }
        // The new copy and the newest keep - 1 of the older ones stay.
        std::sort(numbers.begin(), numbers.end(), std::greater<>());
        for (std::size_t k = static_cast<std::size_t>(std::max(keep - 1, 0)); k < numbers.size(); ++k)
            fs::remove(CopyPath(stemPath, numbers[k]), ec);
        return copy;
    }
    error = "no free name for another copy";
    return {};
}

}  // namespace Host
