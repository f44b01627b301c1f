// Layout, art and sounds of the tic-tac-toe toy.
#include "games/mini/tic_tac_toe/scene.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/tic_tac_toe/game.h"
#include "games/mini/tic_tac_toe/place.h"

namespace MiniTicTacToe {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/TicTacToe/";
constexpr int kBoardOrder = 0, kMarkOrder = 1, kBarOrder = 2;
constexpr float kBoardArt = 8.4f;  // the board picture with its frame and shadow
constexpr int kPencilTakes = 5;

// Cell i's centre: row by row from the top left.
Vec2 CellCentre(int i) {
    return {(i % 3 - 1) * kCellSize, (1 - i / 3) * kCellSize};
}

}  // namespace

void BuildScene(GameObject* root) {
    const float half = kBoardArt / 2 + 0.2f;
    Camera* camera =
        MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xf3e3c7), {-half, -half, 2 * half, 2 * half});
    AddSprite(root->AddChild("Board"), kArt + "board", {kBoardArt, kBoardArt}, kBoardOrder);

    auto* game = root->AddComponent<Game>();
    game->mCamera = camera;
    root->AddComponent<AudioSource>();

    GameObject* cells = root->AddChild("Cells");
    const auto cross = Resources::Load<Sprite>(kArt + "cross");
    const auto nought = Resources::Load<Sprite>(kArt + "nought");
    for (int i = 0; i < 9; ++i) {
        GameObject* cell = cells->AddChild("Cell" + std::to_string(i));
        cell->SetLayer(kCellLayer);
        const Vec2 c = CellCentre(i);
        cell->transform().SetLocalPosition({c.x, c.y, 0});
        // Shows a mark only once one is placed (Place starts it transparent).
        auto* sprite = AddSprite(cell, kArt + "cross", {kCellSize * 0.78f, kCellSize * 0.78f}, kMarkOrder);
        cell->AddComponent<BoxCollider2D>(Vec2{kCellSize * 0.92f, kCellSize * 0.92f})->SetTrigger(true);
        auto* place = cell->AddComponent<Place>();
        place->mIndex = i;
        place->mSpriteCross = cross;
        place->mSpriteRound = nought;
        game->mSpriteList[i] = sprite;
    }

    // The finger: a small kinematic body so that it sets off the cells' triggers.
    GameObject* hand = root->AddChild("Hand");
    hand->SetLayer(kHandLayer);
    hand->transform().SetLocalPosition({Game::kHandAway.x, Game::kHandAway.y, 0});
    hand->AddComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);
    hand->AddComponent<CircleCollider2D>(0.12f)->SetTrigger(true);
    game->mHand = hand;

    // The line bar covers three cells; it is tinted and faded in by the game.
    GameObject* bar = root->AddChild("Match3");
    bar->transform().SetLocalPosition({0, 0, -0.5f});
    AddSprite(bar, kArt + "bar", {3 * kCellSize + 0.5f, 0.62f}, kBarOrder)->color = Color(1, 1, 1, 0);
    game->mMatch3 = bar;

    for (int t = 0; t < kPencilTakes; ++t)
        game->mAudioPlaces.push_back(Resources::Load<AudioClip>(MiniCommon::SynthClipPath("pencil_tap", t)));
    game->mAudioSucc = Resources::Load<AudioClip>(MiniCommon::SynthClipPath("win", 0));
    game->mAudioLose = Resources::Load<AudioClip>(MiniCommon::SynthClipPath("lose_jingle", 0));
    game->mAudioNext = Resources::Load<AudioClip>(MiniCommon::SynthClipPath("draw_jingle", 0));
}

}  // namespace MiniTicTacToe
