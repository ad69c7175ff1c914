/*
 * Turns UTF-8 text into widths, wrapped lines and SDL surfaces. Runs is the centre: it decodes a
 * line and picks a face for each character, and both LineWidth and RenderLine walk its result, so
 * measuring and drawing use the same faces and settings. Each font opens its handles by size on
 * demand through Handle. Script and direction live in those shared handles, so PrepareHandle has
 * to run right before a run is measured or drawn. SplitLines wraps by asking LineWidth, and the
 * Measure methods add up its lines.
 */
#include "host/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>

#include "host/core/log.h"

#ifndef ORVANE_FONT_DIR
// Used only when the build does not define the folder itself; the same goes for the two below.
#define ORVANE_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif
#ifndef ORVANE_NOTO_DIR
#define ORVANE_NOTO_DIR "/usr/share/fonts/truetype/noto"
#endif
#ifndef ORVANE_NOTO_CJK_DIR
#define ORVANE_NOTO_CJK_DIR "/usr/share/fonts/opentype/noto"
#endif

namespace Host {

// One opened TTF handle per pixel size; SDL_ttf scales per handle, not per call.
struct Font::Sizes {
    // Owns the handles: ~Font closes them, so code that gets one from Handle must not close it.
    std::map<int, TTF_Font*> handles;
};

namespace {
// Starts at 1, so the default id_ of 0 never belongs to a loaded font until the counter wraps.
// Being atomic, it gives concurrent loads different ids.
std::atomic<std::uint64_t> gNextFontId{1};

// SDL_ttf needs no display; it is started once for the process and left running, because fonts
// (and the renderer's caches of their glyphs) may outlive any one engine.
bool EnsureTtf() {
    // TTF_Init counts its calls, so an early return keeps the count from growing with every font.
    // A failed start is not remembered, and the next Load tries again.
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
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE0 >> 4 is
    // 0xE, so three.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The code point at `text[i]`, advancing i past it. A malformed sequence reads as U+FFFD, one byte at
// a time, so the caller never loops for ever or reads past the end.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t len = Utf8Length(lead);
    if (len == 1 || i + len > text.size()) {
        ++i;
        return lead < 0x80 ? lead : 0xFFFD;
    }
    // The mask drops the length bits of the lead byte and keeps 5, 4 or 3 payload bits for lengths
    // 2, 3 and 4. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9, the letter
    // é.
    char32_t cp = lead & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // Only the lead byte is given up, because the byte that broke the sequence may be a
        // character itself: C3 41 reads as U+FFFD and then "A".
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += len;
    return cp;
}

// The ISO 15924 tag of a letter's script, or null for characters common to all scripts (spaces,
// digits, punctuation, symbols) and combining marks, which take the script of what they follow.
const char* ScriptOf(char32_t cp) {
    struct Range {
        char32_t first, last;
        const char* tag;
    };
    // The tags are string literals, so a Run can keep the bare pointer for as long as it likes. A
    // code point outside these ranges yields null and is treated as common by Runs.
    static constexpr Range kRanges[] = {
        {0x0041, 0x005A, "Latn"}, {0x0061, 0x007A, "Latn"}, {0x00C0, 0x024F, "Latn"},
        {0x0370, 0x03FF, "Grek"}, {0x0400, 0x052F, "Cyrl"}, {0x0900, 0x097F, "Deva"},
        {0x0980, 0x09FF, "Beng"}, {0x0B80, 0x0BFF, "Taml"}, {0x0E00, 0x0E7F, "Thai"},
        {0x1100, 0x11FF, "Hang"}, {0x1E00, 0x1EFF, "Latn"}, {0x1F00, 0x1FFF, "Grek"},
        {0x3040, 0x309F, "Hira"}, {0x30A0, 0x30FF, "Kana"}, {0x3130, 0x318F, "Hang"},
        {0x3400, 0x4DBF, "Hani"}, {0x4E00, 0x9FFF, "Hani"}, {0xAC00, 0xD7AF, "Hang"},
    };
    if (cp == 0xD7 || cp == 0xF7) return nullptr;  // × and ÷ sit among the Latin letters
    for (const Range& r : kRanges)
        if (cp >= r.first && cp <= r.last) return r.tag;
    return nullptr;
}

// Controls and the line break never need a glyph.
bool NeedsGlyph(char32_t cp) {
    return cp >= 0x20 && cp != 0x7F;
}

// Shaping settings of a handle for one run. SDL2_ttf keeps them per handle, and handles are shared by
// every run their face draws, so they are set before each use.
void PrepareHandle(TTF_Font* handle, const char* script) {
    // One flag for all fonts: the call is repeated for each run drawn, and a library that refuses
    // it would otherwise fill the log.
    static bool reported = false;
    if ((TTF_SetFontScriptName(handle, script) != 0 ||
         TTF_SetFontDirection(handle, TTF_DIRECTION_LTR) != 0) &&
        !reported) {
        reported = true;
        Log::Warning(
            std::string("Font: this SDL2_ttf cannot set the script of a text (built without HarfBuzz?): ") +
            TTF_GetError());
    }
}
}  // namespace

Font::~Font() {
    if (!sizes_) return;
    // Closing a handle needs a running SDL_ttf, so after a shutdown the handles are left alone.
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
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Font> font(new Font());
    font->path_ = path;
    const char* family = TTF_FontFaceFamilyName(probe);
    font->name_ = family ? family : path;
    font->sizes_ = std::make_unique<Sizes>();
    // From here the map owns the probe. Provides asks at size 16 too, so it finds this handle and
    // opens no other.
    font->sizes_->handles[16] = probe;
    font->id_ = gNextFontId++;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    // Kept apart from the pointer, since a null font alone could not tell "not tried yet" from
    // "failed". A failure is therefore final for the process.
    static bool tried = false;
    if (!tried) {
        tried = true;
        font = Load(std::string(ORVANE_FONT_DIR) + "/DejaVuSans.ttf");
        if (!font)
            Log::Error(
                "Font: the default font DejaVuSans.ttf is missing (install fonts-dejavu-core); texts draw "
                "nothing.");
    }
    return font;
}

// Looks up the size and opens the file again on a miss. The cache sits behind a pointer, so this
// const method can add to it. Only successes are stored, so a size that failed is tried, and
// reported, at each call.
TTF_Font* Font::Handle(int fontSize) const {
    // Has to come before the clamp, which would turn a size of 0 into 1 instead of refusing it.
    if (fontSize < kMinSize || !sizes_) return nullptr;
    fontSize = ClampSize(fontSize);
    auto it = sizes_->handles.find(fontSize);
    if (it != sizes_->handles.end()) return it->second;
    TTF_Font* handle = TTF_OpenFont(path_.c_str(), fontSize);
    if (!handle) {
        Log::Error("Font: cannot open '" + path_ + "' at size " + std::to_string(fontSize) + ": " +
                   TTF_GetError());
        return nullptr;
    }
    sizes_->handles[fontSize] = handle;
    return handle;
}

// Asks this font alone, not the fallbacks, so the spacing of lines does not depend on the
// characters in them.
float Font::LineHeight(int fontSize) const {
    TTF_Font* handle = Handle(fontSize);
    return handle ? static_cast<float>(TTF_FontLineSkip(handle)) : 0.0f;
}

float Font::LineWidth(std::string_view line, int fontSize) const {
    if (line.empty()) return 0;
    float total = 0;
    for (const Run& run : Runs(line)) {
        TTF_Font* handle = run.face->Handle(fontSize);
        // A run without a handle adds no width, just as RenderLine leaves it out of the picture.
        if (!handle) continue;
        PrepareHandle(handle, run.script);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(handle, run.text.c_str(), &w, &h) == 0) total += static_cast<float>(w);
    }
    return total;
}

