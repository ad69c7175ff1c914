#pragma once
// The command line of the `tavrel` program:
//
//   tavrel [--headless] [--frames N] [--screenshot FILE] [--audio-out FILE] [--help]

#include <string>
#include <vector>

namespace App {

struct CommandLine {
    bool headless = false;
    int frames = 0;  // 0: until quit
    std::string screenshot;
    std::string audioOut;
    bool help = false;
    std::string error;  // set when the arguments cannot be understood

    [[nodiscard]] static CommandLine Parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static const char* Usage();
};

}  // namespace App
