// Generated sounds: clean, repeatable, takes that differ, one loudness per family, notes in tune.
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/loudness.h"
#include "engine/audio/sound_measures.h"
#include "engine/audio/synth_instruments.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"

using namespace engine;
using namespace engine::synth::measure;

namespace {

constexpr int kRate = synth::kSampleRate;
const std::set<std::string> kLoops = {"spin", "rubber_stretch"};

double Loudness(const synth::Samples& s) {
    return synth::dsp::MaxLoudness(s, kRate);
}
synth::Samples Take(const std::string& name, int variant) {
    auto s = synth::Render(name + "#" + std::to_string(variant));
    return s ? *s : synth::Samples{};
}
double Cents(double freq, double reference) {
    return 1200 * std::log2(freq / reference);
}
// How much the loop point stands out from the wave around it: the step and the bend (change
// of slope) across the seam, over the largest of each within 10 ms on either side. Above 1
// the join is sharper than anything near it: a click.
double SeamJump(const synth::Samples& x) {
    const size_t n = x.size(), w = 441;
    auto at = [&](long i) { return x[(size_t)((i % (long)n + (long)n) % (long)n)]; };
    auto step = [&](long i) { return std::abs(at(i) - at(i - 1)); };
    auto bend = [&](long i) { return std::abs(at(i) - 2 * at(i - 1) + at(i - 2)); };
    double stepAround = 0, bendAround = 0;
    for (long i = 2; i < (long)w; ++i) {
        stepAround = std::max({stepAround, (double)step(i), (double)step(-i + 1)});
        bendAround = std::max({bendAround, (double)bend(i), (double)bend(-i + 1)});
    }
    double seamBend = std::max(bend(0), bend(1));
    return std::max(step(0) / stepAround, seamBend / bendAround);
}

class LogCapture {
  public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(nullptr); }
    std::vector<std::string> errors;
};

std::vector<std::string> RenderedNames() {
    std::vector<std::string> out;
    for (auto& name : synth::Names())
        if (!synth::Streamed(name)) out.push_back(name);
    return out;
}

class EveryRecipe : public ::testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Synth, EveryRecipe, ::testing::ValuesIn(RenderedNames()),
                         [](const auto& info) { return info.param; });

