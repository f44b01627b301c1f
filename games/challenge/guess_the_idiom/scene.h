// The idiom game's scene: its canvas with the main menu and the play screen.
#pragma once

namespace engine {
class GameObject;
}

namespace GuessTheIdiom {

// Builds the game's tree under the instantiated root ("Game(Clone)"). Registers the game's art,
// its pictures and its character button template the first time it runs.
void BuildScene(engine::GameObject* root);

}  // namespace GuessTheIdiom
