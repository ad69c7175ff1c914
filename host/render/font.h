#pragma once
// Font: a TrueType font (through SDL2_ttf) that measures, wraps and rasterises UTF-8 text at any
// pixel size. It needs no display, so headless runs draw text exactly like a window does.
//
// Sizes are in pixels: a font size of 20 is a 20-pixel em. Text is laid out line by line; "\n"
// breaks a line, and wrapping (when asked) breaks at spaces, or inside a word longer than the width.
//
//   auto font = Host::Font::Default();                // DejaVu Sans
//   Host::Vector2 size = font->MeasureText("Score\n12", 24);

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/vector2.h"

struct _TTF_Font;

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
