// StringLine: the drawn string spans its two ends wherever they move.
#include "games/mini/common/string_line.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

TEST(StringLineTest, TheSpriteRunsFromEndToEndAsTheEndsMove) {
    Scene scene;
    scene.MakeCurrent();
    GameObject* tube = scene.CreateObject("Tube");
    GameObject* line = scene.CreateObject("String");
    auto* sprite = line->AddComponent<SpriteRenderer>();
    auto* string = line->AddComponent<MiniCommon::StringLine>();
    // From a hole near the top of the tube to a fixed hook above it.
    string->from = &tube->transform();
    string->fromPoint = {0, 2};
    string->toPoint = {1, 5};
    string->thickness = 0.04f;
    struct Case {
        const char* pose;
        Vec2 position;
        float turn;
        Vec2 hole;  // where the tube's hole is then
    } cases[] = {
        {"hanging", {1, 1}, 0, {1, 3}},
        {"swung right and tilted", {2, 1}, 90, {0, 1}},
        {"pushed up to the hook", {1, 3}, 0, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        tube->transform().SetPosition({c.position.x, c.position.y, 0});
        tube->transform().SetEulerZ(c.turn);
        scene.Tick(1.0f / 60);
        EXPECT_NEAR(Vec2::Distance(string->FromWorld(), c.hole), 0, 1e-4f);
        const Vec2 d = Vec2{1, 5} - c.hole;
        const Vec2 mid = (c.hole + Vec2{1, 5}) * 0.5f;
        EXPECT_NEAR(Vec2::Distance(line->transform().position().xy(), mid), 0, 1e-4f);
        EXPECT_NEAR(sprite->drawSize.x, d.Length(), 1e-4f);
        EXPECT_FLOAT_EQ(sprite->drawSize.y, 0.04f);
        if (d.Length() > 0) {
            // The sprite's own x axis points from the hole to the hook.
            const Vec3 along = line->transform().TransformPoint({1, 0, 0}) - line->transform().position();
            EXPECT_NEAR(along.x, d.x / d.Length(), 1e-4f);
            EXPECT_NEAR(along.y, d.y / d.Length(), 1e-4f);
        }
    }
}

}  // namespace
