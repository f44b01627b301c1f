// The scene's own views: the meadow that tiles around the camera, the floating joystick's
// picture, a pig's walk and the game's sounds.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class Camera;
class GameObject;
}  // namespace engine

namespace VorlenMowing {

// A grid of grass tiles a little larger than the view, moved in whole tiles so that it always
// covers the camera: the meadow looks endless. It is made anew only when the screen changes
// shape; tiles beyond the view would cost a transform each every frame for nothing.
class Meadow : public engine::Component {
  public:
    static constexpr float kTile = 2.5f;
    const engine::Camera* camera = nullptr;
    // Lays the tiles for the camera's view on the screen as it is now, in the MeshRenderer.
    void Fill();
    void LateUpdate() override;

  private:
    int mForW = 0, mForH = 0;  // the screen the tiles were laid for
};

// The joystick drawn where the finger came down on the screen (it stays there while the camera
// follows the hero), its knob toward where the finger is now.
class JoystickView : public engine::Component {
  public:
    static constexpr float kReach = 0.9f;  // world units the knob travels at most
    const engine::Camera* camera = nullptr;
    engine::GameObject* base = nullptr;
    engine::GameObject* knob = nullptr;
    void LateUpdate() override;

  private:
    engine::Vec2 mDownAt;  // screen pixels
};

// A pig's little trot: its body bobs and faces the way it walks.
class PigTrot : public engine::Component {
  public:
    engine::GameObject* body = nullptr;
    void Start() override;
    void Update() override;

  private:
    float mPhase = 0;
    engine::Vec3 mLast;
};

// The soft hit and the pop of a pig that goes, through one player on the game's root.
class GameSounds : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> hit, pop;
    static void Hit();
    static void Pop();
    void Awake() override;
    void OnDestroy() override;

  private:
    void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    static inline GameSounds* sInstance = nullptr;
    long mFrameOfLast = -1;
};

}  // namespace VorlenMowing
