// A sound made while it plays, for sounds too long to hold in memory (minutes of music).
#pragma once

#include <cstddef>

namespace engine {

// Frames come out block after block from the start; a stream that loops simply goes on.
// Read() runs on the thread that plays the clip (the main thread), a block at a time, so it
// must be quick for its length: well under a millisecond per 50 ms of sound.
class AudioStream {
  public:
    virtual ~AudioStream() = default;
    // Writes the next `frames` frames of interleaved samples in [-1, 1] to `out`.
    virtual void Read(float* out, size_t frames) = 0;
};

}  // namespace engine
