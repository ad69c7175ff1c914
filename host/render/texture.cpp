/*
 * Holds an image in main memory, loads it from image files and writes it out as PNG. The pixel
 * array is tightly packed, four bytes per pixel with the top row first, which lets Load copy whole
 * rows and EncodePng lend the array to SDL directly. Its length must equal width times height,
 * since IndexOf relies on that. The id names the object and the version its content: a copy gets a
 * new id, while changes to an existing texture keep the id and raise the version.
 */
#include "host/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "host/core/log.h"
#include "host/platform/file_io.h"

namespace Host {

static_assert(sizeof(Color32) == 4,
              "Color32 must be four bytes: the pixel arrays are handed to SDL as RGBA32");

namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<std::uint64_t> gNextTextureId{1};

int ClampSize(int size, const char* what) {
    if (size >= 1) return size;
    Log::Error(std::string("Texture: ") + what + " " + std::to_string(size) + " is below 1; using 1.");
    return 1;
}
}  // namespace

// Members are initialised in the order they are declared, so the pixel count uses the clamped
// sizes. The casts come before the product because two large ints could overflow.
Texture::Texture(int width, int height)
    : width_(ClampSize(width, "width")),
      height_(ClampSize(height, "height")),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      id_(gNextTextureId++) {}

// The shared_from_this base starts empty, so the copy is not tied to the other texture's owner.
// The version starts at 1 again, which is unambiguous because the id is new.
Texture::Texture(const Texture& other)
    : std::enable_shared_from_this<Texture>(),
      name_(other.name_),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      filter_(other.filter_),
      id_(gNextTextureId++) {}

// Keeps its own id and raises its own version instead of taking the other's, so a cache keyed by
// id sees a change.
Texture& Texture::operator=(const Texture& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    filter_ = other.filter_;
    ++version_;
    return *this;
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color) {
    auto t = std::make_shared<Texture>(width, height);
    t->Fill(color);
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Texture: cannot read image '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, whatever format the file
    // had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Texture: cannot convert image '" + path + "': " + SDL_GetError());
        return nullptr;
    }
    auto t = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because the surface's pitch may be wider than the row's pixels, while
    // pixels_ has no padding.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&t->pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w)],
                    src + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    const auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // Only the last extension goes: "a.b.png" becomes "a.b". A name that starts with its only dot,
    // such as ".png", stays whole.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    t->name_ = std::move(name);
    return t;
}

Color32 Texture::GetPixel32(int x, int y) const noexcept {
    return Inside(x, y) ? pixels_[IndexOf(x, y)] : Color32{};
}

Color Texture::GetPixel(int x, int y) const noexcept {
    return Color(GetPixel32(x, y));
}

// A write outside the texture leaves the version alone, so it causes no new upload.
void Texture::SetPixel32(int x, int y, Color32 color) noexcept {
    if (!Inside(x, y)) return;
    pixels_[IndexOf(x, y)] = color;
    ++version_;
}

void Texture::SetPixel(int x, int y, Color color) noexcept {
    SetPixel32(x, y, Color32(color));
}

Color Texture::GetPixelBilinear(float u, float v) const noexcept {
    if (!std::isfinite(u) || !std::isfinite(v)) return Color::Clear();
    // Pixel centres lie at half steps, hence the 0.5. In a width of 4, u = 0.5 gives fx = 1.5, an
    // even blend of columns 1 and 2; u = 0 gives -0.5, clamped to column 0.
    const float fx = std::clamp(u * static_cast<float>(width_) - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy =
        std::clamp(v * static_cast<float>(height_) - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // In the last column or row the neighbour is the pixel itself, so the blend never reads the
    // transparent black outside.
    const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x1, y0), tx);
    const Color top = Color::LerpUnclamped(GetPixel(x0, y1), GetPixel(x1, y1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture::Fill(Color color) noexcept {
    std::fill(pixels_.begin(), pixels_.end(), Color32(color));
    ++version_;
}

bool Texture::SetPixels(std::vector<Color32> topRowFirst) {
    if (topRowFirst.size() != pixels_.size()) {
        Log::Error("Texture::SetPixels: " + std::to_string(topRowFirst.size()) + " pixels given for a " +
                   std::to_string(width_) + " x " + std::to_string(height_) + " texture; nothing changed.");
        return false;
    }
    // The size check above keeps the array in step with width_ and height_; the caller's array is
    // taken over, not copied again.
    pixels_ = std::move(topRowFirst);
    ++version_;
    return true;
}

void Texture::Resize(int width, int height) {
    width_ = ClampSize(width, "width");
    height_ = ClampSize(height, "height");
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
    ++version_;
}

namespace {

// An SDL stream that appends what is written to it to a string (SDL has no growing memory stream).
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream only points at the string, which must outlive it.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only "where am I" (the end) is needed by the PNG writer.
        if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return -1;
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // Reporting the full count tells SDL that nothing was cut short.
        return count;
    };
    // Frees the stream alone; the string belongs to the caller.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool Texture::EncodePng(std::string& out, std::string& error) const {
    out.clear();
    // The surface borrows pixels_ rather than copying it, so freeing the surface leaves the pixels
    // in place. The cast is there because SDL takes a non-const pointer; saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_RWops* rw = StringWriter(out);
    // The 1 makes the call close the stream, so afterwards rw is only tested for null, never used.
    // A stream that could not be made takes the same error path through -1.
    const int result = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
    SDL_FreeSurface(surface);
    if (result != 0) {
        error = rw ? IMG_GetError() : SDL_GetError();
        // Drops the bytes written before the failure, so the caller never gets part of a PNG.
        out.clear();
        return false;
    }
    return true;
}

bool Texture::SavePng(const std::string& path, std::string* error) const {
    std::string png, reason;
    // Encoding finishes in memory first; if it fails, the && skips the file write and reason holds
    // the encoder's message.
    const bool saved = EncodePng(png, reason) && WriteFileAtomically(path, png, reason);
    if (!saved) {
        Log::Error("Texture: cannot write '" + path + "': " + reason);
        if (error) *error = reason;
    }
    return saved;
}

}  // namespace Host
