#pragma once
// Internal: the short queue of mixed frames between the main thread (which mixes) and the audio
// device's thread (which plays). Both sides lock one mutex for as long as a copy takes.
//
// The queue never blocks and never grows: frames pushed into a full queue push the oldest out (the
// device fell behind, so old sound is the least useful), and a pull from a short queue is padded with
// silence (the frame loop stalled).

#include <cstddef>
#include <mutex>
#include <vector>

namespace Host::detail {

class SampleRing {
public:
    // Room for `capacityFrames` frames of `channels` floats.
    SampleRing(size_t capacityFrames, int channels);

    void Push(const float* frames, size_t count);
    // Fills `count` frames; answers how many came from the queue (the rest is silence).
    size_t Pull(float* frames, size_t count);
    [[nodiscard]] size_t Queued() const;
    [[nodiscard]] size_t Dropped() const;

private:
    mutable std::mutex mutex_;
    std::vector<float> data_;
    size_t channels_;
    size_t capacity_;  // frames
    size_t head_ = 0;  // oldest frame
    size_t size_ = 0;  // frames queued
    size_t dropped_ = 0;
};

}  // namespace Host::detail
