// Layout, physics and art of the wood cube toy: a wooden block on a felt board seen from above.
#include "games/mini/wood_cube/scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/sound_play_time.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/wood_cube/game.h"
#include "games/mini/wood_cube/wood_cube.h"

namespace MiniWoodcube {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/WoodCube/";
constexpr float kFrame = 0.45f;
constexpr float kMargin = 0.25f;
// Draw order: board, shadows, block.
constexpr int kBoardOrder = 0, kShadowOrder = 1, kBlockOrder = 2;

void BuildBoard(GameObject* root) {
    GameObject* board = root->AddChild("Board");
    const float outerW = 2 * (kBoardHalfWidth + kFrame), outerH = 2 * (kBoardHalfHeight + kFrame);
    AddSprite(board, kArt + "board", {outerW + 0.6f, outerH + 0.6f}, kBoardOrder);
    MiniCommon::AddWalls(board, {kBoardHalfWidth, kBoardHalfHeight}, 0.35f, 0.5f);
}

// The block sits a little below the middle, turned a few degrees, as if just put down.
void BuildBlock(GameObject* root) {
    GameObject* shadow1 = root->AddChild("Shadow1");
    AddSprite(shadow1, kArt + "shadow_soft", {kBlockSize * 1.45f, kBlockSize * 1.45f}, kShadowOrder);
    GameObject* shadow0 = root->AddChild("Shadow0");
    AddSprite(shadow0, kArt + "shadow_contact", {kBlockSize * 1.18f, kBlockSize * 1.18f}, kShadowOrder);

    GameObject* block = root->AddChild("WoodCube");
    block->SetLayer(kBlockLayer);
    block->transform().SetLocalPosition({0, -0.6f, 0});
    block->transform().SetLocalEulerZ(-8);
    auto* body = block->AddComponent<Rigidbody2D>();
    // Wood sliding on felt: it stops soon after the finger lets go, and its spin dies quickly.
    body->SetLinearDamping(2.5f);
    body->SetAngularDamping(3);
    auto* collider = block->AddComponent<BoxCollider2D>(Vec2{kBlockSize, kBlockSize});
    collider->SetBounciness(0.3f);
    collider->SetFriction(0.5f);
    auto* audio = block->AddComponent<AudioSource>();
    audio->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath(WoodCube::kKnockRecipe, 0)));
    auto* cube = block->AddComponent<WoodCube>();
    cube->shadow0 = shadow0;
    cube->shadow1 = shadow1;
    AddSprite(block, kArt + "block", {kBlockSize, kBlockSize}, kBlockOrder);
    // The block is set down on the board as the toy opens.
    auto* putDown = block->AddComponent<SoundPlayTime>();
    putDown->waitTime = 0.2f;
    putDown->sound01 = Resources::Load<AudioClip>(MiniCommon::SynthClipPath(WoodCube::kKnockRecipe, 2));
}

}  // namespace

void BuildScene(GameObject* root) {
    const float halfW = kBoardHalfWidth + kFrame + kMargin, halfH = kBoardHalfHeight + kFrame + kMargin;
    // Seen from above: no gravity, the felt's drag slows the block down.
    Camera* camera =
        MiniCommon::BuildToyStage(root, {0, 0}, Color::RGB(0xe4d9c6), {-halfW, -halfH, 2 * halfW, 2 * halfH});

    BuildBoard(root);
    BuildBlock(root);

    auto* game = root->AddComponent<Game>();
    game->mDrag = MiniCommon::FingerDrag(root, camera, LayerBit(kBlockLayer));
}

}  // namespace MiniWoodcube
