#include "host/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>

#include "host/core/log.h"

#ifndef ORVANE_FONT_DIR
#define ORVANE_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace Host {

// One opened TTF handle per pixel size; SDL_ttf scales per handle, not per call.
struct Font::Sizes {
    std::map<int, TTF_Font*> handles;
};

namespace {
std::atomic<std::uint64_t> gNextFontId{1};

// SDL_ttf needs no display; it is started once for the process and left running, because fonts
// (and the renderer's caches of their glyphs) may outlive any one engine.
bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    return true;
}

int ClampSize(int size) {
    return std::clamp(size, Font::kMinSize, Font::kMaxSize);
}

// Length of the UTF-8 sequence that starts with `lead` (a stray continuation byte counts as one).
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}
}  // namespace

Font::~Font() {
    if (!sizes_) return;
    if (TTF_WasInit() > 0)
        for (auto& [size, handle] : sizes_->handles) TTF_CloseFont(handle);
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (!EnsureTtf()) return nullptr;
    // Opening one size proves the file is a font; it stays open as the first cached size.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        Log::Error("Font: cannot read font '" + path + "': " + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    const char* family = TTF_FontFaceFamilyName(probe);
    font->name_ = family ? family : path;
    font->sizes_ = std::make_unique<Sizes>();
    font->sizes_->handles[16] = probe;
    font->id_ = gNextFontId++;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    static bool tried = false;
    if (!tried) {
        tried = true;
        font = Load(std::string(ORVANE_FONT_DIR) + "/DejaVuSans.ttf");
        if (!font) Log::Error("Font: the default font DejaVuSans.ttf is missing (install fonts-dejavu-core); texts draw nothing.");
    }
    return font;
}

TTF_Font* Font::Handle(int fontSize) const {
    if (fontSize < kMinSize || !sizes_) return nullptr;
    fontSize = ClampSize(fontSize);
    auto it = sizes_->handles.find(fontSize);
    if (it != sizes_->handles.end()) return it->second;
    TTF_Font* handle = TTF_OpenFont(path_.c_str(), fontSize);
    if (!handle) {
        Log::Error("Font: cannot open '" + path_ + "' at size " + std::to_string(fontSize) + ": " + TTF_GetError());
        return nullptr;
    }
    sizes_->handles[fontSize] = handle;
    return handle;
}

float Font::LineHeight(int fontSize) const {
    TTF_Font* handle = Handle(fontSize);
    return handle ? static_cast<float>(TTF_FontLineSkip(handle)) : 0.0f;
}

float Font::LineWidth(std::string_view line, int fontSize) const {
    if (line.empty()) return 0;
    TTF_Font* handle = Handle(fontSize);
    if (!handle) return 0;
    const std::string text(line);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(handle, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

std::vector<std::string> Font::SplitLines(std::string_view utf8, int fontSize, float maxWidth) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = utf8.find('\n', start);
        std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (maxWidth <= 0 || LineWidth(paragraph, fontSize) <= maxWidth) {
            lines.emplace_back(paragraph);
        } else {
            // Greedy: as many words per line as fit; a word wider than the line is cut between
            // characters.
            std::string current;
            std::size_t i = 0;
            while (i < paragraph.size()) {
                std::size_t wordEnd = paragraph.find(' ', i);
                if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
                const std::string_view word = paragraph.substr(i, wordEnd - i);
                std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
                if (LineWidth(candidate, fontSize) <= maxWidth) {
                    current = std::move(candidate);
                } else {
                    if (!current.empty()) lines.push_back(std::move(current));
                    current.clear();
                    std::size_t c = 0;
                    while (c < word.size()) {
                        const std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(word[c])), word.size() - c);
                        std::string next = current + std::string(word.substr(c, len));
                        if (!current.empty() && LineWidth(next, fontSize) > maxWidth) {
                            lines.push_back(std::move(current));
                            current = std::string(word.substr(c, len));
                        } else {
                            current = std::move(next);
                        }
                        c += len;
                    }
                }
                i = wordEnd + 1;
            }
            lines.push_back(std::move(current));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

Vector2 Font::MeasureWrapped(std::string_view utf8, int fontSize, float maxWidth) const {
    const auto lines = SplitLines(utf8, fontSize, maxWidth);
    float width = 0;
    for (const auto& line : lines) width = std::max(width, LineWidth(line, fontSize));
    return {width, LineHeight(fontSize) * static_cast<float>(lines.size())};
}

Vector2 Font::MeasureText(std::string_view utf8, int fontSize) const {
    return MeasureWrapped(utf8, fontSize, 0);
}

}  // namespace Host
