// Cached, reference-counted assets and their release.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

namespace {

// Checks the asset cache through loaders registered for a small local type. One test counts loader
// calls and watches what unloading drops; the other captures the log while a load fails twice. The
// cache and the set of reported paths outlive a test, so both begin with ClearCache, and each
// registers its own loader over the last.
struct Picture {
    std::string path;
};

TEST(ResourcesTest, LoadsOnceAndReleasesOnlyWhatNothingHolds) {
    Resources::ClearCache();
    int loads = 0;
    Resources::RegisterLoader<Picture>([&](const std::string& p) -> std::shared_ptr<Picture> {
        if (p.rfind("Icons/", 0) != 0) return nullptr;
        ++loads;
        return std::make_shared<Picture>(Picture{p});
    });
    auto pool = Resources::Load<Picture>("Icons/MiniPool");
    auto again = Resources::Load<Picture>("Icons/MiniPool");
    EXPECT_EQ(pool, again);
    { auto temp = Resources::Load<Picture>("Icons/MiniPeas"); }
    // Three Load calls, two loader runs: the second MiniPool came from the cache.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);  // MiniPeas: nobody holds it
    EXPECT_EQ(Resources::CachedCount(), 1u);
    // Both pointers must go, as either one alone keeps the count above 1.
    pool.reset();
    again.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
}

TEST(ResourcesTest, MissingAssetLogsItsPathOnceAndGivesNothing) {
    Resources::ClearCache();
    Resources::RegisterLoader<Picture>([](const std::string&) { return std::shared_ptr<Picture>(); });
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel l, const std::string& line) {
        if (l == LogLevel::Error) errors.push_back(line);
    });
    EXPECT_EQ(Resources::Load<Picture>("Games/Challenge/GuessTheIdiom/idiomsImages/999"), nullptr);
    EXPECT_EQ(Resources::Load<Picture>("Games/Challenge/GuessTheIdiom/idiomsImages/999"), nullptr);
    // The sink writes to the local errors vector, so it is removed before that goes out of scope.
    Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("idiomsImages/999"), std::string::npos);
}

}  // namespace
