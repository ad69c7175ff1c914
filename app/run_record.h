#pragma once
// RunRecord: a run of the game written down so it can be played again exactly: what the program was
// asked (mode, seed, the options that change play), the length of every frame, the pointer, touch
// and key state of every frame, and a checksum of the game's state every kChecksumInterval frames.
//
//   RunRecord record;                          // filled frame by frame by the recorder (game_run.cpp)
//   std::string bytes = Encode(record);
//   RunRecord again;
//   std::string error;
//   if (!Decode(bytes, again, error)) ...      // damaged, truncated or foreign: `error` says which
//
// File format, little-endian throughout:
//   "TAVRELRC"                 8 bytes of magic
//   u16 format version         kFormatVersion; other versions are refused
//   u8 n, n bytes              the game version that recorded it (text)
//   u8 mode                    0 classic, 1 arcade, 2 the menu
//   u64 seed
//   u8 flags                   bit 0: autoplay
//   f64 seconds, i32 frames    the limits the run was given (0: none)
//   u8 n, n bytes              how the recorded run stopped (the summary's "stopped by")
//   u32 frame count, then per frame:
//     f32 dt, f32 x, f32 y     frame length in seconds; pointer in screen pixels (y up)
//     u8 buttons               bit i: mouse button i held
//     u8 flags                 bit 0: the application was paused (the window had lost focus)
//     u8 k, k × u16            keys held
//     u8 t, t × (i32 id, f32 x, f32 y, u8 phase)   touches
//   u32 checksum count, count × u64     the state checksums, one per kChecksumInterval frames
//   u64 FNV-1a of every byte before it
//
// A record is outside input: every count is bounded (kMaxFrames, kMaxKeys, kMaxTouches), every read is
// checked against what is left, and the trailing checksum catches any changed byte. Decode never
// throws and never reads past the end.

#include <cstdint>
#include <string>
#include <vector>

namespace App {

struct TouchInput {
    std::int32_t fingerId = 0;
    float x = 0, y = 0;
    std::uint8_t phase = 0;  // Host::TouchPhase

    friend bool operator==(const TouchInput&, const TouchInput&) = default;
};

struct FrameInput {
    float dt = 0;
    float x = 0, y = 0;
    std::uint8_t buttons = 0;
    bool paused = false;
    std::vector<std::uint16_t> keys;  // Host::KeyCode values held, ascending
    std::vector<TouchInput> touches;

    friend bool operator==(const FrameInput&, const FrameInput&) = default;
};

struct RunRecord {
    static constexpr std::uint16_t kFormatVersion = 1;
    static constexpr int kChecksumInterval = 60;
    static constexpr std::uint32_t kMaxFrames = 864000u * 60u;  // ten days at 60 frames a second
    static constexpr std::size_t kMaxKeys = 32;
    static constexpr std::size_t kMaxTouches = 10;

    std::string gameVersion;
    std::uint8_t mode = 0;  // 0 classic, 1 arcade, 2 menu
    std::uint64_t seed = 0;
    bool autoplay = false;
    double seconds = 0;
    std::int32_t frames = 0;
    std::string stoppedBy;
    std::vector<FrameInput> input;
    std::vector<std::uint64_t> checksums;
};

[[nodiscard]] std::string Encode(const RunRecord& record);
// False with a one-line reason in `error` for anything that is not a whole record of this format.
[[nodiscard]] bool Decode(const std::string& bytes, RunRecord& out, std::string& error);

// FNV-1a, 64-bit: the file's trailer and the game state checksums.
class Fnv1a {
public:
    void Add(const void* data, std::size_t size) noexcept;
    template <class T>
    void AddValue(const T& value) noexcept {
        Add(&value, sizeof value);
    }
    [[nodiscard]] std::uint64_t Value() const noexcept { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace App
