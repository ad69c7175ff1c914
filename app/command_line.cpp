/*
 * Turns the program's arguments into a filled CommandLine in one pass from left to right, then
 * checks which options need or exclude one another. Those checks wait until after the loop, so the
 * order of the options does not matter to them. The first problem ends the parse with error set,
 * and fields filled before it keep their values, so error has to be looked at before the rest.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace App {

namespace {

// A whole number in decimal, nothing before or after it.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is compared too: "12x" reads 12 but stops before the x and is refused. A number too large
    // for T comes back as an error in ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A decimal number such as "600", "2.5"; no exponent, no sign, no "inf" or "nan".
bool ParseSeconds(const std::string& text, double& out) {
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::fixed);
    // The fixed format leaves an exponent unread, so "1e3" stops at the e and fails the end test.
    // from_chars does accept "inf" and "nan", which is why isfinite is asked last.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Ten days of game time: more would take a headless run hours and its frame count out of range.
    constexpr double kMaxSeconds = 864000;
    // An option given twice is not an error: the later value replaces the earlier, so "--seed 1
    // --seed 2" leaves 2.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Fetches the value after option a and steps i past it, so the loop does not read it as an
        // option. A next argument starting with "--" counts as a missing value: "--record --stats"
        // reports that --record needs one. A single dash passes, so "-1" reaches the number
        // checks. On null the error is already set and the caller only returns.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
                line.error = a + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        // Returns a copy of line as filled so far, with the reason in it.
        auto fail = [&](const std::string& reason) {
            line.error = reason;
            return line;
        };
        if (a == "--headless") {
            line.headless = true;
        } else if (a == "--autoplay") {
            line.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later still sets error beside help.
            line.help = true;
        } else if (a == "--mode") {
            const std::string* v = value();
            if (!v) return line;
            if (*v == "classic") {
                line.mode = Tavrel::GameModes::Classic;
            } else if (*v == "arcade") {
                line.mode = Tavrel::GameModes::Arcade;
            } else {
                return fail("--mode is classic or arcade, not '" + *v + "'");
            }
        } else if (a == "--seconds") {
            const std::string* v = value();
            if (!v) return line;
            double s = 0;
            // Zero is refused because 0 in seconds stands for no limit. A leading minus is read by
            // from_chars, so "-5" is turned away here by the range test.
            if (!ParseSeconds(*v, s) || s <= 0 || s > kMaxSeconds)
                return fail("--seconds needs a number of seconds above 0 and at most 864000, not '" + *v +
                            "'");
            line.seconds = s;
        } else if (a == "--seed") {
            const std::string* v = value();
            if (!v) return line;
            std::uint64_t n = 0;
            // T is unsigned here, so from_chars takes no minus, and 18446744073709551616, one past
            // the maximum, fails as out of range.
            if (!ParseWhole(*v, n))
                return fail("--seed needs a whole number from 0 to 18446744073709551615, not '" + *v + "'");
            // The seed is optional, so an explicit 0 still counts as given in the checks below.
            line.seed = n;
        } else if (a == "--stats") {
            line.stats = true;
        } else if (a == "--simulate" || a == "--jobs" || a == "--runs") {
            const std::string* v = value();
            if (!v) return line;
            int n = 0;
            // Three options share this range, and the assignment below picks the field by name.
            // The lower bound keeps 0 free to mean "not given".
            if (!ParseWhole(*v, n) || n < 1 || n > 100000)
                return fail(a + " needs a whole number from 1 to 100000, not '" + *v + "'");
            (a == "--simulate" ? line.simulate : a == "--jobs" ? line.jobs : line.runs) = n;
        } else if (a == "--out") {
            const std::string* v = value();
            if (!v) return line;
            if (v->empty()) return fail("--out needs a folder name");
            line.out = *v;
        } else if (a == "--frames") {
            const std::string* v = value();
            if (!v) return line;
            int n = 0;
            // No upper bound is tested here: a number that does not fit an int already fails in
            // ParseWhole.
            if (!ParseWhole(*v, n) || n < 1)
                return fail("--frames needs a whole number above 0, not '" + *v + "'");
            line.frames = n;
        } else if (a == "--screenshot" || a == "--audio-out" || a == "--record" || a == "--replay") {
            const std::string* v = value();
            if (!v) return line;
            // An empty name would look the same as an option never given, since the later checks
            // test these strings with empty().
            if (v->empty()) return fail(a + " needs a file name");
            (a == "--screenshot"  ? line.screenshot
             : a == "--audio-out" ? line.audioOut
             : a == "--record"    ? line.record
                                  : line.replay) = *v;
        } else {
            // Arguments are compared whole, so "--seed=5" and stray words end here too.
            return fail("unknown argument '" + a + "'");
        }
    }
    if (line.runs > 0 && !line.mode) {
        line.error = "--runs needs --mode classic or --mode arcade";
        return line;
    }
    // This branch returns with or without an error, so the replay checks below apply only when
    // nothing is simulated.
    if (line.simulate > 0) {
        if (!line.mode) {
            line.error = "--simulate needs --mode classic or --mode arcade";
        } else if (!line.replay.empty() || !line.record.empty() || !line.screenshot.empty() ||
                   !line.audioOut.empty() || line.seed || line.frames > 0) {
            line.error =
                "--simulate runs seeds 1 to N headless: --seed, --frames, --screenshot, --audio-out, "
                "--record and --replay have no place beside it";
        }
        return line;
    }
    // A replay plays what its record says: options that would change play have no place beside it.
    if (!line.replay.empty()) {
        // Names the first clash in this order, so with both --seed and --autoplay only --seed is
        // reported. --headless, --screenshot and --audio-out are not listed, because they may
        // accompany a replay.
        const char* clash = line.mode              ? "--mode"
                            : line.seconds > 0     ? "--seconds"
                            : line.seed            ? "--seed"
                            : line.autoplay        ? "--autoplay"
                            : line.frames > 0      ? "--frames"
                            : !line.record.empty() ? "--record"
                                                   : nullptr;
        // Adding 2 skips the dashes: "--seed" gives "--replay takes its seed from the record; drop
        // --seed".
        if (clash)
            line.error = std::string("--replay takes its ") + (clash + 2) + " from the record; drop " + clash;
    }
    return line;
}

// The text is one string literal, so the pointer stays valid for the whole program and is not to
// be freed. Its options and defaults are typed by hand and must be kept in step with Parse.
const char* CommandLine::Usage() {
    return "Usage: tavrel [--headless] [--mode classic|arcade] [--seconds S] [--seed N] [--autoplay]\n"
           "              [--frames N] [--screenshot FILE] [--audio-out FILE] [--record FILE]\n"
           "              [--runs R] [--stats]\n"
           "       tavrel --replay FILE [--headless] [--screenshot FILE] [--audio-out FILE]\n"
           "       tavrel --simulate N --mode classic|arcade [--seconds S] [--jobs J] [--out DIR]\n"
           "  (no arguments)     the game in a window: the menu, slicing with the mouse or a finger;\n"
           "                     F11 toggles fullscreen\n"
           "  --headless         run without a window or audio device (also chosen when no display\n"
           "                     is available) and print a summary of the run\n"
           "  --mode M           go straight into a run of classic or arcade\n"
           "  --seconds S        stop after S seconds of game time, or once the run has ended and its\n"
           "                     end panel is open, whichever comes first (headless default: 600 in\n"
           "                     a run, 10 in the menu)\n"
           "  --seed N           seed the game's random generator (default: 1 headless, the clock in\n"
           "                     a window)\n"
           "  --autoplay         demonstration mode: the game slices falling wood by itself\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --audio-out FILE   write the mixed sound as a WAV (sound then goes to no device)\n"
           "  --record FILE      write the run (its options, every frame's input, state checksums)\n"
           "  --replay FILE      play a recorded run again, in a window or --headless, checking it\n"
           "                     stays the same (\"replay diverges at frame N\": exit code 1; a damaged\n"
           "                     or foreign record: exit code 2)\n"
           "  --runs R           play R runs back to back (play again after each end; needs --mode;\n"
           "                     no time limit unless --seconds)\n"
           "  --stats            on stderr: start-up time to the first frame, resident memory after\n"
           "                     10 s of play and the peak of the first and last game hour\n"
           "  --simulate N       run seeds 1..N headless with --autoplay (needs --mode; --seconds\n"
           "                     limits each run) and write runs.csv and difficulty.csv\n"
           "  --jobs J           worker processes of --simulate (default: one per core)\n"
           "  --out DIR          the folder --simulate writes to (default: simulation)\n"
           "  --help             this text\n";
}

}  // namespace App
