#pragma once
// DiskFull: while it lives, no file this process writes may grow past `bytes` (the file size limit), so
// writes fail with EFBIG as they would on a full disk. Unlike a read-only folder this holds for root
// too. Keep its scope to the call under test: the test's own files are limited as well.
//
//   { TestSupport::DiskFull full; EXPECT_THROW(VP::Save(), SerializationError); }

#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace TestSupport {

class DiskFull {
public:
    explicit DiskFull(rlim_t bytes = 0) {
        if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0) throw std::runtime_error("getrlimit failed");
        // Without this the first write past the limit ends the process.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

}  // namespace TestSupport
