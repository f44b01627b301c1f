// Layout, art and sound of the pop-it toy: a rainbow silicone board on a warm table.
#include "games/mini/pop_it/scene.h"

#include "app/game_shell.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/finger_marker.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/pop_it/game.h"
#include "games/mini/pop_it/pop.h"

namespace MiniPopIt {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/PopIt/";
const std::string kBoardTemplate = "Games/Mini/PopIt/Prefab/Toy";
const std::string kIdleArt = kArt + "bubble", kPoppedArt = kArt + "bubble_popped";
// Draw order: the board, then its bubbles' domes.
constexpr int kBoardOrder = 0, kBubbleOrder = 1;
// The board's soft shadow takes this much room around its picture.
constexpr float kShadowRoom = 0.25f;
// Room around the board on screen.
constexpr float kScreenMargin = 0.4f;

// Columns and rows of the bubble grid on this build.
Vec2 GridSize() {
    return App::IsLandscape() ? Vec2{(float)kBands, (float)kPerBand} : Vec2{(float)kPerBand, (float)kBands};
}

Vec2 BoardSize() {
    Vec2 grid = GridSize();
    return {grid.x * kPitch + 2 * kBoardMargin, grid.y * kPitch + 2 * kBoardMargin};
}

// A press squashes the dome into the board and it settles flat; until then it stands proud.
void AddPopAnimator(GameObject* bubble) {
    auto* animator = bubble->AddComponent<Animator>();
    animator->AddBool(Pop::kIsPop, false);
    animator->AddState("Idle", AnimationClip::Make("Idle", 0.1f).Sprite("", {{0, kIdleArt}}));
    animator->AddState("Popped", AnimationClip::Make("Popped", 0.22f)
                                     .Sprite("", {{0, kPoppedArt}})
                                     .Scale("", {{0, {0.84f, 0.84f}}, {0.22f, {1, 1}}}, Ease::BackOut));
    animator->AddTransition("Idle", "Popped").When(Pop::kIsPop, true);
}

// The board: its rainbow picture, a kinematic body carrying the bubbles' triggers (it slides as
// one piece), and 28 bubbles, row by row from the top (column by column from the left when wide).
void BuildBoard(GameObject* board) {
    board->SetLayer(kBubbleLayer);
    board->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    const Vec2 size = BoardSize();
    AddSprite(board->AddChild("Picture"), kArt + (App::IsLandscape() ? "board_wide" : "board"),
              {size.x + 2 * kShadowRoom, size.y + 2 * kShadowRoom}, kBoardOrder);

    for (int i = 0; i < Game::kPopsPerBoard; ++i) {
        GameObject* bubble = board->AddChild("Bubble" + std::to_string(i));
        bubble->SetLayer(kBubbleLayer);
        const Vec2 p = BubblePosition(i);
        bubble->transform().SetLocalPosition({p.x, p.y, 0});
        bubble->AddComponent<CircleCollider2D>(kBubbleRadius)->SetTrigger(true);
        AddSprite(bubble, kIdleArt, {kPitch, kPitch}, kBubbleOrder);
        AddPopAnimator(bubble);
        bubble->AddComponent<Pop>();
    }
}

}  // namespace

Vec2 BubblePosition(int i) {
    const Vec2 grid = GridSize();
    const int columns = (int)grid.x, rows = (int)grid.y;
    const int row = App::IsLandscape() ? i % rows : i / columns;
    const int column = App::IsLandscape() ? i / rows : i % columns;
    return {(column - (columns - 1) * 0.5f) * kPitch, ((rows - 1) * 0.5f - row) * kPitch};
}

void BuildScene(GameObject* root) {
    // The template follows the build's orientation, which can change between test boots.
    Resources::RegisterTemplate(kBoardTemplate, BuildBoard);
    const Vec2 board = BoardSize();
    const Vec2 half{board.x * 0.5f + kScreenMargin, board.y * 0.5f + kScreenMargin};
    Camera* camera = MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xf4e4d0),
                                               {-half.x, -half.y, 2 * half.x, 2 * half.y});
    auto* world = root->GetComponent<PhysicsWorld2D>();
    world->SetLayerCollision(kBubbleLayer, kBubbleLayer, false);

    auto* game = root->AddComponent<Game>();
    root->AddComponent<AudioSource>();
    game->mHand = MiniCommon::AddFingerMarker(root, camera, kHandRadius, kHandLayer, kHandPark);
    game->mAudioList = MiniCommon::PreloadHitSounds(kPopRecipe, kPopTakes);
    game->mToyPrefab = kBoardTemplate;
}

}  // namespace MiniPopIt
