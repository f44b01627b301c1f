// The score of the calm music: six sections over four chord plans, with melodies grown from a seed.
#include <algorithm>
#include <iterator>

#include "engine/audio/synth_music.h"

namespace engine::synth::music {
using namespace dsp;

namespace {
struct Chord {
    int bass;         // the bass player's root
    int pad[4];       // the pad's voicing, low to high, all above the bass's register
    int arpeggio[4];  // the harp's walk through the chord
    int tones[3];     // chord tones a melody may land on (pitch classes 0-11)
};
// Voiced from G3 up (the roots are left to the bass), so the pads do not thicken the low end.
const Chord kC = {48, {55, 60, 62, 67}, {60, 67, 64, 62}, {0, 4, 7}};
const Chord kAm = {45, {57, 60, 64, 67}, {57, 64, 60, 67}, {9, 0, 4}};
const Chord kF = {41, {53, 57, 60, 64}, {53, 60, 57, 64}, {5, 9, 0}};
const Chord kG6 = {43, {55, 59, 62, 64}, {55, 62, 59, 64}, {7, 2, 4}};
const Chord kEm = {40, {52, 55, 59, 62}, {52, 59, 55, 62}, {4, 7, 11}};
const Chord kDm = {38, {50, 57, 60, 65}, {50, 57, 53, 60}, {2, 5, 9}};

struct MelodyNote {
    float beat;
    int note;
    float velocity;
};
// The tune the music is known by, over C, Am, F, G6 two bars each. Only C major pentatonic
// notes (C D E G A): nothing can clash with the pads.
constexpr MelodyNote kTheme[] = {
    {0, 79, 0.9f},      {1.5f, 76, 0.7f}, {2, 74, 0.6f},     {3, 76, 0.75f},  {4, 72, 0.85f},
    {6, 67, 0.6f},      {7, 69, 0.65f},   {8, 72, 0.8f},     {9, 76, 0.7f},   {10, 81, 0.9f},
    {11.5f, 79, 0.65f}, {12, 76, 0.8f},   {14, 74, 0.6f},    {15, 72, 0.6f},  {16, 69, 0.75f},
    {17, 72, 0.65f},    {18, 81, 0.9f},   {19.5f, 79, 0.7f}, {20, 76, 0.8f},  {21, 74, 0.65f},
    {22, 72, 0.75f},    {24, 74, 0.75f},  {25, 79, 0.8f},    {26, 81, 0.85f}, {26.5f, 79, 0.6f},
    {27, 74, 0.65f},    {28, 76, 0.7f},   {29, 74, 0.6f},    {30, 67, 0.5f},  {31, 74, 0.55f},
};

// The pentatonic ladder a melody climbs, G4 to E6.
constexpr int kLadder[] = {67, 69, 72, 74, 76, 79, 81, 84, 86, 88};
constexpr int kRungs = (int)std::size(kLadder);

int RungOf(int midi) {
    int best = 0;
    for (int i = 0; i < kRungs; ++i)
        if (std::abs(kLadder[i] - midi) < std::abs(kLadder[best] - midi)) best = i;
    return best;
}
bool InChord(const Chord& c, int midi) {
    return std::find(std::begin(c.tones), std::end(c.tones), midi % 12) != std::end(c.tones);
}

enum class Harp { OffBeats, Flowing, Sparse };
enum class Bass { Bars, Syncopated, Slow };

struct Section {
    std::vector<const Chord*> bars;  // one chord per bar of four beats
    enum class Melody { Theme, Varied, Invented, None } melody;
    Harp harp;
    Bass bass;
    float pad;           // pad level
    bool echo = false;   // the marimba's soft echo an octave up
    bool bells = false;  // a counter-line of small bells
};

class Composer {
  public:
    explicit Composer(int variant) : mRng(Seed("music_calm", variant)) {}

