#pragma once
// The `tavrel` program run as a separate process, as a user or a script runs it (tests_app only:
// TAVREL_PROGRAM names the built program).

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "common/temp_folder.h"

namespace TestSupport {

struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs the program with `arguments` (already quoted for the shell) and `environment` (NAME=value
// settings), never on a display.
inline Result RunTavrel(const std::string& arguments, const std::string& environment = "") {
    TempFolder folder;
    const std::string errFile = folder.File("stderr.txt");
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u ORVANE_PERSISTENT_DIR -u ORVANE_TEST ") +
        environment + " " + TAVREL_PROGRAM + " " + arguments + " 2>" + errFile;
    Result r;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        r.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::FILE* err = std::fopen(errFile.c_str(), "r")) {
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), err)) > 0;)
            r.err.append(buffer.data(), n);
        std::fclose(err);
    }
    return r;
}

}  // namespace TestSupport
