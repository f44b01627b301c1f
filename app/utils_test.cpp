// The random helpers: exact ranges, every value reachable, reproducible with a fixed seed.
#include "app/utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/random.h"

using App::Utils;

namespace {

// Twenty thousand draws over a hundred values average 200 per value, so a missing step points at
// the helper and not at bad luck. The fixed seed makes the outcome the same on every run.
TEST(UtilsTest, GetRandomGivesHundredthsFromOneHundredthToOne) {
    engine::Random::Seed(42);
    std::set<int> hundredths;
    bool sawOne = false;
    for (int i = 0; i < 20000; ++i) {
        const float v = Utils::GetRandom();
        // Hundredths such as 0.07 have no exact float form, so the scaled value may sit slightly
        // off a whole number. It is rounded to the nearest step first, then checked to lie within
        // 0.001 of it.
        const float scaled = v * 100.0f;
        const int step = static_cast<int>(std::lround(scaled));
        ASSERT_NEAR(scaled, step, 1e-3) << v << " is not a whole hundredth";
        ASSERT_GE(step, 1) << "never 0";
        ASSERT_LE(step, 100);
        hundredths.insert(step);
        // Exact comparison works here because step 100 is computed as 100 / 100.0f, which is
        // exactly 1.0f.
        sawOne = sawOne || v == 1.0f;
    }
    EXPECT_EQ(hundredths.size(), 100u) << "every step from 0.01 to 1.00 comes up";
    EXPECT_TRUE(sawOne) << "1.00 itself is reachable, exactly";
}

TEST(UtilsTest, GetRandomIntStaysBelowItsMax) {
    engine::Random::Seed(7);
    for (int max : {1, 2, 3, 24, 1 << 30}) {
        SCOPED_TRACE(max);
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) {
            const int v = Utils::GetRandomInt(max);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, max);
            seen.insert(v);
        }
        // With a max of 24 each value is expected about 125 times in 3000 draws. For 1 << 30 the
        // draws cannot cover the range, so only the bounds are checked.
        if (max <= 24) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(max)) << "every value comes up";
        }
    }
}

TEST(UtilsTest, AFixedSeedRepeatsTheSameDraws) {
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 50; ++i) out.push_back(Utils::GetRandomInt(1000));
        out.push_back(static_cast<int>(Utils::GetRandom() * 100));
        return out;
    };
    engine::Random::Seed(99);
    const auto first = draws();
    // Without seeding again, the second call would carry on from where the first sequence stopped.
    engine::Random::Seed(99);
    EXPECT_EQ(draws(), first);
}

TEST(UtilsTest, ANonPositiveMaxGivesZeroWithAnError) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    // The helper returns before its modulo, so a max of 0 never divides by zero.
    EXPECT_EQ(Utils::GetRandomInt(0), 0);
    EXPECT_EQ(Utils::GetRandomInt(-5), 0);
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(errors.size(), 2u);
}

TEST(UtilsTest, TheSceneComponentIsPublishedFromConstructionUntilItGoes) {
    engine::Scene scene;
    scene.MakeCurrent();
    Utils* utils = scene.CreateObject("Utils")->AddComponent<Utils>();
    EXPECT_EQ(Utils::instance, utils);
    engine::Destroy(utils->gameObject());
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(Utils::instance, nullptr);
}

}  // namespace
