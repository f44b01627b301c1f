// One bubble of the wrap: a mesh whose look is swapped, popping once until the sheet refills.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics2d/contact_2d.h"

namespace engine {
class AudioClip;
class AudioSource;
struct Material;
}  // namespace engine

namespace MiniBubbleWrap {

class Game;

class Bubble : public engine::Component, public engine::ContactListener2D {
  public:
    // Looks of an intact and of a popped bubble, and the pop sounds; one of each is drawn at
    // random every time.
    std::vector<std::shared_ptr<engine::Material>> mIdleList;
    std::vector<std::shared_ptr<engine::Material>> mBrokenList;
    std::vector<std::shared_ptr<engine::AudioClip>> mSoundList;
    bool isBroken = false;
    // Found on the sheet's parent: the controller and its sound player.
    Game* mGame = nullptr;
    engine::AudioSource* mAudio = nullptr;

    void Start() override;
    // Intact again, with a fresh random look.
    void InitRandomState();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  private:
    void Show(const std::vector<std::shared_ptr<engine::Material>>& looks);
};

}  // namespace MiniBubbleWrap
