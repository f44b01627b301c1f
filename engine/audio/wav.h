// WAV files: decoding into clips (any format SDL reads) and writing 16-bit PCM.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Decodes a WAV image in memory to a float clip at the file's own rate; more than two channels
// are mixed down to stereo. nullptr and an error line naming `name` when it is not a WAV SDL reads.
std::shared_ptr<AudioClip> DecodeWav(const std::string& name, const void* data, size_t size);

// Writes mono or interleaved stereo floats as a 16-bit WAV file (listening to generated sounds,
// tools). False, with an error line, when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int frequency);

}  // namespace engine
