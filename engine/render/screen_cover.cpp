// The screen cover: which one is up, and whether the frame is drawing beneath it.
#include "engine/render/screen_cover.h"

#include <algorithm>

namespace engine {

void ScreenCover::OnEnable() {
    sActive.push_back(this);
}

void ScreenCover::OnDisable() {
    // Also called when the object is destroyed: no frame looks at a cover that is gone.
    std::erase(sActive, this);
}

void ScreenCover::BeginFrame() {
    sTop = sActive.empty() ? nullptr : sActive.back()->gameObject();
    sBeneath = sTop != nullptr;
}

}  // namespace engine
