// The xylophone's controller: the mallet ball follows the finger across the bars.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class Rigidbody3D;
}  // namespace engine

namespace MiniXylophone {

class Game : public engine::Component {
  public:
    engine::Camera* mCamera = nullptr;
    engine::Rigidbody3D* mBall = nullptr;  // the mallet
    // Where the mallet lies while no finger holds it: beside the bars, as far from the camera as
    // it is kept while playing.
    engine::Vec3 mRestPosition;

    void Start() override;
    void Update() override;

  private:
    bool mHeld = false;
};

}  // namespace MiniXylophone