TEST_P(EveryRecipe, IsCleanRepeatableAndDiesAway) {
    const std::string& name = GetParam();
    LogCapture log;
    auto s = synth::Render(name);
    ASSERT_TRUE(s);
    // Listening aid: ZORVI_SYNTH_DUMP_DIR=/tmp/synth writes every sound as a WAV.
    if (const char* dir = std::getenv("ZORVI_SYNTH_DUMP_DIR"))
        WriteWav(std::string(dir) + "/" + name + ".wav", *s, 1, kRate);

    float peak = 0;
    double sum = 0;
    for (float x : *s) {
        ASSERT_TRUE(std::isfinite(x));
        peak = std::max(peak, std::abs(x));
        sum += x;
    }
    EXPECT_LE(peak, synth::kMaxPeak) << "at full scale";
    EXPECT_LT(std::abs(sum / s->size()), 0.003) << "DC offset";
    if (!kLoops.count(name)) {
        // Starting and ending at rest: no click when the sound begins or is cut off at its end;
        // and dying away within its buffer rather than being faded out while still ringing.
        EXPECT_LT(std::abs(s->front()), 1e-3f);
        EXPECT_LT(std::abs(s->back()), 1e-3f);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
    EXPECT_EQ(synth::Render(name), s) << "same name, same samples";
    EXPECT_EQ(synth::Render(name + "#0"), s);
}

TEST_P(EveryRecipe, TakesSoundDifferentFromEachOther) {
    // Games pick a take at random: any two of the first six must differ audibly, in pitch,
    // colour, length or timing, not merely in their noise. (Loudness is taken out: a take that
    // is only louder counts as the same.)
    const std::string& name = GetParam();
    std::vector<Portrait> takes;
    for (int v = 0; v < 6; ++v) takes.push_back(PortraitOf(Take(name, v), kRate));
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_GE(TakeDistance(takes[a], takes[b]), 1.5) << name << " #" << a << " and #" << b;
}

TEST(SynthTest, EachFamilyPlaysAtOneLoudness) {
    // The loudest 400 ms, K-weighted: a click and a firework hit as hard as each other, a tap as
    // a win jingle. Games then scale hits by their speed from this one level.
    const std::map<std::string, std::vector<std::string>> families = {
        {"interface", {"tap", "coin", "win", "soft_error"}},
        {"impacts",
         {"pop", "pop_small", "pop_big", "bubble_pop", "clink", "knock", "click", "clack", "thud", "firework",
          "water_drop", "water_splash", "spin"}},
    };
    for (auto& [family, names] : families) {
        double lo = 1e9, hi = -1e9;
        std::string quietest, loudest;
        for (const std::string& name : names)
            for (int v = 0; v < 4; ++v) {
                double l = Loudness(Take(name, v));
                if (l < lo) lo = l, quietest = name + "#" + std::to_string(v);
                if (l > hi) hi = l, loudest = name + "#" + std::to_string(v);
            }
        EXPECT_LE(hi - lo, 2.0) << family << ": " << quietest << " at " << lo << " LUFS, " << loudest
                                << " at " << hi;
    }
}

TEST(SynthTest, ChimesAndXylophoneBarsAreEvenAndInTune) {
    struct Instrument {
        const char* prefix;
        int midi[8];
    };
    // Chime tubes: a major pentatonic from G4, longest first. Xylophone bars: C major from C5.
    const Instrument instruments[] = {{"chime_", {67, 69, 72, 74, 76, 79, 81, 84}},
                                      {"xylo_", {72, 74, 76, 77, 79, 81, 83, 84}}};
    for (const Instrument& in : instruments)
        for (int v : {0, 1, 2, 5}) {
            // One take struck alike on every tube: even from note to note.
            double lo = 1e9, hi = -1e9;
            for (int i = 0; i < 8; ++i) {
                std::string name = in.prefix + std::to_string(i);
                auto s = Take(name, v);
                double l = Loudness(s);
                lo = std::min(lo, l), hi = std::max(hi, l);
                // The note itself rules from the strike on: no overtone louder than it.
                double f = 440 * std::pow(2.0, (in.midi[i] - 69) / 12.0);
                double fundamental = PowerAt(s, kRate, f, 0, 0.05f);
                for (double ratio : {2.0, 2.76, 3.0, 3.93, 5.4, 6.2})
                    EXPECT_GT(fundamental, PowerAt(s, kRate, f * ratio, 0, 0.05f))
                        << name << "#" << v << " x" << ratio;
                double heard = PeakFrequency(s, kRate, f, 60, 0.05f, 0.3f);
                EXPECT_LE(std::abs(Cents(heard, f)), 10) << name << "#" << v << " sounds at " << heard;
            }
            EXPECT_LE(hi - lo, 2.0) << in.prefix << "#" << v;
        }
}

TEST(SynthTest, StruckNotesLandAtTheirVelocityAndDoNotSwell) {
    // Every struck instrument, across its range: the level at the strike follows the velocity
    // asked for (within 3 dB), whatever the seed; nothing later is louder than the strike.
    using Strike = void (*)(synth::Samples&, synth::dsp::Rng&, float freq, float amp);
    struct Instrument {
        const char* name;
        Strike strike;
        float lowest, highest;
    };
    const Instrument instruments[] = {
        {"marimba", [](auto& s, auto& r, float f, float a) { synth::dsp::AddMarimba(s, r, 0.02f, f, a); },
         110, 1800},
        {"xylophone", [](auto& s, auto& r, float f, float a) { synth::dsp::AddXylophone(s, r, 0.02f, f, a); },
         500, 2100},
        {"bell", [](auto& s, auto& r, float f, float a) { synth::dsp::AddBell(s, r, 0.02f, f, a, 0.6f); },
         700, 2100},
        {"bamboo", [](auto& s, auto& r, float f, float a) { synth::dsp::AddBambooTube(s, r, 0.02f, f, a); },
         390, 1050},
    };
    auto windowRms = [](const synth::Samples& s, float from) { return Rms(s, kRate, from, 0.01f); };
    for (const Instrument& in : instruments) {
        std::vector<double> levels;
        for (int seed = 1; seed <= 6; ++seed)
            for (float f = in.lowest; f <= in.highest; f *= 1.19f)
                for (float velocity : {0.15f, 0.5f, 1.0f}) {
                    synth::dsp::Rng rng(seed * 7919 + (int)f);
                    synth::Samples s(kRate, 0.0f);
                    in.strike(s, rng, f, velocity);
                    double onset = 0, later = 0;
                    for (float t = 0.02f; t < 0.06f; t += 0.005f) onset = std::max(onset, windowRms(s, t));
                    for (float t = 0.08f; t < 0.9f; t += 0.01f) later = std::max(later, windowRms(s, t));
                    EXPECT_LE(later, onset) << in.name << " at " << f << " Hz swells after the strike";
                    levels.push_back(Db(onset / velocity));
                }
        std::sort(levels.begin(), levels.end());
        double median = levels[levels.size() / 2];
        EXPECT_LE(levels.back() - median, 3) << in.name;
        EXPECT_LE(median - levels.front(), 3) << in.name;
    }
}

TEST(SynthTest, HitsCarryOnASmallSpeaker) {
    // A phone or TV-box speaker gives back nothing below about 300 Hz: a hit whose body lives
    // down there must keep enough above it (overtones, a click) to be heard at all.
    for (const char* name : {"thud", "firework", "bubble_pop", "pop_big", "knock", "pop"})
        for (int v = 0; v < 3; ++v)
            EXPECT_LE(SmallSpeakerLoss(Take(name, v), kRate), 6.0) << name << "#" << v;
}

TEST(SynthTest, TheSpinnerWhirrsWithoutToneOrRepeat) {
    auto s = Take("spin", 0);
    ASSERT_GE(s.size(), 4u * kRate);
    EXPECT_LE(SeamJump(s), 1.0) << "a click where the loop joins";
    // No test tone: no narrow peak stands out of the spectrum around it.
    auto bands = BandLevels(s, kRate, 48);
    for (size_t i = 6; i + 6 < bands.size(); ++i) {
        std::vector<double> around(bands.begin() + i - 6, bands.begin() + i + 7);
        std::nth_element(around.begin(), around.begin() + 6, around.end());
        EXPECT_LT(bands[i] - around[6], 10) << "a tone near " << 63 * std::pow(2.0, i / 48.0) << " Hz";
    }
    // No second repeating inside the loop: one second of it is unlike every other.
    auto second = [&](int k) { return synth::Samples(s.begin() + k * kRate, s.begin() + (k + 1) * kRate); };
    auto first = second(0);
    for (int k = 1; k < (int)(s.size() / kRate); ++k) {
        auto other = second(k);
        double ab = 0, aa = 0, bb = 0;
        for (int i = 0; i < kRate; ++i)
            ab += first[i] * other[i], aa += first[i] * first[i], bb += other[i] * other[i];
        EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 0.3) << "second " << k << " repeats the first";
    }
}

class SynthRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override { Log::SetSink(nullptr); }
    std::vector<std::string> errors;
};

TEST_F(SynthRegistryTest, GamesAddRecipesThatReceiveTheVariant) {
    // Recipes stay registered for the whole run: a fresh name and shared state keep the case
    // repeatable (--gtest_repeat) and nothing dangling in the table.
    static int run = 0;
    const std::string name = "test_creak_" + std::to_string(run++);
    auto asked = std::make_shared<std::vector<int>>();
    ASSERT_TRUE(synth::Register(name, [asked](int variant) {
        asked->push_back(variant);
        return synth::Samples(100, 0.1f * (variant + 1));
    }));
    EXPECT_TRUE(synth::Has(name));
    auto names = synth::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    auto clip = synth::MakeClip(name + "#4");
    ASSERT_TRUE(clip);
    EXPECT_EQ(*asked, std::vector<int>{4});
    EXPECT_FLOAT_EQ(clip->samples()[0], 0.5f);
    EXPECT_EQ(clip->name(), "Audio/Synth/" + name + "#4");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SynthRegistryTest, ANameIsTakenOnceAndMustBePlain) {
    auto tap = synth::Render("tap");
    EXPECT_FALSE(synth::Register("tap", [](int) { return synth::Samples(10, 0.0f); }));
    EXPECT_EQ(synth::Render("tap"), tap);
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();
    EXPECT_FALSE(synth::Register("music_calm", [](int) { return synth::Samples(10, 0.0f); }));
    EXPECT_EQ(errors.size(), 1u);
    for (const char* bad : {"", "a#b", "Audio/Synth/x", "two words"}) {
        errors.clear();
        EXPECT_FALSE(synth::Register(bad, [](int) { return synth::Samples(10, 0.0f); })) << bad;
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
    EXPECT_FALSE(synth::Register("test_none", nullptr));
}

TEST_F(SynthRegistryTest, TheMusicIsAStreamedClip) {
    // Minutes of stereo: a clip that is made as it plays, not samples rendered up front.
    EXPECT_TRUE(synth::Has("music_calm"));
    EXPECT_TRUE(synth::Streamed("music_calm"));
    EXPECT_FALSE(synth::Streamed("tap"));
    auto clip = synth::MakeClip("music_calm");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->streamed());
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_GE(clip->length(), 180.0f);
    EXPECT_TRUE(clip->samples().empty());
    auto stream = clip->OpenStream();
    ASSERT_TRUE(stream);
    std::vector<float> block(2 * 4096);
    stream->Read(block.data(), 4096);
    EXPECT_TRUE(errors.empty());
    // Render has no samples to give for it, and says so.
    EXPECT_FALSE(synth::Render("music_calm"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("music_calm"), std::string::npos);
}

TEST_F(SynthRegistryTest, RecipesThatMisbehaveAreCaughtByName) {
    // Registered once per run; a repeated run finds them already there.
    if (!synth::Has("test_nan")) {
        synth::Register("test_nan", [](int) { return synth::Samples{0.1f, NAN, 0.2f}; });
        synth::Register("test_empty", [](int) { return synth::Samples{}; });
        synth::Register("test_throws",
                        [](int) -> synth::Samples { throw std::runtime_error("out of ideas"); });
        synth::Register("test_loud", [](int) { return synth::Samples{0.5f, -2.0f, 1.5f}; });
    }
    for (const char* name : {"test_nan", "test_empty", "test_throws"}) {
        errors.clear();
        EXPECT_EQ(synth::MakeClip(name), nullptr) << name;
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
    }
    // Too loud is not fatal: the sound is scaled below clipping.
    auto loud = synth::Render("test_loud");
    ASSERT_TRUE(loud);
    EXPECT_NEAR((*loud)[1], -synth::kMaxPeak, 1e-6f);
    EXPECT_NEAR((*loud)[0], synth::kMaxPeak / 4, 1e-6f);
}

}  // namespace
