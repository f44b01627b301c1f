// The meadow's tiling, the joystick's picture, the pig's trot, the sounds.
#include "games/challenge/vorlen_mowing/field_view.h"

#include <cmath>

#include "app/utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "games/challenge/vorlen_mowing/game.h"

namespace VorlenMowing {
using namespace engine;

void Meadow::LateUpdate() {
    if (!camera) return;
    const Vec3 c = camera->transform().position();
    transform().SetPosition(
        {std::floor(c.x / kTile) * kTile, std::floor(c.y / kTile) * kTile, transform().position().z});
}

void JoystickView::LateUpdate() {
    Game* game = Game::instance;
    const bool on =
        game && game->steering() && camera && Input::touchCount() > 0 && !EventSystem::pointerOverUI();
    if (base) base->SetActive(on);
    if (knob) knob->SetActive(on);
    if (!on) return;
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) mDownAt = touch.position;
    const Vec3 hold = camera->ScreenToWorldPoint({mDownAt.x, mDownAt.y, 0});
    const Vec3 at = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    Vec2 d{at.x - hold.x, at.y - hold.y};
    if (d.Length() > kReach) d = d.Normalized() * kReach;
    if (base) base->transform().SetPosition({hold.x, hold.y, -2});
    if (knob) knob->transform().SetPosition({hold.x + d.x, hold.y + d.y, -2.1f});
}

void PigTrot::Start() {
    mLast = transform().position();
    // Each pig trots to its own beat.
    mPhase = App::Utils::GetRandom() * 6.28f;
}

void PigTrot::Update() {
    if (!body) return;
    const Vec3 p = transform().position();
    mPhase += Time::deltaTime() * 9;
    body->transform().SetLocalPosition({0, 0.06f * std::abs(std::sin(mPhase)), 0});
    const float dx = p.x - mLast.x;
    if (std::abs(dx) > 1e-4f) {
        const Vec3 s = body->transform().localScale();
        body->transform().SetLocalScale({dx < 0 ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
    }
    mLast = p;
}

void GameSounds::Awake() {
    sInstance = this;
}
void GameSounds::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}

void GameSounds::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    auto* audio = GetComponent<AudioSource>();
    if (!audio || !clip) return;
    // A pulse can hit a dozen pigs at once: one sound a frame is plenty.
    const long frame = Time::frameCount();
    if (frame == mFrameOfLast) return;
    mFrameOfLast = frame;
    audio->PlayOneShot(clip, volume);
}

void GameSounds::Hit() {
    if (sInstance) sInstance->Play(sInstance->hit, 0.5f);
}
void GameSounds::Pop() {
    if (sInstance) sInstance->Play(sInstance->pop, 0.8f);
}

}  // namespace VorlenMowing
