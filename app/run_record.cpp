/*
 * Turns a run into one string of bytes and back. Encode appends the fields in a fixed order
 * through Writer and closes with a hash of everything before it; Decode checks magic, version and
 * hash, then reads the same fields in the same order through Reader. Nothing on file names a
 * field, so the order and width of the writes and reads must change together, along with
 * kFormatVersion. Decode stops at the first failure, and what it has filled in by then stays in
 * the output.
 */
#include "app/run_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

namespace App {

namespace {

constexpr std::string_view kMagic = "TAVRELRC";
// Put and Get copy a value's bytes straight from and to memory, so on a big-endian machine the
// numbers would land on file reversed.
static_assert(std::endian::native == std::endian::little,
              "records are written little-endian as they lie in memory");

class Writer {
public:
    // The argument's type sets the width on file, which is why callers cast counts and flags to
    // fixed-width types first; an uncast size_t would take as many bytes as the platform gives it.
    template <class T>
    void Put(T value) {
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The length has a single byte, so longer text is cut: 300 bytes go out as the length 255 and
    // the first 255 bytes.
    void PutText(const std::string& text) {
        Put(static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 255)));
        out_.append(text, 0, std::min<std::size_t>(text.size(), 255));
    }
    void PutRaw(std::string_view raw) { out_.append(raw); }
    [[nodiscard]] std::string& Bytes() noexcept { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    template <class T>
    bool Get(T& value) {
        // The cursor never passes the end, so the subtraction cannot wrap below zero. A failed
        // read leaves both the cursor and the value as they were.
        if (bytes_.size() - at_ < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    // A failure after the length byte leaves the cursor one byte on, so reading must not continue
    // after a false answer.
    bool GetText(std::string& text) {
        std::uint8_t n = 0;
        if (!Get(n) || bytes_.size() - at_ < n) return false;
        text.assign(bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    [[nodiscard]] std::size_t Left() const noexcept { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The smallest frame on file: dt, x, y, buttons, flags, key count, touch count.
constexpr std::size_t kMinFrameBytes = 3 * sizeof(float) + 4;

}  // namespace

// The hash carries on from call to call, so data added in pieces gives the same value as added at
// once. The multiplication wraps at 64 bits by design of FNV.
void Fnv1a::Add(const void* data, std::size_t size) noexcept {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= p[i];
        hash_ *= 0x100000001b3ULL;
    }
}

std::string Encode(const RunRecord& r) {
    Writer w;
    w.PutRaw(kMagic);
    w.Put(RunRecord::kFormatVersion);
    w.PutText(r.gameVersion);
    w.Put(r.mode);
    w.Put(r.seed);
    w.Put(static_cast<std::uint8_t>(r.autoplay ? 1 : 0));
    w.Put(r.seconds);
    w.Put(r.frames);
    w.PutText(r.stoppedBy);
    w.Put(static_cast<std::uint32_t>(r.input.size()));
    for (const FrameInput& f : r.input) {
        w.Put(f.dt);
        w.Put(f.x);
        w.Put(f.y);
        w.Put(f.buttons);
        w.Put(static_cast<std::uint8_t>(f.paused ? 1 : 0));
        // Keys past the limit are dropped and the count written is the shortened one, since Decode
        // refuses a frame that claims more. Touches below follow the same rule.
        const std::size_t keys = std::min(f.keys.size(), RunRecord::kMaxKeys);
        w.Put(static_cast<std::uint8_t>(keys));
        for (std::size_t k = 0; k < keys; ++k) w.Put(f.keys[k]);
        const std::size_t touches = std::min(f.touches.size(), RunRecord::kMaxTouches);
        w.Put(static_cast<std::uint8_t>(touches));
        for (std::size_t t = 0; t < touches; ++t) {
            w.Put(f.touches[t].fingerId);
            w.Put(f.touches[t].x);
            w.Put(f.touches[t].y);
            w.Put(f.touches[t].phase);
        }
    }
    w.Put(static_cast<std::uint32_t>(r.checksums.size()));
    for (std::uint64_t c : r.checksums) w.Put(c);
    Fnv1a trailer;
    // Hashed before the trailer itself is appended, so the value covers the magic and all fields
    // but not its own eight bytes.
    trailer.Add(w.Bytes().data(), w.Bytes().size());
    w.Put(trailer.Value());
    // Bytes() answers a reference to a member, which a plain return would copy; the move hands the
    // whole buffer over.
    return std::move(w.Bytes());
}

bool Decode(const std::string& bytes, RunRecord& out, std::string& error) {
    // Clears what an earlier use of the same object left behind.
    out = RunRecord{};
    if (bytes.size() < kMagic.size() || std::string_view(bytes).substr(0, kMagic.size()) != kMagic) {
        error = "not a Tavrel run record";
        return false;
    }
    // The trailer first: a damaged record is reported as damaged, whatever byte changed.
    if (bytes.size() < kMagic.size() + sizeof(std::uint64_t)) {
        error = "the record is truncated";
        return false;
    }
    std::uint64_t stored = 0;
    // Copied bytewise because the trailer can start at any address, aligned or not.
    std::memcpy(&stored, bytes.data() + bytes.size() - sizeof stored, sizeof stored);
    Fnv1a trailer;
    trailer.Add(bytes.data(), bytes.size() - sizeof stored);
    // The reader sees only the part between magic and trailer, so Left() counts no trailer bytes:
    // a record of 100 bytes leaves 100 - 8 - 8 = 84 to read.
    Reader r(std::string_view(bytes).substr(kMagic.size(), bytes.size() - kMagic.size() - sizeof stored));
    std::uint16_t version = 0;
    if (!r.Get(version)) {
        error = "the record is truncated";
        return false;
    }
    if (version != RunRecord::kFormatVersion) {
        error = "the record has format version " + std::to_string(version) + "; this program reads version " +
                std::to_string(RunRecord::kFormatVersion);
        return false;
    }
    if (trailer.Value() != stored) {
        error = "the record is damaged or truncated (its checksum does not match)";
        return false;
    }
    std::uint8_t flags = 0;
    std::uint32_t frames = 0;
    // The chain stops at the first failed read, and its order is the order on file.
    if (!r.GetText(out.gameVersion) || !r.Get(out.mode) || !r.Get(out.seed) || !r.Get(flags) ||
        !r.Get(out.seconds) || !r.Get(out.frames) || !r.GetText(out.stoppedBy) || !r.Get(frames)) {
        error = "the record's header is incomplete";
        return false;
    }
    // The negated comparison also refuses a NaN, for which every ordered comparison is false.
    if (out.mode > 2 || out.frames < 0 || !(out.seconds >= 0) || out.seconds > 864000) {
        error = "the record's header holds values out of range";
        return false;
    }
    out.autoplay = (flags & 1) != 0;
    // Checked before the resize, so a false count cannot ask for a huge allocation. A frame takes
    // at least 16 bytes, so with 160 bytes left a count of 11 is refused.
    if (frames > RunRecord::kMaxFrames || frames > r.Left() / kMinFrameBytes) {
        error = "the record claims more frames than it holds";
        return false;
    }
    out.input.resize(frames);
    for (FrameInput& f : out.input) {
        std::uint8_t paused = 0, keys = 0, touches = 0;
        if (!r.Get(f.dt) || !r.Get(f.x) || !r.Get(f.y) || !r.Get(f.buttons) || !r.Get(paused) ||
            !r.Get(keys)) {
            error = "the record's frames are incomplete";
            return false;
        }
        // A frame of another length than the program can step, or a position that is not a number,
        // cannot come from a recording.
        if (!(f.dt >= 0 && f.dt <= 1) || !std::isfinite(f.x) || !std::isfinite(f.y) ||
            keys > RunRecord::kMaxKeys) {
            error = "the record holds a frame out of range";
            return false;
        }
        f.paused = paused != 0;
        f.keys.resize(keys);
        for (std::uint16_t& k : f.keys) {
            if (!r.Get(k)) {
                error = "the record's frames are incomplete";
                return false;
            }
        }
        // The touch count lies behind the keys, so it can be read only once they are consumed.
        if (!r.Get(touches) || touches > RunRecord::kMaxTouches) {
            error = "the record holds a frame out of range";
            return false;
        }
        f.touches.resize(touches);
        for (TouchInput& t : f.touches) {
            if (!r.Get(t.fingerId) || !r.Get(t.x) || !r.Get(t.y) || !r.Get(t.phase)) {
                error = "the record's frames are incomplete";
                return false;
            }
        }
    }
    std::uint32_t sums = 0;
    // With 120 frames at most 120 / 60 + 1 = 3 checksums are accepted, and they must fill the rest
    // exactly, with no spare bytes behind them.
    if (!r.Get(sums) || sums > frames / RunRecord::kChecksumInterval + 1 ||
        r.Left() != sums * sizeof(std::uint64_t)) {
        error = "the record's checksums are incomplete";
        return false;
    }
    out.checksums.resize(sums);
    // These reads cannot fail, as the length was matched to the count just above.
    for (std::uint64_t& c : out.checksums) (void)r.Get(c);
    return true;
}

}  // namespace App
