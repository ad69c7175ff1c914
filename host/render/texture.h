#pragma once
// Texture: an image of RGBA8 pixels in main memory, the source of sprites and materials and the
// target of frame captures.
//
// Pixel coordinates follow the screen's convention: (0, 0) is the bottom-left pixel, y grows upwards.
// The pixel array itself is stored top row first (as image files and SDL surfaces are), so
// Pixels()[0] is the top-left pixel; GetPixel/SetPixel do the flip.
//
// Every change bumps Version(), so the renderer knows when to upload the pixels again. Textures are
// shared through std::shared_ptr; a draw list keeps the ones it draws alive until it is cleared.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/math/color.h"

namespace Host {

enum class FilterMode : std::uint8_t { Point, Bilinear };

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // A transparent black texture. Sizes below 1 are raised to 1 (with a message).
    Texture(int width, int height);
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);

    // Reads an image file (PNG, JPEG, BMP, ... through SDL2_image). An unreadable file is reported
    // in the host log ("Texture: cannot read image '<path>': <reason>") and answers nullptr.
    [[nodiscard]] static std::shared_ptr<Texture> Load(const std::string& path);
    // A texture of one colour.
    [[nodiscard]] static std::shared_ptr<Texture> Solid(int width, int height, Color color);
    [[nodiscard]] static std::shared_ptr<Texture> Create(int width, int height);

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] int Width() const noexcept { return width_; }
    [[nodiscard]] int Height() const noexcept { return height_; }

    // Out-of-range coordinates read transparent black and write nothing.
    [[nodiscard]] Color GetPixel(int x, int y) const noexcept;
    [[nodiscard]] Color32 GetPixel32(int x, int y) const noexcept;
    void SetPixel(int x, int y, Color color) noexcept;
    void SetPixel32(int x, int y, Color32 color) noexcept;
    // Bilinear sample at u, v in 0..1 (v up), clamped at the edges.
    [[nodiscard]] Color GetPixelBilinear(float u, float v) const noexcept;
    void Fill(Color color) noexcept;

    // Top row first. A new array of the wrong size is refused with a message.
    [[nodiscard]] const std::vector<Color32>& Pixels() const noexcept { return pixels_; }
    bool SetPixels(std::vector<Color32> topRowFirst);
    // Changes the size; the content becomes transparent black.
    void Resize(int width, int height);

    [[nodiscard]] FilterMode Filter() const noexcept { return filter_; }
    void SetFilter(FilterMode mode) noexcept {
        filter_ = mode;
        ++version_;
    }

    // The texture as a PNG file image; false (with the reason in `error`) when encoding fails.
    [[nodiscard]] bool EncodePng(std::string& out, std::string& error) const;
    // Writes the texture to a PNG file through the crash-safe writer (host/platform/file_io.h), so a
    // failed write leaves any earlier file whole. False when that fails, with the reason in the host
    // log and, when given, in `error`.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

    // Unique per texture for the life of the process (cache key that never comes back).
    [[nodiscard]] std::uint64_t Id() const noexcept { return id_; }
    [[nodiscard]] std::uint64_t Version() const noexcept { return version_; }

private:
    [[nodiscard]] bool Inside(int x, int y) const noexcept {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    [[nodiscard]] std::size_t IndexOf(int x, int y) const noexcept {
        return static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    std::string name_;
    int width_ = 1;
    int height_ = 1;
    std::vector<Color32> pixels_;
    FilterMode filter_ = FilterMode::Bilinear;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

// The name the resource catalogue uses for the same kind.
using Texture2D = Texture;

}  // namespace Host