    Score Compose() {
        auto twice = [](std::initializer_list<const Chord*> chords) {
            std::vector<const Chord*> bars;
            for (const Chord* c : chords) bars.insert(bars.end(), {c, c});
            return bars;
        };
        const std::vector<const Chord*> home = twice({&kC, &kAm, &kF, &kG6});
        // The theme; the theme again, varied, over flowing harp; a new tune over a new plan; an
        // interlude of harp and bells without the marimba; another new tune; the theme varied
        // once more, leaning back into the start.
        using enum Section::Melody;
        const Section sections[] = {
            {.bars = home,
             .melody = Theme,
             .harp = Harp::OffBeats,
             .bass = Bass::Bars,
             .pad = 0.12f,
             .echo = true},
            {.bars = home,
             .melody = Varied,
             .harp = Harp::Flowing,
             .bass = Bass::Bars,
             .pad = 0.11f,
             .echo = true},
            {.bars = {&kF, &kG6, &kEm, &kAm, &kF, &kG6, &kC, &kC},
             .melody = Invented,
             .harp = Harp::OffBeats,
             .bass = Bass::Syncopated,
             .pad = 0.11f,
             .echo = true},
            {.bars = twice({&kAm, &kF, &kC, &kG6}),
             .melody = None,
             .harp = Harp::Flowing,
             .bass = Bass::Slow,
             .pad = 0.1f,
             .bells = true},
            {.bars = {&kF, &kG6, &kEm, &kAm, &kDm, &kG6, &kC, &kG6},
             .melody = Invented,
             .harp = Harp::Sparse,
             .bass = Bass::Syncopated,
             .pad = 0.11f,
             .bells = true},
            {.bars = home,
             .melody = Varied,
             .harp = Harp::OffBeats,
             .bass = Bass::Bars,
             .pad = 0.12f,
             .echo = true},
        };
        double at = 0;
        for (const Section& s : sections) {
            AddSection(s, at);
            at += 4.0 * s.bars.size();
        }
        mScore.beats = at;
        std::stable_sort(mScore.notes.begin(), mScore.notes.end(),
                         [](const Note& a, const Note& b) { return a.beat < b.beat; });
        return std::move(mScore);
    }

  private:
    void Add(double beat, Part part, int midi, float velocity, float length = 0) {
        mScore.notes.push_back({std::max(0.0, beat), part, midi, std::clamp(velocity, 0.05f, 1.0f), length});
    }
    // Players are not machines: a few milliseconds early or late, a little softer or harder.
    double Nudge(float ms) { return mRng.Range(-ms, ms) / 1000.0 * mScore.bpm / 60; }
    float Touch(float v) { return v * mRng.Range(0.9f, 1.05f); }

    void AddSection(const Section& s, double at) {
        // Chords: the pad holds each run of equal bars as one long note.
        for (size_t b = 0; b < s.bars.size();) {
            size_t e = b;
            while (e < s.bars.size() && s.bars[e] == s.bars[b]) ++e;
            double start = at + 4.0 * b, beats = 4.0 * (e - b);
            for (int n : s.bars[b]->pad) Add(start, Part::Pad, n, s.pad / 0.12f, (float)beats - 0.6f);
            b = e;
        }
        for (size_t b = 0; b < s.bars.size(); ++b) {
            const Chord& c = *s.bars[b];
            double bar = at + 4.0 * b;
            AddBass(s.bass, c, bar, b);
            AddHarp(s.harp, c, bar, b);
        }
        std::vector<MelodyNote> tune;
        using enum Section::Melody;
        if (s.melody == Theme || s.melody == Varied) tune.assign(std::begin(kTheme), std::end(kTheme));
        if (s.melody == Varied) Vary(tune, s.bars);
        if (s.melody == Invented) tune = Invent(s.bars);
        for (const MelodyNote& m : tune) {
            double t = at + m.beat + Nudge(10);
            float v = Touch(m.velocity);
            Add(t, Part::Melody, m.note, v);
            if (s.echo) Add(t + 0.75, Part::Echo, m.note + 12, v);
        }
        if (s.bells) AddBells(s.bars, at);
    }

    void AddBass(Bass style, const Chord& c, double bar, size_t index) {
        switch (style) {
            case Bass::Bars:
                Add(bar, Part::Bass, c.bass, 1);
                break;
            case Bass::Syncopated:
                Add(bar, Part::Bass, c.bass, 1);
                Add(bar + 2.5 + Nudge(6), Part::Bass, c.bass + 7, 0.6f);  // the fifth, off the beat
                break;
            case Bass::Slow:
                if (index % 2 == 0) Add(bar, Part::Bass, c.bass, 0.9f);
                break;
        }
    }

    void AddHarp(Harp style, const Chord& c, double bar, size_t index) {
        switch (style) {
            case Harp::OffBeats:  // a quiet walk on the off-beats
                for (int b = 0; b < 4; ++b)
                    Add(bar + b + 0.5 + Nudge(8), Part::Harp, c.arpeggio[(index * 4 + b) % 4], Touch(1));
                break;
            case Harp::Flowing: {  // up and down in eighths, the top an octave higher
                const int walk[8] = {0, 1, 2, 3, 2, 1, 2, 3};
                for (int i = 0; i < 8; ++i) {
                    int n = c.arpeggio[walk[i]] + (walk[i] == 3 && i == 3 ? 12 : 0);
                    Add(bar + 0.5 * i + Nudge(8), Part::Harp, n, Touch(i % 2 ? 0.55f : 0.75f));
                }
                break;
            }
            case Harp::Sparse:
                Add(bar + 1.5 + Nudge(8), Part::Harp, c.arpeggio[1], Touch(0.9f));
                Add(bar + 3 + Nudge(8), Part::Harp, c.arpeggio[2] + 12, Touch(0.6f));
                break;
        }
    }

