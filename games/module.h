// A game module as the shell loads it: its id in the catalog, the builder of its tree, its art.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Games {

struct Module {
    // The catalog's type and name, "Mini/SteelBall": the module's template is
    // "Games/Mini/SteelBall/Prefab/Game" and its art lives under "Games/Mini/SteelBall/".
    const char* id;
    // Builds the game's tree under the instantiated "Game(Clone)".
    void (*build)(engine::GameObject* root);
    // Adds the game's embedded art to the registry; nullptr for a game without an art folder.
    void (*registerArt)();

    std::string TemplatePath() const { return "Games/" + std::string(id) + "/Prefab/Game"; }
};

// Registers one module's art and template (tests of a single game use this alone).
void RegisterModule(const Module& module);

}  // namespace Games
