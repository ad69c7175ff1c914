/*
 * Measures start-up time, resident memory and pooled objects while a run goes on, and words them
 * as report lines. Frame is fed after each frame and samples every 60th; the first hour is kept as
 * running peaks, the last as a sliding window of samples whose peak is searched on request. Frame
 * counts must begin at 1, or the start-up time stays unset.
 */
#include "app/run_stats.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/core/game_object.h"
#include "services/pool_manager.h"

namespace App {

double ProcessAgeSeconds() {
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces; the fields are counted after its ')'.
    const std::size_t close = text.rfind(')');
    // A file that could not be opened gives empty text and ends here too.
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    // Field 22 (starttime) is the 20th after the name: state is field 3.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i < 22) continue;
        const long ticks = ::sysconf(_SC_CLK_TCK);
        // The boot clock also counts time spent suspended, as the start time does; a monotonic
        // clock would give too small an age after a suspend.
        timespec now{};
        if (ticks <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
        const double started = std::stod(field) / static_cast<double>(ticks);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
    }
    return -1;
}

// The file counts in pages, resident being its second number: 2560 pages of 4096 bytes are
// 10485760 bytes.
std::int64_t ResidentBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    long long size = 0, resident = 0;
    const int read = std::fscanf(file, "%lld %lld", &size, &resident);
    std::fclose(file);
    return read == 2 ? resident * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

namespace {

// Objects made by all pools of the scene's pool manager (none when it has none).
int PooledObjects() {
    using OrvaneEngine::ResourceManagement::PoolManager;
    const PoolManager* manager = Host::GameObject::FindObjectOfType<PoolManager>(true);
    int count = 0;
    if (manager)
        for (const auto& [tag, pool] : manager->Poolers()) count += pool ? pool->CreatedCount() : 0;
    return count;
}

}  // namespace

void RunStats::Frame(std::uint64_t frames, double gameSeconds) {
    if (frames == 1) startup_ = ProcessAgeSeconds();
    if (frames % kFramesPerSample != 0) return;
    const std::int64_t bytes = ResidentBytes();
    const int pooled = PooledObjects();
    // Zero means not taken yet, so only the first sample from 10 s on is kept. The small slack
    // allows for summed frame lengths that round to just under 10.
    if (afterPlay_ == 0 && gameSeconds >= kPlaySeconds - 1e-6) afterPlay_ = bytes;
    if (gameSeconds <= kHour + 1e-6) {
        firstHourPeak_ = std::max(firstHourPeak_, bytes);
        firstHourPooled_ = std::max(firstHourPooled_, pooled);
    }
    lastSample_ = gameSeconds;
    // The new sample goes in before old ones are dropped, and the window excludes its far edge: at
    // 7200 s the sample of 3600 s goes and that of 3601 s stays.
    lastHour_.push_back({gameSeconds, bytes, pooled});
    while (!lastHour_.empty() && lastHour_.front().gameSeconds <= gameSeconds - kHour) lastHour_.pop_front();
}

std::int64_t RunStats::LastHourPeak() const {
    std::int64_t peak = 0;
    for (const Sample& sample : lastHour_) peak = std::max(peak, sample.resident);
    return peak;
}

int RunStats::LastHourPooled() const {
    int peak = 0;
    for (const Sample& sample : lastHour_) peak = std::max(peak, sample.pooled);
    return peak;
}

std::string RunStats::StartupReport() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "start-up to first frame: %.0f ms\nresident memory after %.0f s: %.1f MB\n",
                  startup_ * 1000, kPlaySeconds, static_cast<double>(afterPlay_) / (1024.0 * 1024.0));
    return text;
}

std::string RunStats::HoursReport() const {
    // Before two hours the two windows would overlap and compare an hour partly with itself.
    if (lastSample_ < 2 * kHour) return "";
    char text[256];
    std::snprintf(text, sizeof text,
                  "resident peak first hour: %lld kB\nresident peak last hour: %lld kB\n"
                  "pooled objects first hour: %d\npooled objects last hour: %d\n",
                  static_cast<long long>(firstHourPeak_ / 1024),
                  static_cast<long long>(LastHourPeak() / 1024), firstHourPooled_, LastHourPooled());
    return text;
}

}  // namespace App