    // The theme with a third of its notes moved to a neighbouring rung (never the first of a
    // chord), and the last bar answered differently, so it is known and yet new.
    void Vary(std::vector<MelodyNote>& tune, const std::vector<const Chord*>& bars) {
        for (MelodyNote& m : tune) {
            bool strong = std::fmod(m.beat, 8.0f) == 0;
            if (strong || mRng.Unit() > 0.35f) continue;
            int rung = std::clamp(RungOf(m.note) + (mRng.Unit() < 0.5f ? -1 : 1), 0, kRungs - 1);
            m.note = kLadder[rung];
        }
        std::erase_if(tune, [](const MelodyNote& m) { return m.beat >= 28; });
        const Chord& last = *bars.back();
        int top = RungOf(79) + mRng.Below(2);
        tune.push_back({28, kLadder[top], 0.7f});
        tune.push_back({29.5f, kLadder[top - 1], 0.6f});
        for (int r = top - 1; r >= 0; --r)
            if (InChord(last, kLadder[r])) {
                tune.push_back({30, kLadder[r], 0.65f});
                break;
            }
    }

    // A new tune over `bars`: two-bar phrases, the second answering the first's rhythm, strong
    // beats landing on chord tones, steps rather than leaps, a long note to close.
    std::vector<MelodyNote> Invent(const std::vector<const Chord*>& bars) {
        static const std::vector<float> kRhythms[] = {
            {0, 1.5f, 2, 3}, {0, 2},          {0, 1, 2, 3}, {0, 0.5f, 1, 3},
            {0, 1.5f, 3},    {0.5f, 1, 2.5f}, {0, 2, 2.5f},
        };
        std::vector<MelodyNote> tune;
        int rung = RungOf(76) + mRng.Below(3) - 1;
        int rhythm[2] = {0, 0};
        for (size_t b = 0; b < bars.size(); ++b) {
            const Chord& c = *bars[b];
            bool last = b + 1 == bars.size();
            // Bars 1-2 set a rhythm, 3-4 repeat it, 5-6 set another, 7 repeats one, 8 closes.
            int pick = (int)(b % 2);
            if (b == 0 || b == 4) rhythm[0] = mRng.Below((int)std::size(kRhythms));
            if (b == 1 || b == 5) rhythm[1] = mRng.Below((int)std::size(kRhythms));
            const std::vector<float>& beats = last ? kRhythms[1] : kRhythms[rhythm[pick]];
            for (size_t i = 0; i < beats.size(); ++i) {
                float beat = beats[i];
                bool strong = beat == 0 || beat == 2;
                if (last && i == 1) break;             // the close: one long note
                int step = mRng.Below(5) - 2;          // -2 to 2 rungs
                if (rung > 7) step = -std::abs(step);  // come down from high
                if (rung < 2) step = std::abs(step);   // and up from low
                rung = std::clamp(rung + step, 0, kRungs - 1);
                if (strong || last) {  // the nearest chord tone
                    for (int d = 0; d < kRungs; ++d) {
                        if (rung - d >= 0 && InChord(c, kLadder[rung - d])) {
                            rung -= d;
                            break;
                        }
                        if (rung + d < kRungs && InChord(c, kLadder[rung + d])) {
                            rung += d;
                            break;
                        }
                    }
                }
                float v = beat == 0 ? 0.85f : (beat == 2 ? 0.72f : 0.6f);
                tune.push_back({(float)(4 * b) + beat, kLadder[rung], v * mRng.Range(0.92f, 1.05f)});
            }
        }
        return tune;
    }

    // Small bells high above, one on the first beat of every other bar, from the chord.
    void AddBells(const std::vector<const Chord*>& bars, double at) {
        for (size_t b = 0; b < bars.size(); b += 2) {
            const Chord& c = *bars[b];
            int n = c.arpeggio[mRng.Below(4)] + 24;
            Add(at + 4.0 * b + Nudge(8), Part::Bell, n, Touch(0.8f));
            if (mRng.Unit() < 0.5f)
                Add(at + 4.0 * b + 2 + Nudge(8), Part::Bell, c.arpeggio[1] + 24, Touch(0.55f));
        }
    }

    Rng mRng;
    Score mScore;
};
}  // namespace

Score CalmScore(int variant) {
    return Composer(variant).Compose();
}

}  // namespace engine::synth::music
