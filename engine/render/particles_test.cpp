// Particles: single particles placed, moved by gravity and drag, sized and gone on time.
#include "engine/render/particles.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

TEST(ParticlesTest, AParticleEmittedAtAPointFliesItsOwnCourseAndLivesItsOwnLife) {
    Scene scene;
    scene.MakeCurrent();
    GameObject* sky = scene.CreateObject("Sky");
    sky->transform().SetPosition({5, 5, 0});  // the emitter's own place plays no part
    auto* p = sky->AddComponent<ParticleSystem>();
    p->gravity = {0, -2};
    p->drag = 0;
    p->lifetime = 10;
    p->EmitParticle({1, 2}, {3, 0}, Color::RGB(0xff0000), 0.5f);
    p->EmitParticle({-1, 0}, {0, 4}, Color::RGB(0x00ff00), 1.0f, 2);
    // Without a life of its own a particle lives the system's, give or take as Emit's do.
    p->EmitParticle({0, 0}, {0, 0}, Color::RGB(0x0000ff));
    ASSERT_EQ(p->aliveCount(), 3);
    const float dt = 0.1f;
    for (int i = 0; i < 4; ++i) scene.Tick(dt);
    ASSERT_EQ(p->aliveCount(), 3);
    // Four tenths of a second on: red thrown right and falling a little, green rising slower.
    const auto& red = p->particles()[0];
    const auto& green = p->particles()[1];
    EXPECT_NEAR(red.pos.x, 1 + 3 * 0.4f, 1e-4f);
    EXPECT_LT(red.pos.y, 2);
    EXPECT_GT(red.pos.y, 2 - 0.3f);
    EXPECT_NEAR(green.pos.x, -1, 1e-4f);
    EXPECT_GT(green.pos.y, 1.2f);
    EXPECT_LT(green.vel.y, 4);
    EXPECT_FLOAT_EQ(green.size, 2);
    EXPECT_EQ(green.color, Color::RGB(0x00ff00));
    scene.Tick(dt);
    scene.Tick(dt);
    EXPECT_EQ(p->aliveCount(), 2);  // the red one's half second is up
    for (int i = 0; i < 5; ++i) scene.Tick(dt);
    EXPECT_EQ(p->aliveCount(), 1);  // and the green one's second; the blue lives on
    for (int i = 0; i < 54; ++i) scene.Tick(dt);
    EXPECT_EQ(p->aliveCount(), 1);  // 6.5 s: not yet 0.7 of its ten
    for (int i = 0; i < 37; ++i) scene.Tick(dt);
    EXPECT_EQ(p->aliveCount(), 0);
}

}  // namespace
