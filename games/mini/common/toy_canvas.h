// A toy's own canvas, for the few labels and pictures a toy shows over its world.
#pragma once

namespace engine {
class GameObject;
}

namespace MiniCommon {

// A canvas under the toy's root ("Canvas") laid out on the build's design screen and drawn below
// the shell's canvas (gold, settings and dialogs stay on top). Returns its object.
engine::GameObject* AddToyCanvas(engine::GameObject* root);

}  // namespace MiniCommon
