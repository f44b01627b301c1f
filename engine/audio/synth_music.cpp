// The music player: a score's notes on the shared instruments, in stereo, in one room, block by block.
#include "engine/audio/synth_music.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/synth_instruments.h"

namespace engine::synth::music {
using namespace dsp;

namespace {
constexpr int kBlock = 2048;  // frames rendered at a time: 46 ms, about a millisecond of work
constexpr int kParts = (int)Part::Count;
// The pad's three voices each take a bus of their own, spread across the stereo field.
constexpr int kPadLeft = kParts, kPadRight = kParts + 1, kBuses = kParts + 2;

// Where each bus sits, -1 left to 1 right, and how much of it goes to the room.
struct Place {
    float pan, send;
};
constexpr Place kPlaces[kBuses] = {
    {-0.2f, 1},     // melody, just left of centre
    {0.5f, 1.2f},   // its echo answers from the right
    {0.35f, 1},     // harp
    {0, 0.5f},      // bass, centred and drier
    {0, 1},         // pad, middle voice
    {0.15f, 1.3f},  // bells
    {-0.7f, 1},     // pad, low-detuned voice
    {0.7f, 1},      // pad, high-detuned voice
};
constexpr float kWet = 0.35f;
// Puts the music at kMusicLufs (integrated over a whole pass; the music's tests hold it there).
constexpr float kGain = 0.447f;

float Midi(int note) {
    return dsp::Note((float)(note - 69));
}

// How long a part's note rings before it is silent (-80 dB), for finding the notes a block hears.
double RingSeconds(const Note& n, float secondsPerBeat) {
    switch (n.part) {
        case Part::Pad:
            return n.length * secondsPerBeat + 1.4 + 0.7 * 9.3;
        case Part::Bass:
            return 1.4 * 9.3;
        case Part::Bell:
            return 0.5 * 0.9 * 9.3;
        case Part::Harp:
            return 0.7 * 9.3;
        default: {  // the marimba: its lowest notes ring longest
            float k = std::pow(523.25f / Midi(n.midi), 0.4f);
            return 0.55 * k * 9.3 + 0.01;
        }
    }
}

// The bass pluck, its harmonics strong enough that a phone speaker, which gives back nothing
// of the fundamental, still lets the ear hear the note.
void AddBassNote(Samples& out, float start, float freq, float amp) {
    const float levels[] = {0.8f, 0.6f, 0.38f, 0.22f, 0.12f};
    const float decays[] = {1.4f, 0.8f, 0.5f, 0.35f, 0.25f};
    for (int h = 0; h < 5; ++h)
        AddTone(out, {.start = start,
                      .freq = freq * (h + 1),
                      .amp = amp * levels[h],
                      .attack = 0.005f,
                      .decay = decays[h]});
}
}  // namespace

Player::Player(Score score, uint64_t seed)
    : mScore(std::move(score)),
      mSeed(seed),
      mBlock(2 * kBlock),
      mBuses(kBuses, Samples(kBlock)),
      mRoomLeft(std::make_unique<Room>(1.0f, 0)),
      mRoomRight(std::make_unique<Room>(1.0f, 23)) {
    const double framesPerBeat = 60.0 / mScore.bpm * kSampleRate;
    mPeriod = (int64_t)std::llround(mScore.beats * framesPerBeat);
    for (const Note& n : mScore.notes) {
        int64_t start = (int64_t)std::llround(n.beat * framesPerBeat);
        int64_t ring = (int64_t)(RingSeconds(n, 60 / mScore.bpm) * kSampleRate);
        mEvents.push_back({start, start + ring, n});
        mLongest = std::max(mLongest, ring);
    }
    std::stable_sort(mEvents.begin(), mEvents.end(),
                     [](const Event& a, const Event& b) { return a.start < b.start; });
    mRead = kBlock;  // nothing rendered yet
    mBlockStart = -kBlock;
}

Player::~Player() = default;

void Player::Seek(int64_t frame) {
    mRoomLeft = std::make_unique<Room>(1.0f, 0);
    mRoomRight = std::make_unique<Room>(1.0f, 23);
    // The room forgets in about two seconds; four seconds of warming leave it as it would be.
    int64_t warm = std::min<int64_t>(frame, 4 * kSampleRate);
    mBlockStart = frame - warm - kBlock;
    mRead = kBlock;
    std::vector<float> scratch(2 * 1024);
    for (int64_t left = warm; left > 0;) {
        size_t n = (size_t)std::min<int64_t>(left, 1024);
        Read(scratch.data(), n);
        left -= (int64_t)n;
    }
}

void Player::Read(float* out, size_t frames) {
    while (frames > 0) {
        if (mRead == kBlock) RenderBlock();
        size_t n = std::min(frames, (size_t)(kBlock - mRead));
        std::copy_n(mBlock.data() + 2 * mRead, 2 * n, out);
        out += 2 * n;
        mRead += n;
        frames -= n;
    }
}

void Player::RenderBlock() {
    mBlockStart += kBlock;
    mRead = 0;
    for (Samples& b : mBuses) std::fill(b.begin(), b.end(), 0.0f);
    const int64_t end = mBlockStart + kBlock;
    // Notes of this pass, of the one before still ringing, and of the next when the block
    // spans the turn. The piece starts from silence: there is no pass before the first.
    int64_t pass = mBlockStart / mPeriod;
    for (int64_t p = std::max<int64_t>(0, pass - 1); p <= pass + 1; ++p) {
        int64_t offset = p * mPeriod;
        auto first = std::lower_bound(mEvents.begin(), mEvents.end(), mBlockStart - offset - mLongest,
                                      [](const Event& e, int64_t f) { return e.start < f; });
        for (auto it = first; it != mEvents.end() && it->start + offset < end; ++it)
            if (it->end + offset > mBlockStart) AddEvent(*it, offset, mBuses);
    }
    // Place the buses, then the room; a soft ceiling keeps any chance pile-up off full scale.
    float gainLeft[kBuses], gainRight[kBuses];
    for (int b = 0; b < kBuses; ++b) {
        float angle = (kPlaces[b].pan + 1) * std::numbers::pi_v<float> / 4;  // constant power
        gainLeft[b] = std::cos(angle);
        gainRight[b] = std::sin(angle);
    }
    for (int i = 0; i < kBlock; ++i) {
        float left = 0, right = 0, send = 0;
        for (int b = 0; b < kBuses; ++b) {
            float x = mBuses[b][i];
            left += x * gainLeft[b];
            right += x * gainRight[b];
            send += x * kPlaces[b].send;
        }
        send *= 0.5f;
        left = kGain * (left + kWet * mRoomLeft->Process(send));
        right = kGain * (right + kWet * mRoomRight->Process(send));
        auto ceiling = [](float x) {
            float a = std::abs(x);
            if (a <= 0.7f) return x;
            return std::copysign(0.7f + 0.18f * std::tanh((a - 0.7f) / 0.18f), x);
        };
        mBlock[2 * i] = ceiling(left);
        mBlock[2 * i + 1] = ceiling(right);
    }
}

void Player::AddEvent(const Event& e, int64_t offset, std::vector<Samples>& buses) {
    const Note& n = e.note;
    const float start = (float)(e.start + offset - mBlockStart) / kRate;
    const float f = Midi(n.midi);
    const float v = n.velocity;
    // Each note draws its own noise: the same note sounds the same in every block and pass.
    Rng rng(mSeed ^ ((uint64_t)(e.start + 1) * 0x9e3779b97f4a7c15ull) ^ (uint64_t)n.midi);
    Samples& bus = buses[(int)n.part];
    switch (n.part) {
        case Part::Melody:
            AddMarimba(bus, rng, start, f, 0.5f * v);
            break;
        case Part::Echo:
            AddMarimba(bus, rng, start, f, 0.1f * v);
            break;
        case Part::Harp:
            AddPluck(bus, start, f, 0.1f * v, 0.7f);
            break;
        case Part::Bass:
            AddBassNote(bus, start, f, 0.22f * v);
            break;
        case Part::Bell:
            AddBell(bus, rng, start, f, 0.07f * v, 0.5f);
            break;
        case Part::Pad: {
            static const Wave wave{1, 0.3f, 0.12f, 0.05f};
            const float detune[] = {-7, 0, 7};
            const int bus3[] = {kPadLeft, (int)Part::Pad, kPadRight};
            for (int voice = 0; voice < 3; ++voice)
                AddTone(buses[bus3[voice]], {.start = start,
                                             .freq = f * Cents(detune[voice]),
                                             .amp = 0.12f * v / 3,
                                             .attack = 1.4f,
                                             .decay = 40,
                                             .hold = n.length * 60 / mScore.bpm,
                                             .release = 0.7f,
                                             .phase = voice / 3.0f,
                                             .wave = &wave});
            break;
        }
        case Part::Count:
            break;
    }
}

std::unique_ptr<AudioStream> OpenCalm(int variant) {
    return std::make_unique<Player>(CalmScore(variant), Seed("music_calm_players", variant));
}

int64_t CalmPeriod(int variant) {
    return Player(CalmScore(variant)).period();
}

}  // namespace engine::synth::music
