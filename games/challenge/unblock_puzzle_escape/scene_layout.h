// What the puzzle's scene files share: where things go on the tall and the wide screen, and the art.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace ChallengeUnblockPuzzleEscape {

class Game;

inline const std::string kArt = "Games/Challenge/UnblockPuzzleEscape/";
// Block pieces sit on this layer; a finger picks only there.
inline constexpr int kBlockLayer = 8;
// Box2D likes bodies of about a metre: a cell of 104 units is about one.
inline constexpr float kUnitsPerMetre = 100;
// The wooden frame around the 624-unit playing field, each side.
inline constexpr float kFrameWidth = 34;

// Where the board is drawn: the canvas point (from the top-left of the design screen) at the
// board's centre and how many world units one canvas unit shows; the rest of the layout is in
// canvas units from the design screen's top-left.
struct Layout {
    bool wide = false;
    engine::Vec2 boardCentre;
    float worldPerCanvas = 1;
    engine::Vec2 movesPos;
    engine::Vec2 buttonPos[4];  // back, restart, undo, help
    float buttonSize = 128;
};
Layout CurrentLayout();

// The world side: camera, garden backdrop, board with its frame, block container and hand.
void BuildBoard(engine::GameObject* root, Game* game, const Layout& layout);
// The block templates, one per block type, registered under these paths.
std::string BlockTemplatePath(int type);
void RegisterBlockTemplates();
// The canvas: main menu and the game screen's labels and controls.
void BuildScreens(engine::GameObject* root, Game* game, const Layout& layout);

}  // namespace ChallengeUnblockPuzzleEscape
