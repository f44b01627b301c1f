// The puzzle's tree: physics world and controller on the root, the board in the world, the canvas on top.
#include "games/challenge/unblock_puzzle_escape/scene.h"

#include "app/game_shell.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/physics_world_2d.h"
#include "games/challenge/unblock_puzzle_escape/game.h"
#include "games/challenge/unblock_puzzle_escape/scene_layout.h"

namespace ChallengeUnblockPuzzleEscape {
using namespace engine;

Layout CurrentLayout() {
    Layout l;
    if (!App::IsLandscape()) {
        // Tall: level and moves on top, the board in the middle with the garden path below its
        // exit, the four controls along the bottom.
        l.boardCentre = {375, 628};
        l.worldPerCanvas = 1;
        l.movesPos = {375, 196};
        for (int i = 0; i < 4; ++i) l.buttonPos[i] = {375 + (i - 1.5f) * 172, 1226};
        l.buttonSize = 132;
        return l;
    }
    // Wide: the board on the left below the shell's band, moves and controls in a column on the
    // right (back and help at the bottom, restart and undo above them).
    l.wide = true;
    l.boardCentre = {540, 436};
    l.worldPerCanvas = (624 + 2 * kFrameWidth) / 566.0f;
    l.movesPos = {1090, 220};
    l.buttonPos[0] = {1000, 580};
    l.buttonPos[1] = {1180, 400};
    l.buttonPos[2] = {1000, 400};
    l.buttonPos[3] = {1180, 580};
    l.buttonSize = 136;
    return l;
}

void BuildScene(GameObject* root) {
    RegisterBlockTemplates();
    const Layout layout = CurrentLayout();
    // The board seen from above: nothing falls, blocks move only when pulled.
    root->AddComponent<PhysicsWorld2D>(Vec2{0, 0}, kUnitsPerMetre);
    auto* game = root->AddComponent<Game>();
    for (int type = 0; type < 5; ++type) game->mBlockPrefabList.push_back(BlockTemplatePath(type));
    game->mDragLayers = LayerBit(kBlockLayer);

    GameObject* sounds = root->AddChild("Sounds");
    game->mDropSound = sounds->AddComponent<AudioSource>();
    game->mDropSound->SetVolume(0.8f);
    game->mEscapeSound = sounds->AddComponent<AudioSource>();
    game->mEscapeSound->SetVolume(0.9f);

    BuildBoard(root, game, layout);
    BuildScreens(root, game, layout);
}

}  // namespace ChallengeUnblockPuzzleEscape
