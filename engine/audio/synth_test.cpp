// Generated sounds: every recipe is clean and repeatable, tuned ones are in tune, loops have no seam.
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

const std::set<std::string> kLoops = {"music_calm", "spin", "rubber_stretch"};

// Power of one frequency in the first `seconds` of a sound (Goertzel).
double PowerAt(const synth::Samples& s, double freq, float seconds) {
    size_t n = std::min(s.size(), (size_t)(seconds * synth::kSampleRate));
    double k = 2 * std::cos(2 * std::numbers::pi * freq / synth::kSampleRate), a = 0, b = 0;
    for (size_t i = 0; i < n; ++i) {
        double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    return a * a + b * b - k * a * b;
}
// The strongest note of a sound on the semitone grid from C4 to C7.
int StrongestNote(const synth::Samples& s) {
    int best = 0;
    double bestPower = -1;
    for (int midi = 60; midi <= 96; ++midi) {
        double p = PowerAt(s, 440 * std::pow(2.0, (midi - 69) / 12.0), 0.3f);
        if (p > bestPower) bestPower = p, best = midi;
    }
    return best;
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
float Percentile(std::vector<float> v, float q) {
    std::sort(v.begin(), v.end());
    return v[(size_t)(q * (v.size() - 1))];
}

class EveryRecipe : public ::testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Synth, EveryRecipe, ::testing::ValuesIn(synth::Names()),
                         [](const auto& info) { return info.param; });

TEST_P(EveryRecipe, IsCleanRepeatableAndVaries) {
    const std::string& name = GetParam();
    auto s = synth::Render(name);
    ASSERT_TRUE(s);
    // Listening aid: ZORVI_SYNTH_DUMP_DIR=/tmp/synth writes every sound as a WAV.
    if (const char* dir = std::getenv("ZORVI_SYNTH_DUMP_DIR"))
        WriteWav(std::string(dir) + "/" + name + ".wav", *s, 1, synth::kSampleRate);

    float peak = 0;
    double sum = 0;
    for (float x : *s) {
        ASSERT_TRUE(std::isfinite(x));
        peak = std::max(peak, std::abs(x));
        sum += x;
    }
    EXPECT_LE(peak, synth::kMaxPeak + 1e-6f);
    EXPECT_GE(peak, 0.3f) << "barely audible";
    EXPECT_LT(std::abs(sum / s->size()), 0.003) << "DC offset";
    if (!kLoops.count(name)) {
        // Starting and ending at rest: no click when the sound begins or is cut off at its end.
        EXPECT_LT(std::abs(s->front()), 1e-3f);
        EXPECT_LT(std::abs(s->back()), 1e-3f);
        // ... and having died away by then, not cut off while still ringing.
        size_t tail = std::min(s->size(), (size_t)synth::kSampleRate / 50);
        double e = 0;
        for (size_t i = s->size() - tail; i < s->size(); ++i) e += (*s)[i] * (*s)[i];
        EXPECT_LT(std::sqrt(e / tail), 0.01 * peak) << "still ringing at the end";
    }

    EXPECT_EQ(synth::Render(name), s) << "same name, same samples";
    EXPECT_NE(synth::Render(name + "#1"), s) << "variants should not sound identical";
    EXPECT_EQ(synth::Render(name + "#0"), s);
}

TEST(SynthTest, TunedRecipesSoundTheirNotes) {
    struct Case {
        const char* name;
        int midi;
    };
    // Xylophone bars: C major from C5. Chime tubes: major pentatonic from G4, longest first.
    const Case cases[] = {
        {"xylo_0", 72},  {"xylo_1", 74},  {"xylo_2", 76},    {"xylo_3", 77},   {"xylo_4", 79},
        {"xylo_5", 81},  {"xylo_6", 83},  {"xylo_7", 84},    {"xylo_4#9", 79}, {"chime_0", 67},
        {"chime_1", 69}, {"chime_2", 72}, {"chime_3", 74},   {"chime_4", 76},  {"chime_5", 79},
        {"chime_6", 81}, {"chime_7", 84}, {"chime_2#7", 72},
    };
    for (const Case& c : cases) {
        auto s = synth::Render(c.name);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(StrongestNote(*s), c.midi) << c.name;
    }
}

TEST(SynthTest, LoopsJoinTheirEndToTheirStart) {
    for (const std::string& name : kLoops) {
        auto s = synth::Render(name);
        ASSERT_TRUE(s) << name;
        EXPECT_LE(SeamJump(*s), 1.0) << name;
    }
    // The measure does see a seam: the music cut short a little or a lot jumps at its end.
    auto music = synth::Render("music_calm");
    for (size_t cut : {1000, 3 * synth::kSampleRate + 123}) {
        synth::Samples shorter(music->begin(), music->end() - cut);
        EXPECT_GT(SeamJump(shorter), 1.5) << cut;
    }
    EXPECT_GE(music->size(), 30u * synth::kSampleRate);
    // No gap anywhere, the start included: what rings over the loop point is there at once.
    std::vector<float> rms;
    for (size_t at = 0; at + synth::kSampleRate <= music->size(); at += synth::kSampleRate) {
        double e = 0;
        for (size_t i = at; i < at + synth::kSampleRate; ++i) e += (*music)[i] * (*music)[i];
        rms.push_back((float)std::sqrt(e / synth::kSampleRate));
    }
    float median = Percentile(rms, 0.5f);
    EXPECT_GT(*std::min_element(rms.begin(), rms.end()), 0.4f * median);
    EXPECT_GT(rms.front(), 0.6f * median);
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
    for (const char* bad : {"", "a#b", "Audio/Synth/x", "two words"}) {
        errors.clear();
        EXPECT_FALSE(synth::Register(bad, [](int) { return synth::Samples(10, 0.0f); })) << bad;
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
    EXPECT_FALSE(synth::Register("test_none", nullptr));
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
