#include "app/command_line.h"

#include <charconv>

namespace App {

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                line.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (a == "--headless") {
            line.headless = true;
        } else if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return line;
            int n = 0;
            const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            if (ec != std::errc() || end != v->data() + v->size() || n < 1) {
                line.error = "--frames needs a whole number above 0, not '" + *v + "'";
                return line;
            }
            line.frames = n;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return line;
            line.screenshot = *v;
        } else if (a == "--audio-out") {
            const std::string* v = value("--audio-out");
            if (!v) return line;
            line.audioOut = *v;
        } else {
            line.error = "unknown argument '" + a + "'";
            return line;
        }
    }
    return line;
}

const char* CommandLine::Usage() {
    return "Usage: tavrel [--headless] [--frames N] [--screenshot FILE] [--audio-out FILE]\n"
           "  --headless         run without a window (also chosen when no display is available)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --audio-out FILE   write the mixed sound as a WAV (sound then goes to no device)\n";
}

}  // namespace App
