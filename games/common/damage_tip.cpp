// The tip's rise, fade and end.
#include "games/common/damage_tip.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace GamesCommon {
using namespace engine;

DamageTip::DamageTip() {
    Bind("DestroySelf", [this] { DestroySelf(); });
}

void DamageTip::Awake() {
    Invoke("DestroySelf", kLife);
}

void DamageTip::Update() {
    const float dt = Time::deltaTime();
    if (auto* rt = GetComponent<RectTransform>()) {
        const Vec2 p = rt->anchoredPosition();
        rt->SetAnchoredPosition({p.x, p.y + std::min(kRiseSpeed * dt, kMaxRisePerFrame)});
    }
    mAge += dt;
    // The last half of its life it fades, so it never blinks out.
    if (auto* group = GetComponent<CanvasGroup>())
        group->alpha = std::clamp(2 * (1 - mAge / kLife), 0.0f, 1.0f);
}

void DamageTip::DestroySelf() {
    engine::Destroy(gameObject());
}

}  // namespace GamesCommon
