// The meadow's tiling, the joystick's picture, the pig's trot, the sounds.
#include "games/challenge/vorlen_mowing/field_view.h"

#include <cmath>

#include "app/utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "games/challenge/vorlen_mowing/game.h"

namespace VorlenMowing {
using namespace engine;

// Keeps the meadow under the camera, draws the joystick, makes the pigs hop and plays the hit and
// pop sounds. The meadow is one mesh of tiles, rebuilt when the screen size changes and otherwise
// only moved. Sounds go through a single registered instance, which the static calls look up.
void Meadow::Fill() {
    auto* mr = GetComponent<MeshRenderer>();
    if (!mr || !camera) return;
    // The size is recorded only once the renderer and camera are there, so an attempt that failed
    // is repeated on the next LateUpdate.
    mForW = Screen::width(), mForH = Screen::height();
    // The grid sits on whole tiles below and left of the camera, so a tile to spare beyond the
    // view each way keeps it covered; one more for the view's edge falling on a tile's.
    const float t = kTile, halfH = camera->orthographicSize, halfW = halfH * Screen::aspect();
    // With a half width of 2.3 tiles, nx is 3 + 2 = 5 and the grid runs from 5 tiles left to 5
    // tiles right of its origin.
    const int nx = (int)std::ceil(halfW / t) + 2, ny = (int)std::ceil(halfH / t) + 2;
    Mesh& m = mr->mesh;
    m.Clear();
    for (int y = -ny; y < ny; ++y)
        for (int x = -nx; x < nx; ++x) {
            const int base = (int)m.vertices.size();
            m.vertices.insert(m.vertices.end(), {{x * t, y * t, 0},
                                                 {(x + 1) * t, y * t, 0},
                                                 {(x + 1) * t, (y + 1) * t, 0},
                                                 {x * t, (y + 1) * t, 0}});
            m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
}

void Meadow::LateUpdate() {
    if (!camera) return;
    if (Screen::width() != mForW || Screen::height() != mForH) Fill();
    const Vec3 c = camera->transform().position();
    // Moving by whole tiles keeps the pattern still on the ground. Floor also holds left of zero:
    // a camera at -0.3 tiles puts the grid at -1, where truncation would give 0.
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
    // The touch-down point is kept in screen coordinates and converted each frame, so the base
    // stays put on the screen while the camera moves.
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
    // The absolute sine turns the wave into hops between 0 and 0.06 that do not dip below the
    // ground.
    body->transform().SetLocalPosition({0, 0.06f * std::abs(std::sin(mPhase)), 0});
    const float dx = p.x - mLast.x;
    // A pig that moves straight up or down, or stands still, keeps the way it last faced.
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
    // A newer instance may have registered itself by now, and it must stay registered.
    if (sInstance == this) sInstance = nullptr;
}

void GameSounds::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    auto* audio = GetComponent<AudioSource>();
    if (!audio || !clip) return;
    // A pulse can hit a dozen pigs at once: one sound a frame is plenty.
    const long frame = Time::frameCount();
    // The first sound of a frame wins, whichever clip it is. A missing clip returns earlier and
    // does not use up the frame.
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
