// The calm background music: a seeded arrangement of a few minutes, rendered in stereo block by block.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/synth_dsp.h"

namespace engine::synth::music {

// The players of the band, each at its own place between the speakers.
enum class Part : uint8_t { Melody, Echo, Harp, Bass, Pad, Bell, Count };

struct Note {
    double beat;  // from the start of the piece, timing nuance included
    Part part;
    int midi;
    float velocity;  // 0 to 1
    float length;    // beats a pad is held; the struck and plucked parts ring out by themselves
};

// One pass of a piece: its notes sorted by beat. It repeats after `beats`.
struct Score {
    float bpm = 60;
    double beats = 0;
    std::vector<Note> notes;
};

// The calm music of the app: C major at 60 beats a minute, six sections of eight bars (just
// over three minutes before it repeats). Take `variant` seeds the melodies it invents and the
// players' timing; the same variant always gives the same score.
Score CalmScore(int variant);

// Plays a score as stereo, forever: after one pass the next begins, with what rings over the
// end sounding on over its start. The same score gives the same samples however it is read.
class Player final : public AudioStream {
  public:
    explicit Player(Score score, uint64_t seed = 1);
    ~Player() override;
    void Read(float* out, size_t frames) override;
    // Moves to `frame` from the very start, as if played all the way there (the room's echoes
    // included): tests and tools listen to a stretch without rendering what comes before it.
    void Seek(int64_t frame);
    int64_t period() const { return mPeriod; }  // frames in one pass

  private:
    struct Event {
        int64_t start, end;  // frames within one pass; end: rung out to silence
        Note note;
    };
    void RenderBlock();
    void AddEvent(const Event& e, int64_t at, std::vector<Samples>& buses);

    Score mScore;
    uint64_t mSeed;
    std::vector<Event> mEvents;  // sorted by start
    int64_t mPeriod, mLongest = 0;
    int64_t mBlockStart = 0;    // frame of the block in mBlock
    size_t mRead = 0;           // frames of mBlock already handed out
    std::vector<float> mBlock;  // interleaved stereo
    std::vector<Samples> mBuses;
    std::unique_ptr<dsp::Room> mRoomLeft, mRoomRight;
};

// The stream the "music_calm" recipe plays.
std::unique_ptr<AudioStream> OpenCalm(int variant);
// Frames in one pass of it.
int64_t CalmPeriod(int variant);

}  // namespace engine::synth::music
