// The smiley ball: a circle mesh that stretches toward the finger as a teardrop, flings, bounces
// and glides home.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class MeshRenderer;
class Rigidbody2D;
struct Material;
struct Mesh;
}  // namespace engine

namespace SmileyBoomBoom {

class Ball : public engine::Component, public engine::ContactListener2D {
  public:
    enum class Status : int32_t { Idle = 0, Darg = 1, DragBreak = 2, TanTan = 3, Return = 4 };

    // Past this distance from home the face changes and a release flings the ball.
    static constexpr float kBreakDistance = 2;
    // The fling: this many times the pull, away from the finger.
    static constexpr float kFlingPerUnit = 30;
    // A hit that leaves the ball slower than this ends the bouncing.
    static constexpr float kStopSpeed = 60;
    // The glide home covers this many times the frame time of the remaining distance each frame.
    static constexpr float kReturnRate = 10;

    std::shared_ptr<engine::Material> mat0;
    std::shared_ptr<engine::Material> mat1;
    engine::GameObject* mHand = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> mAudioClips;
    engine::AudioSource* mAudio = nullptr;
    engine::Mesh* mesh = nullptr;
    engine::MeshRenderer* render = nullptr;
    std::vector<engine::Vec3> points;
    std::vector<engine::Vec3> points0;
    float mRadius = 1.1f;
    int32_t mCuts = 72;
    engine::Vec3 mForce;
    engine::Rigidbody2D* mBody = nullptr;
    Status mStatus = Status::Idle;
    float mForceDis = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void TryBoom();
    float GetBoomForce() const { return mStatus == Status::DragBreak ? mForceDis : 0; }
    float GetHandAngle() const;
    int GetVertiveIndex0() const;
    void ReComputeVertices(float fAngle, engine::Vec3 p0, int p0Index, int voff, float dis);
    void CreateCircleMesh();

  private:
    void UseLook(const std::shared_ptr<engine::Material>& look);
};

}  // namespace SmileyBoomBoom