// ---------------------------------------------------------------------------------------------
// Runs and fallback faces
// ---------------------------------------------------------------------------------------------

const std::vector<std::shared_ptr<Font>>& Font::Fallbacks() {
    // The static initialiser runs once, even with several threads calling. Order matters, as Runs
    // takes the first face that has the glyph.
    static const std::vector<std::shared_ptr<Font>> faces = [] {
        std::vector<std::shared_ptr<Font>> loaded;
        const std::string noto = ORVANE_NOTO_DIR;
        for (const std::string& path :
             {noto + "/NotoSansDevanagari-Regular.ttf", noto + "/NotoSansBengali-Regular.ttf",
              noto + "/NotoSansTamil-Regular.ttf", noto + "/NotoSansThai-Regular.ttf",
              std::string(ORVANE_NOTO_CJK_DIR) + "/NotoSansCJK-Regular.ttc"}) {
            // Opening the file first tells a missing file, which earns a warning naming the
            // packages, from one that exists but is no usable font, which Load reports as an
            // error.
            std::FILE* probe = std::fopen(path.c_str(), "rb");
            if (!probe) {
                Log::Warning(
                    "Font: the fallback font " + path +
                    " is missing (install fonts-noto-core and fonts-noto-cjk); its scripts draw as boxes.");
                continue;
            }
            std::fclose(probe);
            if (auto face = Load(path)) loaded.push_back(std::move(face));
        }
        return loaded;
    }();
    return faces;
}

