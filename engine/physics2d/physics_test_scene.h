// Test helper: a scene with a game module root carrying a 2D world, stepped one fixed step a frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/contact_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"

namespace engine::physics_test {

// Builds a scene with a single physics world for tests and advances it in whole fixed steps, while
// a listener component turns contact callbacks into strings a test can compare. A test constructs
// the scene object, adds bodies and colliders below its root, runs frames, then reads transforms
// or takes the recorded events. The world component sits on the root, so whatever is added below
// finds it through its parents.
constexpr float kStep = 1.0f / 50.0f;  // the app's fixed step

class PhysicsScene {
  public:
    explicit PhysicsScene(Vec2 gravity = {0, -10}, float unitsPerMetre = 1) {
        scene.MakeCurrent();
        root = scene.CreateObject("Game");
        world = root->AddComponent<PhysicsWorld2D>(gravity, unitsPerMetre);
    }
    // The sink set by CaptureErrors holds this object's address, so it is removed here, before the
    // members it writes to are destroyed.
    ~PhysicsScene() { Log::SetSink(nullptr); }

    GameObject* Object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject* o = (parent ? parent : root)->AddChild(name);
        o->transform().SetPosition({position.x, position.y, 0});
        return o;
    }
    GameObject* Ball(const std::string& name, Vec2 position, float radius = 0.5f,
                     BodyType2D type = BodyType2D::Dynamic) {
        GameObject* o = Object(name, position);
        o->AddComponent<Rigidbody2D>(type);
        o->AddComponent<CircleCollider2D>(radius);
        return o;
    }
    GameObject* Floor(float y = 0, float width = 40) {
        // The box is 1 unit tall and centred half a unit below y, so its top lies at y: for y = 0
        // the centre is at -0.5.
        GameObject* o = Object("Floor", {0, y - 0.5f});
        o->AddComponent<BoxCollider2D>(Vec2{width, 1});
        return o;
    }
    // Frames of one fixed step each, with the scene's full lifecycle (destruction at frame end).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kStep);
    }
    // Captures error lines from here on.
    std::vector<std::string>& CaptureErrors() {
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
        return errors;
    }

    Scene scene;
    GameObject* root = nullptr;
    PhysicsWorld2D* world = nullptr;
    std::vector<std::string> errors;
};

// Writes every contact event it hears as "Kind:otherName", and keeps the last collision.
class ContactLog : public Component, public ContactListener2D {
  public:
    void OnTriggerEnter2D(Collider2D* other) override { Add("TriggerEnter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Stored before Add runs, so an onEvent handler already finds this collision in `last`.
        last = c;
        Add("CollisionEnter", c.collider);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.collider); }
    // Empties the log as it returns it, so each call yields only the events since the previous
    // one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Collision2D last;
    std::function<void(const std::string&, Collider2D*)> onEvent;

  private:
    void Add(const char* kind, Collider2D* other) {
        // Logged before onEvent is called, so a handler that calls Take gets this event too.
        events.push_back(std::string(kind) + ":" + other->gameObject()->name());
        if (onEvent) onEvent(kind, other);
    }
};

using Events = std::vector<std::string>;

}  // namespace engine::physics_test
