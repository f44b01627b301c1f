// The peas toy's controller: counts the shelled peas and sends a fresh pod where one emptied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class GameObject;
class Text;
}  // namespace engine

namespace MiniPea {

class Game : public engine::Component {
  public:
    // The running toy, published when it starts; peas and pods report to it.
    static inline Game* Instance = nullptr;

    // The finger object (a FingerMarker) that pushes the peas out.
    engine::GameObject* mTrigger = nullptr;
    // Template path of a pod.
    std::string mPeaGroupPrefab;
    engine::Text* mText = nullptr;
    // Where the finger object waits while no finger is down: up and left of both pods.
    engine::Vec3 mPosFar{-5, 5, 0};
    // Peas shelled since the toy was opened.
    int32_t score = 0;
    // Every take of the pop, kept ready for the flying peas.
    std::vector<std::shared_ptr<engine::AudioClip>> mPops;

    void Start() override;
    void OnDestroy() override;

    void OnScoreAdd();
    // A full pod for slot `index` (0 or 1), arriving from above.
    void SendNewPeaGroup(int index);
};

}  // namespace MiniPea