bool Font::Provides(char32_t codePoint) const {
    // Whether a glyph exists does not depend on the size, so the size that Load opened will do.
    TTF_Font* handle = Handle(16);
    return handle && TTF_GlyphIsProvided32(handle, static_cast<Uint32>(codePoint)) != 0;
}

// Walks the line once and starts a new run where the face changes, not where the script does. If
// this font has Latin but no Thai, "Hi ไทย" gives "Hi " with "Latn" and "ไทย" with "Thai" from a
// fallback. The face pointers do not own: fallbacks live for the whole process, but this font must
// outlive the runs.
std::vector<Font::Run> Font::Runs(std::string_view line) const {
    std::vector<Run> runs;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t start = i;
        const char32_t cp = NextCodePoint(line, i);
        const std::string_view bytes = line.substr(start, i - start);
        const char* script = ScriptOf(cp);
        // Fetched anew for each character, because push_back may move the runs in memory.
        Run* current = runs.empty() ? nullptr : &runs.back();
        // Controls, and common characters or marks that the current face can draw, join the current run.
        if (current && (!NeedsGlyph(cp) || (!script && current->face->Provides(cp)))) {
            current->text.append(bytes);
            continue;
        }
        // Stays this font when no fallback has the glyph either.
        const Font* face = this;
        if (NeedsGlyph(cp) && !Provides(cp)) {
            for (const auto& fallback : Fallbacks()) {
                if (fallback->Provides(cp)) {
                    face = fallback.get();
                    break;
                }
            }
        }
        if (current && current->face == face) {
            current->text.append(bytes);
            // The first letter names the script of a run that began without one: in "12 ab" the
            // digits open it as "Zyyy" and "a" turns it into "Latn". Later letters leave it alone.
            if (script && std::string_view(current->script) == "Zyyy") current->script = script;
            continue;
        }
        runs.push_back(Run{face, std::string(bytes), script ? script : "Zyyy"});
    }
    return runs;
}

int Font::MissingGlyphs(std::string_view line) const {
    int missing = 0;
    for (const Run& run : Runs(line)) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char32_t cp = NextCodePoint(run.text, i);
            // Asking the run's own face is enough: Runs assigns a face without the glyph only
            // after this font and all fallbacks have turned out to lack it.
            if (NeedsGlyph(cp) && !run.face->Provides(cp)) ++missing;
        }
    }
    return missing;
}

