// The smiley's rest circle, its teardrop stretch, the fling, the bounces and the glide home.
#include "games/mini/smiley_boom_boom/ball.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/mesh_renderer.h"
#include "games/mini/smiley_boom_boom/bezier_utils.h"

namespace SmileyBoomBoom {
using namespace engine;

namespace {

// Multiplying by this turns radians into degrees; dividing turns degrees into radians.
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// The unsigned angle between two vectors, in degrees.
float AngleBetween(Vec3 a, Vec3 b) {
    const float la = a.Length(), lb = b.Length();
    // A zero-length vector has no direction, so it gives 0 instead of a division by zero.
    if (la < 1e-15f || lb < 1e-15f) return 0;
    // Rounding can carry the cosine slightly past 1, where acos would return NaN.
    const float c = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * kDegrees;
}

Vec3 OnCircle(float radius, float degrees) {
    const float r = degrees / kDegrees;
    return {radius * std::cos(r), radius * std::sin(r), 0};
}

}  // namespace

void Ball::Start() {
    mAudio = GetComponent<AudioSource>();
    mBody = GetComponent<Rigidbody2D>();
    CreateCircleMesh();
}

// Builds a triangle fan: vertex 0 is the centre, and 1 to mCuts run counterclockwise round the rim
// from the +x axis. points0 keeps the resting shape, while points is reshaped during a drag.
void Ball::CreateCircleMesh() {
    const int n = mCuts + 1;
    points.assign(n, Vec3{});
    std::vector<Vec2> uv(n, Vec2{0.5f, 0.5f});
    for (int i = 0; i < mCuts; ++i) {
        const float a = i * 360.0f / mCuts;
        points[i + 1] = OnCircle(mRadius, a);
        uv[i + 1] = {0.5f + 0.5f * std::cos(a / kDegrees), 0.5f + 0.5f * std::sin(a / kDegrees)};
    }
    points0 = points;
    render = GetComponent<MeshRenderer>();
    if (!render) render = gameObject()->AddComponent<MeshRenderer>();
    mesh = &render->mesh;
    mesh->Clear();
    mesh->vertices = points;
    mesh->uv = uv;
    for (int j = 0; j < mCuts; ++j) {
        int next = j + 2;
        if (next >= n) next = 1;  // closes the fan
        mesh->triangles.insert(mesh->triangles.end(), {0, next, j + 1});
    }
    UseLook(mat0);
}

void Ball::UseLook(const std::shared_ptr<Material>& look) {
    if (render && look) render->material = look;
}

// AngleBetween only gives 0 to 180, so a pull below the x axis is mirrored: (0, -3) measures 90
// and becomes 270.
float Ball::GetHandAngle() const {
    if (mForce.Length() < 1e-15f) return 0;
    float a = AngleBetween(mForce, {1, 0, 0});
    if (mForce.y < 0) a = 360 - a;
    return a;
}

// Finds the rim vertex most nearly opposite the pull, which becomes the teardrop's round back.
// Only angles above 100 degrees compete; if none does, vertex 1 is returned.
int Ball::GetVertiveIndex0() const {
    int best = 1;
    float largest = 100;
    for (int i = 1; i <= mCuts && i < (int)points0.size(); ++i) {
        const float a = AngleBetween(points0[i], mForce);
        if (a > largest) {
            best = i;
            largest = a;
        }
    }
    return best;
}

// Lays one side of the teardrop along a curve from p0 to the hand, with both handles pointing
// along fAngle. The handle at the hand shortens as the pull grows: with radius 1 and distance 3 it
// is 1.33 - 0.6 = 0.73.
void Ball::ReComputeVertices(float fAngle, Vec3 p0, int p0Index, int voff, float dis) {
    const Vec3 u = OnCircle(1, fAngle);
    const float c = 1.33f * mRadius;
    const float e = c + (-0.2f * dis) / mRadius;
    const std::vector<Vec3> curve =
        BezierUtils::GetThreePowerBeizerList(p0, p0 + u * c, mForce + u * e, mForce, mCuts / 2);
    const int n = (int)points.size();
    int j = p0Index;
    for (const Vec3& p : curve) {
        j += voff;
        // Wraps round the rim in either direction, skipping index 0 because that is the fan's
        // centre.
        if (j >= n) j = 1;
        if (j <= 0) j = n - 1;
        points[j] = p;
    }
}

void Ball::Update() {
    // While flung or gliding home the ball ignores the hand.
    if (mStatus != Status::TanTan && mStatus != Status::Return) {
        const Vec3 h = mHand ? mHand->transform().position() : Vec3{};
        mForce = h;
        mForceDis = h.Length();
        if (h.x * h.x + h.y * h.y + h.z * h.z < 1e-10f || mForceDis <= mRadius) {
            mStatus = Status::Idle;
            if (mesh) mesh->vertices = points0;
            return;
        }
        if (mForceDis > kBreakDistance) {
            mStatus = Status::DragBreak;
            UseLook(mat1);
        } else {
            mStatus = Status::Darg;
            UseLook(mat0);
        }
        const float theta = GetHandAngle();
        const Vec3 p0 = OnCircle(mRadius, theta + 180);
        const int k = GetVertiveIndex0();
        points[k] = p0;
        // The fan's centre follows the hand by 15%: a pull of 4 shifts it 0.6.
        points[0] = h * 0.15f;
        // The two sides leave p0 along opposite tangents, so each angle must stay paired with its
        // step direction round the rim.
        ReComputeVertices(theta + 270, p0, k, +1, mForceDis);
        ReComputeVertices(theta + 90, p0, k, -1, mForceDis);
        if (mesh) mesh->vertices = points;
    } else if (mStatus == Status::Return && mBody) {
        const Vec2 p = mBody->position();
        // Clamped so that a long frame lands on the origin instead of overshooting it.
        const float f = std::clamp(kReturnRate * Time::deltaTime(), 0.0f, 1.0f);
        const Vec2 to = p + (Vec2{0, 0} - p) * f;
        mBody->SetPosition(to);
        // Each step covers only a share of the remaining distance, so the glide ends at a small
        // tolerance.
        if (std::abs(to.x) <= 0.01f && std::abs(to.y) <= 0.01f) {
            mStatus = Status::Idle;
            mBody->SetBodyType(BodyType2D::Dynamic);
        }
    }
}

void Ball::TryBoom() {
    if (mStatus != Status::DragBreak) return;
    mStatus = Status::TanTan;
    // Update stops reshaping the mesh in TanTan, so the circle must be restored here.
    if (mesh) mesh->vertices = points0;
    if (mBody) mBody->SetVelocity(Vec2{mForce.x, mForce.y} * -kFlingPerUnit);
}

void Ball::OnCollisionEnter2D(const Collision2D&) {
    if (mAudio && !mAudioClips.empty())
        mAudio->PlayOneShot(mAudioClips[App::Utils::GetRandomInt((int)mAudioClips.size())]);
    // Speed is tested only on a hit, so the flight ends at the first contact that leaves the ball
    // slow; Update then moves it home as a kinematic body.
    if (mBody && mBody->speed() < kStopSpeed) {
        mStatus = Status::Return;
        mBody->SetVelocity({0, 0});
        mBody->SetBodyType(BodyType2D::Kinematic);
        UseLook(mat0);
    }
}

}  // namespace SmileyBoomBoom
