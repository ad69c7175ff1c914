/*
 * Reads a folder of plain text lists into one CatalogueLists and refuses the whole folder if
 * anything in it is wrong. ReadFolder collects the .txt files, ReadLines reduces each to its
 * meaningful lines, and the file's stem decides where they go: a resource kind, the tags, or, by
 * way of SplitPair, the layers and the two keyed maps. Problems are appended to the caller's error
 * vector while reading goes on, and the growth of that vector decides the outcome at the end, so a
 * step that rejects input must also append a reason.
 */
#include "resources/catalogue_lists.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace OrvaneEngine::ResourceManagement {

namespace {

// No newline here, since getline has already removed it; the CR of a CRLF file is still present
// because the file is opened in binary mode.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

struct Line {
    int number = 0;
    std::string text;
};

bool ReadLines(const std::filesystem::path& file, std::vector<Line>& lines,
               std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return false;
    }
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string_view text = Trim(raw);
        // With the mark left in place, the first entry would carry three extra bytes and a leading
        // '#' would not be recognised. Blanks may follow the mark, hence the second trim.
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text = Trim(text.substr(3));  // byte order mark
        if (text.empty() || text.front() == '#') continue;
        lines.push_back({number, std::string(text)});
    }
    return true;
}

// "<first> <rest>" with both parts present; false otherwise.
bool SplitPair(std::string_view text, std::string& first, std::string& rest) {
    // "Player  8" gives "Player" and "8". Only the first run of blanks splits, so `rest` may hold
    // blanks itself. The text must come in trimmed: a leading blank would make `first` empty.
    const std::size_t blank = text.find_first_of(kBlanks);
    if (blank == std::string_view::npos) return false;
    first = std::string(text.substr(0, blank));
    rest = std::string(Trim(text.substr(blank)));
    return !rest.empty();
}

std::string Where(const std::filesystem::path& file, int line) {
    return file.string() + ":" + std::to_string(line) + ": ";
}

}  // namespace

std::string CatalogueLists::KindClassName(Res res) {
    if (res == Res::String) return "strings";
    std::string name(ResName(res));
    std::ranges::transform(name, name.begin(),
                           [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    return name;
}

Res CatalogueLists::KindOfClassName(std::string_view name) {
    // Inverts KindClassName by trying each kind, so the two directions cannot drift apart. The
    // match is exact and the class names hold no capitals A to Z, so "AudioClip" finds nothing.
    for (Res res : AllRes())
        if (KindClassName(res) == name) return res;
    return Res::None;
}

std::optional<CatalogueLists> CatalogueLists::ReadFolder(const std::string& folder,
                                                         std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    // The caller's vector may already hold errors from earlier work; only those added from here on
    // count as a failure of this folder.
    const std::size_t errorsBefore = errors.size();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        errors.push_back(folder + ": not a folder of list files");
        return std::nullopt;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (error) {
        errors.push_back(folder + ": " + error.message());
        return std::nullopt;
    }
    // Directory iteration order is unspecified; sorting makes the errors come out in the same
    // order on each run.
    std::ranges::sort(files);

    CatalogueLists lists;
    for (const fs::path& file : files) {
        const std::string list = file.stem().string();
        std::vector<Line> lines;
        if (!ReadLines(file, lines, errors)) continue;
        if (const Res kind = KindOfClassName(list); kind != Res::None) {
            std::vector<std::string>& names = lists.resources[kind];
            for (Line& line : lines) names.push_back(std::move(line.text));
        } else if (list == "tags") {
            for (Line& line : lines) lists.tags.push_back(std::move(line.text));
        } else if (list == "layers") {
            for (const Line& line : lines) {
                std::string name, number;
                int value = -1;
                const bool paired = SplitPair(line.text, name, number);
                // Parsing must also reach the end of the text: "8x" yields 8 but stops before the
                // 'x', so it is refused below.
                const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
                if (!paired || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() ||
                    value < 0 || value > 31) {
                    errors.push_back(Where(file, line.number) +
                                     "expected \"<layer name> <layer number 0..31>\"");
                    continue;
                }
                lists.layers.push_back({std::move(name), value});
            }
        } else if (list == "preferences" || list == "localized") {
            auto& byClass = list == "preferences" ? lists.preferences : lists.localized;
            for (const Line& line : lines) {
                std::string nested, key;
                if (!SplitPair(line.text, nested, key)) {
                    errors.push_back(Where(file, line.number) + "expected \"<nested class> <key>\"");
                    continue;
                }
                byClass[nested].push_back(std::move(key));
            }
        } else {
            errors.push_back(file.string() +
                             ": not a known list (a resource kind, layers, tags, preferences or localized)");
        }
    }
    if (errors.size() != errorsBefore) return std::nullopt;
    return lists;
}

}  // namespace OrvaneEngine::ResourceManagement
