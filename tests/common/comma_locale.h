#pragma once
// CommaLocale: for one test, the process runs under a German locale, whose decimal separator is a comma
// (both the C locale that printf and strtod read and the C++ global locale of new streams). Machines
// without that locale get one generated into a private folder with localedef. Everything goes back to
// the classic locale when it ends.
//
//   TestSupport::CommaLocale comma;
//   if (!comma.Active()) GTEST_SKIP() << comma.Why();

#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

#include "common/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace TestSupport {

class CommaLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";

    CommaLocale() {
        if (!Enter()) {
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + folder_.File(kName) + "' > /dev/null 2>&1";
            if (std::system(command.c_str()) != 0) {
                why_ = "no de_DE.UTF-8 locale and localedef could not make one";
                return;
            }
            ::setenv("LOCPATH", folder_.Path().c_str(), 1);
            usedLocPath_ = true;
            if (!Enter()) {
                why_ = "the generated de_DE.UTF-8 locale could not be entered";
                return;
            }
        }
        const std::lconv* conventions = std::localeconv();
        active_ = conventions && conventions->decimal_point && conventions->decimal_point[0] == ',';
        if (!active_) why_ = "de_DE.UTF-8 has no comma decimal separator here";
    }
    ~CommaLocale() {
        [[maybe_unused]] const LeaksIgnored ignored;
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        if (usedLocPath_) ::unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    [[nodiscard]] bool Active() const noexcept { return active_; }
    [[nodiscard]] const std::string& Why() const noexcept { return why_; }

private:
    // glibc keeps a few bytes of its locale path list for good when LOCPATH is set; they are not ours
    // to free, so the leak checker does not count what the locale calls allocate.
    struct LeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
        LeaksIgnored() {
            __lsan_disable();
        }
        ~LeaksIgnored() {
            __lsan_enable();
        }
#endif
    };

    static bool Enter() {
        [[maybe_unused]] const LeaksIgnored ignored;
        try {
            std::locale::global(std::locale(kName));  // sets the C locale too
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    TempFolder folder_;
    bool active_ = false;
    bool usedLocPath_ = false;
    std::string why_;
};

}  // namespace TestSupport