// Works in two passes, because the line's size is known only once all runs are rasterised: the
// first collects surfaces, total width and the largest ascent, the second copies them side by
// side.
SDL_Surface* Font::RenderLine(std::string_view line, int fontSize) const {
    if (line.empty()) return nullptr;
    const std::vector<Run> runs = Runs(line);
    struct Piece {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int width = 0, baseline = 0;
    for (const Run& run : runs) {
        TTF_Font* handle = run.face->Handle(fontSize);
        if (!handle) continue;
        PrepareHandle(handle, run.script);
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(handle, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) continue;
        pieces.push_back({surface, TTF_FontAscent(handle)});
        width += surface->w;
        baseline = std::max(baseline, TTF_FontAscent(handle));
    }
    // The usual case of one run needs no copy; its surface passes straight to the caller.
    if (pieces.size() == 1) return pieces.front().surface;
    int height = 0;
    // With ascents 19 and 23 the baseline is 23, so the first piece starts 4 rows down. Heights 24
    // and 29 then need max(4 + 24, 0 + 29) = 29 rows.
    for (const Piece& p : pieces) height = std::max(height, baseline - p.ascent + p.surface->h);
    SDL_Surface* line32 =
        pieces.empty() || width == 0 || height == 0
            ? nullptr
            : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    // Runs even when line32 is null, since the pieces still have to be freed.
    for (const Piece& p : pieces) {
        if (line32) {
            // Runs do not overlap, so each is copied as it is (blending onto the transparent line
            // would darken its soft edges).
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, baseline - p.ascent, p.surface->w, p.surface->h};
            SDL_BlitSurface(p.surface, nullptr, line32, &at);
        }
        // The width must be read before the surface is freed.
        x += p.surface->w;
        SDL_FreeSurface(p.surface);
    }
    return line32;
}

std::vector<std::string> Font::SplitLines(std::string_view utf8, int fontSize, float maxWidth) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each "\n" ends one paragraph and opens another, so "a\n" gives "a" and an empty line, and an
    // empty text gives one empty line.
    while (true) {
        const std::size_t end = utf8.find('\n', start);
        std::string_view paragraph =
            utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Drops the carriage return of a "\r\n" line end.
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
                // At 10 pixels per character and a width of 70, "Game over now" gives "Game",
                // "over" and "now", since "Game over" needs 90 and "over now" 80. Two spaces in a
                // row yield an empty word, which keeps both within a line.
                std::string candidate =
                    current.empty() ? std::string(word) : current + " " + std::string(word);
                if (LineWidth(candidate, fontSize) <= maxWidth) {
                    current = std::move(candidate);
                } else {
                    if (!current.empty()) lines.push_back(std::move(current));
                    // A moved-from string has no certain content, so it is emptied before the word
                    // is added.
                    current.clear();
                    std::size_t c = 0;
                    while (c < word.size()) {
                        const std::size_t len =
                            std::min(Utf8Length(static_cast<unsigned char>(word[c])), word.size() - c);
                        std::string next = current + std::string(word.substr(c, len));
                        // A line takes at least one character, however narrow the width, so no
                        // empty lines arise here. At 10 pixels per character and a width of 25,
                        // "abcdef" is cut into "ab", "cd" and "ef". A word that fits on a line by
                        // itself passes through whole.
                        if (!current.empty() && LineWidth(next, fontSize) > maxWidth) {
                            lines.push_back(std::move(current));
                            current = std::string(word.substr(c, len));
                        } else {
                            current = std::move(next);
                        }
                        c += len;
                    }
                }
                // Steps over the space. The rest of a cut word stays in `current`, so the next
                // word can still join it.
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
    // A width of 0 turns wrapping off in SplitLines.
    return MeasureWrapped(utf8, fontSize, 0);
}

}  // namespace Host
