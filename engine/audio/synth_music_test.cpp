// The calm music: three minutes before it repeats, seamless, stereo, at its level, deterministic.
#include "engine/audio/synth_music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/audio/loudness.h"
#include "engine/audio/sound_measures.h"
#include "engine/audio/synth.h"

using namespace engine::synth;

namespace {

constexpr int kRate = kSampleRate;

// `seconds` of the music from `from`, interleaved stereo.
std::vector<float> Excerpt(int64_t from, float seconds, int variant = 0) {
    music::Player player(music::CalmScore(variant), 5);
    player.Seek(from);
    std::vector<float> out((size_t)(seconds * kRate) * 2);
    player.Read(out.data(), out.size() / 2);
    return out;
}
double MaxDifference(const std::vector<float>& a, const std::vector<float>& b) {
    double d = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) d = std::max(d, (double)std::abs(a[i] - b[i]));
    return d;
}
double Rms(const std::vector<float>& s, size_t from, size_t count) {
    double e = 0;
    for (size_t i = from; i < from + count; ++i) e += (double)s[i] * s[i];
    return std::sqrt(e / (double)count);
}

TEST(MusicTest, TheScoreRunsOverThreeMinutesBeforeItRepeats) {
    music::Score score = music::CalmScore(0);
    ASSERT_FALSE(score.notes.empty());
    EXPECT_GE(score.beats * 60 / score.bpm, 180);
    EXPECT_TRUE(std::is_sorted(score.notes.begin(), score.notes.end(),
                               [](auto& a, auto& b) { return a.beat < b.beat; }));
    // On a grid of eighth beats (the players' timing aside), no shift shorter than the piece
    // lines the score up with itself: no section is a copy of another.
    const int grid = (int)std::lround(score.beats * 2);
    std::set<std::tuple<int, int, int>> heard;
    for (auto& n : score.notes)
        if (n.part != music::Part::Pad)
            heard.insert({(int)std::lround(n.beat * 2) % grid, (int)n.part, n.midi});
    for (int lag = 1; lag < grid; ++lag) {
        size_t same = 0;
        for (auto [at, part, midi] : heard) same += heard.count({(at + lag) % grid, part, midi});
        EXPECT_LT(same, heard.size() * 7 / 10) << "the music repeats after " << lag / 2.0 << " beats";
    }
    // Every note belongs to C major, like the rest of the app's sounds.
    for (auto& n : score.notes) EXPECT_NE(std::set<int>({1, 3, 6, 8, 10}).count(n.midi % 12), 1u) << n.midi;
    // The same take, the same score; another take, other melodies.
    music::Score again = music::CalmScore(0), other = music::CalmScore(1);
    ASSERT_EQ(again.notes.size(), score.notes.size());
    for (size_t i = 0; i < score.notes.size(); ++i) EXPECT_EQ(again.notes[i].beat, score.notes[i].beat);
    bool differs = other.notes.size() != score.notes.size();
    for (size_t i = 0; !differs && i < score.notes.size(); ++i)
        differs = other.notes[i].midi != score.notes[i].midi;
    EXPECT_TRUE(differs);
}

TEST(MusicTest, ThePlayerRepeatsThePieceSeamlesslyWhateverTheBlockSizes) {
    music::Player player(music::CalmScore(0));
    const int64_t period = player.period();
    // Read in odd pieces, the same samples come out as in one go.
    std::vector<float> whole(2 * 3 * kRate), pieces(whole.size());
    player.Read(whole.data(), 3 * kRate);
    music::Player again(music::CalmScore(0));
    for (size_t at = 0; at < pieces.size() / 2;) {
        size_t n = std::min<size_t>(pieces.size() / 2 - at, 1 + (at * 7919) % 3001);
        again.Read(pieces.data() + 2 * at, n);
        at += n;
    }
    EXPECT_EQ(whole, pieces);
    // A second pass is the first pass again (once the opening's silence is out of the room)...
    EXPECT_LT(MaxDifference(Excerpt(period + 20 * kRate, 1), Excerpt(2 * period + 20 * kRate, 1)), 1e-4);
    // ... and one section on, over the same chords, the tune and the harp have moved on.
    auto here = Excerpt(20 * kRate, 1), later = Excerpt(52 * kRate, 1);
    std::vector<float> diff(here.size());
    for (size_t i = 0; i < here.size(); ++i) diff[i] = here[i] - later[i];
    EXPECT_GT(Rms(diff, 0, diff.size()), 0.3 * Rms(here, 0, here.size()));
    // At the turn, what rings over the end sounds on over the start: the second pass opens as
    // the first did plus the last chord dying away, not cut off.
    auto turn = Excerpt(period - kRate, 2), opening = Excerpt(0, 1);
    const size_t seam = 2 * (size_t)kRate, window = 2 * 882;
    std::vector<float> tail(opening.size());
    for (size_t i = 0; i < tail.size(); ++i) tail[i] = turn[seam + i] - opening[i];
    EXPECT_GT(Rms(tail, 0, window), 0.5 * Rms(turn, seam - window, window));
    double stepAround = 0;  // and no click: the seam is no sharper than the music around it
    for (size_t i = seam - 882; i < seam + 882; i += 2)
        if (i != seam) stepAround = std::max(stepAround, (double)std::abs(turn[i] - turn[i - 2]));
    EXPECT_LE(std::abs(turn[seam] - turn[seam - 2]), stepAround);
}

