// The lily pad: its looks at start, its shadow, its reset and its growing in.
#include "games/mini/lotus/lotus.h"

#include "app/utils.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/common/finger_drag.h"

namespace MiniLotus {
using namespace engine;

void Lotus::Start() {
    mBody = GetComponent<Rigidbody2D>();
    GameObject* home = gameObject()->parent();
    float r = App::Utils::GetRandom();
    if (home) home->transform().SetLocalScale(Vec3{1, 1, 1} * (r * 0.2f + 0.7f));
    // About one pad in five has no flower. The draw is compared in double precision, so 0.80
    // (a little above 0.8 as a float) counts as above.
    r = App::Utils::GetRandom();
    GameObject* blossom = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    if ((double)r > 0.8) {
        if (blossom) Destroy(blossom);
        return;
    }
    r = App::Utils::GetRandom();
    if (auto* sprite = blossom ? blossom->GetComponent<SpriteRenderer>() : nullptr)
        sprite->color = r > 0.66f ? kPink : (r > 0.33f ? kCream : kWhite);
}

void Lotus::ResetStatus() {
    if (mBody) {
        mBody->SetAngularVelocity(0);
        mBody->SetVelocity({0, 0});
    }
    transform().SetLocalPosition({0, 0, -1});
    transform().SetLocalRotation({});
    transform().SetLocalScale({0, 0, 0});
    mScale = 0;
    // A pad shrunk to nothing has no shape; its collider rests until it has grown a little,
    // so the physics never has to build a shape of size zero.
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
}

void Lotus::Update() {
    MiniCommon::ReleaseGrabOnPointerUp(gameObject());
    const Vec3 p = transform().position();
    if (mShadow) {
        mShadow->transform().SetPosition(p + Vec3{-0.5f * shadowSize, -1.5f * shadowSize, 1});
        mShadow->transform().SetRotation(transform().rotation());
    }
    if (mScale < 1) {
        mScale += kGrowStep;
        transform().SetLocalScale(Vec3{1, 1, 1} * mScale);
        if (auto* collider = GetComponent<Collider2D>(); collider && !collider->enabled())
            collider->SetEnabled(true);
    }
    if (mShadow) mShadow->transform().SetLocalScale(transform().localScale());
}

}  // namespace MiniLotus
