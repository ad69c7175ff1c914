/*
 * Passes interleaved float frames through a fixed circular buffer described by its oldest frame
 * and a count; the write place is derived as head plus size. Push and Pull change both under the
 * mutex, so neither side sees a half-finished copy.
 */
#include "host/audio/sample_ring_internal.h"

#include <algorithm>

namespace Host::detail {

// Both arguments are raised to at least 1, because a capacity of 0 would make the modulo
// operations divide by zero.
SampleRing::SampleRing(size_t capacityFrames, int channels)
    : data_(std::max<size_t>(capacityFrames, 1) * static_cast<size_t>(std::max(channels, 1))),
      channels_(static_cast<size_t>(std::max(channels, 1))),
      capacity_(std::max<size_t>(capacityFrames, 1)) {}

void SampleRing::Push(const float* frames, size_t count) {
    std::lock_guard lock(mutex_);
    // Of a push larger than the whole queue only the newest part can stay.
    if (count > capacity_) {
        dropped_ += count - capacity_;
        // With a capacity of 8 and a push of 10, the first 2 frames are skipped and the newest 8
        // go in.
        frames += (count - capacity_) * channels_;
        count = capacity_;
    }
    // With a capacity of 8, 6 frames queued and 5 pushed, overflow is 3: the head moves on by 3,
    // size_ falls to 3, and the new frames bring it to 8.
    const size_t overflow = size_ + count > capacity_ ? size_ + count - capacity_ : 0;
    head_ = (head_ + overflow) % capacity_;
    size_ -= overflow;
    dropped_ += overflow;
    for (size_t k = 0; k < count; ++k) {
        const size_t slot = (head_ + size_ + k) % capacity_;
        std::copy_n(frames + k * channels_, channels_,
                    data_.begin() + static_cast<std::ptrdiff_t>(slot * channels_));
    }
    size_ += count;
}

size_t SampleRing::Pull(float* frames, size_t count) {
    std::lock_guard lock(mutex_);
    const size_t take = std::min(count, size_);
    for (size_t k = 0; k < take; ++k) {
        const size_t slot = (head_ + k) % capacity_;
        std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(slot * channels_), channels_,
                    frames + k * channels_);
    }
    std::fill(frames + take * channels_, frames + count * channels_, 0.0f);
    head_ = (head_ + take) % capacity_;
    size_ -= take;
    return take;
}

size_t SampleRing::Queued() const {
    std::lock_guard lock(mutex_);
    return size_;
}

size_t SampleRing::Dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

}  // namespace Host::detail