TEST(MusicTest, MelodyNotesLandAtTheirWrittenVelocity) {
    // The melody alone through the player, over the theme, its variation and an invented tune:
    // each note's strike, over what was still ringing from the one before, sits where its
    // velocity puts it.
    music::Score score = music::CalmScore(0);
    std::erase_if(score.notes,
                  [](const music::Note& n) { return n.part != music::Part::Melody || n.beat > 96; });
    music::Player player(score);
    std::vector<float> s(2 * 100 * (size_t)kRate);
    player.Read(s.data(), s.size() / 2);
    const double framesPerBeat = 60.0 / score.bpm * kRate;
    std::vector<double> levels;
    for (const music::Note& n : score.notes) {
        size_t at = 2 * (size_t)std::llround(n.beat * framesPerBeat);
        double before = Rms(s, at - 2 * 441, 2 * 441), onset = 0;
        for (size_t w = at; w < at + 2 * 1764; w += 2 * 110) onset = std::max(onset, Rms(s, w, 2 * 441));
        levels.push_back(
            measure::Db(std::sqrt(std::max(onset * onset - before * before, 1e-12)) / n.velocity));
    }
    ASSERT_GT(levels.size(), 60u);
    std::sort(levels.begin(), levels.end());
    double median = levels[levels.size() / 2];
    EXPECT_LE(levels.back() - median, 3);
    EXPECT_LE(median - levels.front(), 3);
}

TEST(MusicTest, ItIsStereoAtItsLevelAndLeavesRoomForTheBass) {
    // The theme, the busiest stretch of the piece.
    auto s = Excerpt(0, 32);
    const size_t frames = s.size() / 2;
    float peak = 0;
    double lr = 0, ll = 0, rr = 0;
    for (size_t i = 0; i < frames; ++i) {
        float l = s[2 * i], r = s[2 * i + 1];
        peak = std::max({peak, std::abs(l), std::abs(r)});
        lr += l * r, ll += l * l, rr += r * r;
    }
    EXPECT_LT(peak, kMaxPeak) << "at full scale";
    EXPECT_GT(std::min(ll, rr), 0.5 * std::max(ll, rr)) << "lopsided";
    EXPECT_LT(lr / std::sqrt(ll * rr), 0.95) << "mono in two channels";
    EXPECT_NEAR(dsp::IntegratedLoudness(s.data(), frames, 2, kRate), dsp::kMusicLufs, 2);
    // A phone speaker plays nothing under 200 Hz: most of the music must live above it.
    measure::Samples mono(frames);
    for (size_t i = 0; i < frames; ++i) mono[i] = 0.5f * (s[2 * i] + s[2 * i + 1]);
    auto octaves = measure::BandLevels(mono, kRate, 1);  // from 63 Hz: 63, 125, 250...
    double low = std::pow(10, octaves[0] / 10) + std::pow(10, octaves[1] / 10);
    EXPECT_LT(low, 0.3) << "of the music's power below 250 Hz";
}

TEST(MusicTest, InterfaceSoundsStandClearOfTheMusic) {
    // The shell plays the music at volume 0.55. In the octave where each interface sound is
    // strongest, it must rise well above the music's loudest three seconds in that octave; the
    // button tap, short and heard most, by 10 dB.
    auto music = Excerpt(0, 32);
    const size_t frames = music.size() / 2;
    auto octave = [](measure::Samples s, double low) {
        dsp::Biquad a = dsp::Biquad::HighPass((float)low), b = dsp::Biquad::HighPass((float)low);
        dsp::Biquad c = dsp::Biquad::LowPass((float)low * 2), d = dsp::Biquad::LowPass((float)low * 2);
        for (float& x : s) x = d.Process(c.Process(b.Process(a.Process(x))));
        return s;
    };
    for (const char* name : {"tap", "coin", "win", "soft_error"})
        for (int v = 0; v < 3; ++v) {
            auto s = Render(name + std::string("#") + std::to_string(v));
            ASSERT_TRUE(s);
            auto octaves = measure::BandLevels(*s, kRate, 1);
            double low =
                63 * std::pow(2.0, std::max_element(octaves.begin(), octaves.end()) - octaves.begin());
            measure::Samples left(frames), right(frames);
            for (size_t i = 0; i < frames; ++i)
                left[i] = 0.55f * music[2 * i], right[i] = 0.55f * music[2 * i + 1];
            left = octave(left, low), right = octave(right, low);
            std::vector<float> both(2 * frames);
            for (size_t i = 0; i < frames; ++i) both[2 * i] = left[i], both[2 * i + 1] = right[i];
            // A mono sound reaches the two speakers with the power of one channel, as BS.1770 counts.
            double musicLevel = dsp::MaxLoudness(both.data(), frames, 2, kRate, 3);
            EXPECT_GE(dsp::MaxLoudness(octave(*s, low), kRate) - musicLevel,
                      name == std::string("tap") ? 10 : 6)
                << name << "#" << v << " from " << low << " Hz";
        }
}

}  // namespace
