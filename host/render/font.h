#pragma once
// Font: a TrueType font (through SDL2_ttf) that measures, wraps and rasterises UTF-8 text at any
// pixel size. It needs no display, so headless runs draw text exactly like a window does.
//
// Sizes are in pixels: a font size of 20 is a 20-pixel em. Text is laid out line by line; "\n"
// breaks a line, and wrapping (when asked) breaks at spaces, or inside a word longer than the width.
//
//   auto font = Host::Font::Default();                // DejaVu Sans
//   Host::Vector2 size = font->MeasureText("Score\n12", 24);
//
// Every script. A line is cut into runs, each drawn by one face: this font wherever it has the glyph,
// else the first of the fallback faces that has it (Noto Sans Devanagari, Bengali, Tamil and Thai,
// then Noto Sans CJK for Chinese, Japanese and Korean; Debian's fonts-noto-core and fonts-noto-cjk).
// Spaces, digits and punctuation stay in the run they follow when its face has them, so "स्कोर 12"
// is one run. Each run is shaped by HarfBuzz (through SDL2_ttf) with its script set (ISO 15924: "Deva",
// "Thai", ...) and left-to-right direction, which the Indic scripts need for their conjuncts and vowel
// signs. Runs of one line share its baseline. A character that no face has is drawn as this font's
// missing-glyph box; MissingGlyphs counts them.
//
// FIXME: the CJK face is the Japanese cut of Noto Sans CJK, so a few Chinese characters take their
// Japanese forms; the face index for Simplified Chinese would need per-language font choice.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/vector2.h"

struct _TTF_Font;
struct SDL_Surface;

namespace Host {

class Font : public std::enable_shared_from_this<Font> {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans from the system's font folder (ORVANE_FONT_DIR). Loaded once; nullptr (reported
    // once) when the font file is missing.
    [[nodiscard]] static std::shared_ptr<Font> Default();
    // A font file; nullptr and a message in the host log when it cannot be read.
    [[nodiscard]] static std::shared_ptr<Font> Load(const std::string& path);

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const std::string& Path() const noexcept { return path_; }
    // Unique per font for the life of the process (cache key that never comes back).
    [[nodiscard]] std::uint64_t Id() const noexcept { return id_; }

    // Width of the widest line and height of all lines (line count x LineHeight), in pixels.
    [[nodiscard]] Vector2 MeasureText(std::string_view utf8, int fontSize) const;
    // The same, wrapped to `maxWidth` pixels.
    [[nodiscard]] Vector2 MeasureWrapped(std::string_view utf8, int fontSize, float maxWidth) const;
    // Distance between two baselines, in pixels.
    [[nodiscard]] float LineHeight(int fontSize) const;
    // Width of one line (no line breaks inside), in pixels.
    [[nodiscard]] float LineWidth(std::string_view line, int fontSize) const;
    // The lines the text is drawn as; with maxWidth <= 0 only "\n" breaks lines.
    [[nodiscard]] std::vector<std::string> SplitLines(std::string_view utf8, int fontSize,
                                                      float maxWidth = 0) const;

    // The SDL2_ttf handle for one size (opened on first use and kept); null when the size is < 1.
    // For the renderer's rasteriser.
    [[nodiscard]] _TTF_Font* Handle(int fontSize) const;

    // One piece of a line drawn by one face.
    struct Run {
        const Font* face = nullptr;
        std::string text;
        const char* script = "Zyyy";  // ISO 15924 tag of its first letter; "Zyyy" (common) without any
    };
    // The runs of one line (no line breaks inside), in order.
    [[nodiscard]] std::vector<Run> Runs(std::string_view line) const;
    // How many characters of the line no face can draw (each would show as a box).
    [[nodiscard]] int MissingGlyphs(std::string_view line) const;
    // Whether this face has a glyph for the code point.
    [[nodiscard]] bool Provides(char32_t codePoint) const;
    // One line rasterised in white on transparent (ARGB8888, blended edges), runs composed on one
    // baseline; null for an empty line or a failure. The caller frees it with SDL_FreeSurface.
    [[nodiscard]] SDL_Surface* RenderLine(std::string_view line, int fontSize) const;
    // The faces tried after this one, loaded once for the process; missing files are reported once
    // and skipped.
    [[nodiscard]] static const std::vector<std::shared_ptr<Font>>& Fallbacks();

    // Font sizes are limited to this range (larger ones are drawn at the maximum).
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;

private:
    Font() = default;
    struct Sizes;
    std::string path_;
    std::string name_;
    std::unique_ptr<Sizes> sizes_;
    std::uint64_t id_ = 0;
};

}  // namespace Host
