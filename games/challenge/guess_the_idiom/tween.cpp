// Tweens and shakes driven by frame time.
#include "games/challenge/guess_the_idiom/tween.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace GuessTheIdiom {
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// A tween lives as a component on the object it moves: Run stores the two poses and shows the
// first at once, Update advances the elapsed time and applies the eased pose, and Finish lands on
// the last pose and hands over to the callback. Shake instead stays on its object and is restarted
// in place.
Tween* Tween::Run(GameObject* o, Pose from, Pose to, float duration, engine::Ease ease,
                  std::function<void()> done) {
    if (!o) return nullptr;
    if (auto* old = o->GetComponent<Tween>()) {
        old->mDone = nullptr;  // replaced: its ending no longer applies
        engine::Destroy(old);
    }
    auto* t = o->AddComponent<Tween>();
    t->mFrom = from;
    t->mTo = to;
    // The floor keeps Update's division valid when a zero duration is passed.
    t->mDuration = std::max(duration, 0.01f);
    t->mEase = ease;
    t->mDone = std::move(done);
    t->Apply(0);
    return t;
}

Tween* Tween::Pop(GameObject* o, float duration) {
    auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) return nullptr;
    const Vec2 at = rt->anchoredPosition();
    Tween* t = Run(o, {at, {0.6f, 0.6f}}, {at, {1, 1}}, duration, engine::Ease::BackOut);
    // Set only after Run has applied the first pose; that write is harmless because both poses
    // hold the current position.
    if (t) t->mPop = true;
    return t;
}

void Tween::Apply(float u) {
    // Only the time is clamped: a late frame at 0.25 of 0.24 s counts as 1, while BackOut may
    // still carry k past 1.
    const float k = engine::ApplyEase(mEase, std::clamp(u, 0.0f, 1.0f));
    GameObject* o = gameObject();
    // A pop leaves the position to whoever lays the element out (a layout group, for example).
    if (!mPop)
        if (auto* rt = o->GetComponent<RectTransform>())
            rt->SetAnchoredPosition(mFrom.position + (mTo.position - mFrom.position) * k);
    const Vec2 s = mFrom.scale + (mTo.scale - mFrom.scale) * k;
    o->transform().SetLocalScale({s.x, s.y, 1});
}

void Tween::Update() {
    mElapsed += engine::Time::deltaTime();
    Apply(mElapsed / mDuration);
    if (mElapsed >= mDuration) Finish();
}

void Tween::Finish() {
    Apply(1);
    // Taken out before the call, so a second Finish cannot run it again and the callback may start
    // a new tween here.
    auto done = std::move(mDone);
    mDone = nullptr;
    engine::Destroy(this);
    if (done) done();
}

void Shake::Run(GameObject* o, float duration, float amplitude) {
    auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    auto* s = o->GetComponent<Shake>();
    if (!s) s = o->AddComponent<Shake>();
    if (!s->mActive) s->mRest = rt->anchoredPosition();  // a shake during a shake keeps the true rest
    s->mActive = true;
    s->mElapsed = 0;
    s->mDuration = duration;
    s->mAmplitude = amplitude;
}

void Shake::Update() {
    if (!mActive) return;
    mElapsed += engine::Time::deltaTime();
    if (mElapsed >= mDuration) {
        Restore();
        return;
    }
    // Three swings that die away.
    const float u = mElapsed / mDuration;
    // With amplitude 14, a quarter of the way through gives 14 * 0.75 * -1 = -10.5.
    const float dx = mAmplitude * (1 - u) * std::sin(u * 6 * engine::kPi);
    if (auto* rt = GetComponent<RectTransform>()) rt->SetAnchoredPosition(mRest + Vec2{dx, 0});
}

void Shake::OnDisable() {
    Restore();
}

void Shake::Restore() {
    // Without a running shake, mRest may be stale or unset, and writing it would displace the
    // element.
    if (!mActive) return;
    mActive = false;
    if (auto* rt = GetComponent<RectTransform>()) rt->SetAnchoredPosition(mRest);
}

}  // namespace GuessTheIdiom
