// WAV decoding through SDL (every PCM, float and ADPCM flavour it knows) and a plain 16-bit writer.
#include "engine/audio/wav.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {

// Turns a WAV image in memory into a clip of interleaved native-endian floats, and turns float
// samples back into 16-bit PCM. Decoding runs in stages: SDL parses the image into a buffer of its
// own, the data is copied to a work buffer and converted there in place, and the whole frames go
// into the clip. A stage that fails logs one line and returns nullptr. Writing builds the entire
// file image in a byte vector first, then writes it in one call.
std::shared_ptr<AudioClip> DecodeWav(const std::string& name, const void* data, size_t size) {
    if (!data || size == 0 || size > (size_t)INT32_MAX) {
        Log::Error(Str("Audio: cannot read WAV ", name, ": empty or too large"));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, (int)size);
    SDL_AudioSpec audioSpec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The 1 hands rw over to SDL, which closes it even when loading fails.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &audioSpec, &buf, &len)) {
        Log::Error(Str("Audio: cannot read WAV ", name, ": ", SDL_GetError()));
        return nullptr;
    }
    int outChannels = std::min<int>(audioSpec.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, audioSpec.format, audioSpec.channels, audioSpec.freq, AUDIO_F32SYS,
                          outChannels, audioSpec.freq) < 0) {
        Log::Error(Str("Audio: cannot convert WAV ", name, ": ", SDL_GetError()));
        SDL_FreeWAV(buf);
        return nullptr;
    }
    // The conversion grows the data in place, 8-bit samples becoming 4-byte floats for instance,
    // so the buffer needs room for the largest stage.
    std::vector<Uint8> work((size_t)len * std::max(cvt.len_mult, 1));
    if (len) std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = (int)len;
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error(Str("Audio: cannot convert WAV ", name, ": ", SDL_GetError()));
        return nullptr;
    }
    size_t bytes = cvt.needed ? (size_t)cvt.len_cvt : (size_t)len;
    size_t count = bytes / sizeof(float);
    // Drops a partial last frame: 7 floats of stereo become 6.
    count -= count % outChannels;
    std::vector<float> samples(count);
    std::memcpy(samples.data(), work.data(), count * sizeof(float));
    return AudioClip::Create(name, std::move(samples), outChannels, audioSpec.freq);
}

namespace {
// Low byte first on any host: 0x1234 is stored as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}
}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int frequency) {
    uint32_t dataBytes = (uint32_t)(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, (uint16_t)channels);
    Put32(out, (uint32_t)frequency);
    Put32(out, (uint32_t)(frequency * channels * 2));
    Put16(out, (uint16_t)(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // std::clamp would let NaN through to lrint, so non-finite samples become silence.
        float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        Put16(out, (uint16_t)(int16_t)std::lrint(c * 32767.0f));
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Buffered bytes may reach the disk only at fclose, so its failure counts too.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) Log::Error(Str("Audio: cannot write ", path));
    return ok;
}

}  // namespace engine
