// The action game's controller: the floating joystick, the pig spawner and the damage tips.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace VorlenMowing {

class Hero;

class Game : public engine::Component {
  public:
    // A pig every this many frames, within this far of the hero in x and in y.
    static constexpr int kSpawnEveryFrames = 10;
    static constexpr float kSpawnHalfRange = 3;
    // A tip appears this many canvas units above the pig's point on screen.
    static constexpr float kTipLift = 5;

    static inline Game* instance = nullptr;

    engine::Camera* mCamera = nullptr;
    Hero* mHero = nullptr;
    std::string mPigPrefab;
    engine::GameObject* mEnemyContainer = nullptr;
    std::string mDamageTipPrefab;
    engine::RectTransform* mCanvas = nullptr;
    engine::Vec3 mJoytickHoldPoint;
    engine::Vec3 mMoveDirect;
    int32_t mEnemyDelta = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Vec3 GetHeroPosition() const;
    void ShowDamage(float damage, engine::Vec3 position);

    // Whether a finger is steering, for the joystick's picture.
    bool steering() const { return mSteering; }

  private:
    void SteerByKeys();
    bool mSteering = false;
};

}  // namespace VorlenMowing
