// 2D physics step benchmarks: the steel-ball tray under a finger drag, and an awake pile of boxes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/contact_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 50.0f;

// Counts collisions, so event delivery is part of what is measured.
struct Clink : Component, ContactListener2D {
    int hits = 0;
    void OnCollisionEnter2D(const Collision2D& c) override { hits += c.relativeSpeed() > 5; }
};

// The full tray: 28 balls in the honeycomb, walls round it, one ball dragged in circles.
void BM_SteelBallTrayWithDrag(benchmark::State& state) {
    Scene scene;
    GameObject* root = scene.CreateObject("Game");
    auto* world = root->AddComponent<PhysicsWorld2D>(Vec2{0, 0});
    GameObject* walls = root->AddChild("Walls");
    walls->AddComponent<EdgeCollider2D>(
        std::vector<Vec2>{{-3.6f, -2.8f}, {3.6f, -2.8f}, {3.6f, 2.8f}, {-3.6f, 2.8f}}, true);
    Rigidbody2D* held = nullptr;
    for (int i = 0; i < 5; ++i) {
        int n = i % 2 == 0 ? 6 : 5;
        for (int j = 0; j < n; ++j) {
            GameObject* ball = root->AddChild("Ball");
            ball->transform().SetPosition({(j - (n - 1) * 0.5f) * 1.16f, (i - 2) * 1.06f, 0});
            auto* rb = ball->AddComponent<Rigidbody2D>();
            rb->SetLinearDamping(1);
            ball->AddComponent<CircleCollider2D>(0.55f)->SetBounciness(0.6f);
            ball->AddComponent<Clink>();
            if (!held) held = rb;
        }
    }
    auto* joint = held->gameObject()->AddComponent<TargetJoint2D>();
    joint->SetMaxForce(20000);
    float t = 0;
    for (auto _ : state) {
        t += kStep;
        joint->SetTarget({2.5f * std::cos(t * 3), 2 * std::sin(t * 3)});
        world->Step(kStep);
    }
    state.counters["balls"] = world->rigidbodyCount();
}
BENCHMARK(BM_SteelBallTrayWithDrag)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 100 boxes stacked in ten columns, kept awake so every step solves the whole pile.
void BM_PileOf100Boxes(benchmark::State& state) {
    Scene scene;
    GameObject* root = scene.CreateObject("Game");
    auto* world = root->AddComponent<PhysicsWorld2D>(Vec2{0, -10});
    GameObject* floor = root->AddChild("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider2D>(Vec2{40, 1});
    std::vector<Rigidbody2D*> boxes;
    for (int i = 0; i < 100; ++i) {
        GameObject* box = root->AddChild("Box" + std::to_string(i));
        box->transform().SetPosition(
            {(i % 10) * 1.1f - 5 + 0.05f * (i / 10 % 2), 0.5f + (i / 10) * 1.02f, 0});
        boxes.push_back(box->AddComponent<Rigidbody2D>());
        box->AddComponent<BoxCollider2D>();
        box->AddComponent<Clink>();
    }
    for (int i = 0; i < 100; ++i) world->Step(kStep);  // settle into a pile first
    for (auto _ : state) {
        for (Rigidbody2D* rb : boxes) rb->WakeUp();
        world->Step(kStep);
    }
    state.counters["boxes"] = world->rigidbodyCount();
}
BENCHMARK(BM_PileOf100Boxes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
