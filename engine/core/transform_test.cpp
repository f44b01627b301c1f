// World transforms through the parent chain.
#include <gtest/gtest.h>

#include "engine/core/scene.h"

using namespace engine;

namespace {

// Checks a child's world values under a moved, turned and scaled parent, the setters that go back
// from world to local, and the z angle's round trip through a quaternion.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldValuesComposeRotationScaleAndPosition) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalEulerZ(90);
    p->transform().SetLocalScale({2, 2, 1});
    GameObject* c = p->AddChild("C");
    c->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetLocalEulerZ(45);
    // The child's (1, 0) is scaled to (2, 0), turned to (0, 2), then moved by (10, 0).
    ExpectNear(c->transform().position(), {10, 2, 0});
    EXPECT_NEAR(c->transform().eulerZ(), 135, 1e-3f);
    ExpectNear(c->transform().lossyScale(), {2, 2, 1});

    c->transform().SetPosition({8, 0, 0});
    // (8, 0) less (10, 0) is (-2, 0); turned back it is (0, 2), then halved.
    ExpectNear(c->transform().localPosition(), {0, 1, 0});
    c->transform().SetEulerZ(0);
    EXPECT_NEAR(c->transform().localEulerZ(), -90, 1e-3f);
    ExpectNear(p->transform().InverseTransformPoint(p->transform().TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST(TransformTest, EulerZRoundTrips) {
    for (float deg : {0.0f, 30.0f, -120.0f, 179.0f})
        EXPECT_NEAR(Quat::EulerZ(deg).EulerZDegrees(), deg, 1e-3f) << deg;
}

}  // namespace
