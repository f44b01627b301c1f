// The shell's object tree: what a scene editor would hold for the application manager.
#pragma once

namespace engine {
class Scene;
}

namespace App {
// Creates every shell object in `scene`, wired to the managers.
void BuildShellScene(engine::Scene& scene);
}  // namespace App
