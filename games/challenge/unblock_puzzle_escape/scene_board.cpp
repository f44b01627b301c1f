// The world side of the puzzle: garden, wooden board and frame, the block and bee pieces, the hand.
#include <cmath>
#include <string>

#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/challenge/unblock_puzzle_escape/block.h"
#include "games/challenge/unblock_puzzle_escape/block_unit.h"
#include "games/challenge/unblock_puzzle_escape/game.h"
#include "games/challenge/unblock_puzzle_escape/scene_layout.h"

namespace ChallengeUnblockPuzzleEscape {
using namespace engine;

namespace {

constexpr float kField = 6 * kCellSide;  // 624
// Drawing order: garden, board, pieces, the bee above the frame (it flies out over it), the hand.
constexpr int kGardenOrder = -10, kBoardOrder = 0, kBlockOrder = 2, kBeeOrder = 4, kHandOrder = 6;
// Each piece is a little smaller than its cells, so neighbours show a seam and never rub.
constexpr float kInset = 3;
// Around each block picture: room for its soft shadow.
constexpr float kArtMargin = 8;

struct BlockShape {
    const char* art;
    bool horizontal;
    int length;
};
// In BlockType order: H2, H3, V2, V3, BEE.
constexpr BlockShape kShapes[] = {
    {"block_h2", true, 2},  {"block_h3", true, 3}, {"block_v2", false, 2},
    {"block_v3", false, 3}, {"bee", false, 2},
};

// The bee's wings beat softly while it waits and fast once it flies.
class WingBeat : public Component {
  public:
    BlockUnit* bee = nullptr;
    void Update() override {
        mPhase += Time::deltaTime() * (bee && bee->mEscape ? 38.0f : 5.0f);
        const float beat = 0.82f + 0.18f * std::cos(mPhase);
        transform().SetLocalScale({beat, 1, 1});
    }

  private:
    float mPhase = 0;
};

// The ring under the hand's fingertip breathes, to draw the eye to where the finger goes.
class TapPulse : public Component {
  public:
    void Update() override {
        mPhase += Time::deltaTime() * 5;
        if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color.a = 0.55f + 0.45f * std::sin(mPhase);
    }

  private:
    float mPhase = 0;
};

void BuildBlock(GameObject* root, const BlockShape& shape) {
    root->SetLayer(kBlockLayer);
    auto* body = root->AddComponent<Rigidbody2D>(BodyType2D::Kinematic);
    body->SetGravityScale(0);
    // A block slides along its own line and never turns.
    body->SetConstraints(Rigidbody2D::kFreezeRotation |
                         (shape.horizontal ? Rigidbody2D::kFreezePositionY : Rigidbody2D::kFreezePositionX));
    // The origin is the centre of the first cell; the shape spans the block's cells from there
    // (rightward or downward).
    const float span = shape.length * kCellSide;
    const Vec2 size = shape.horizontal ? Vec2{span - 2 * kInset, kCellSide - 2 * kInset}
                                       : Vec2{kCellSide - 2 * kInset, span - 2 * kInset};
    const float along = (shape.length - 1) * kCellSide / 2;
    const Vec2 centre = shape.horizontal ? Vec2{along, 0} : Vec2{0, -along};
    auto* collider = root->AddComponent<BoxCollider2D>(size, centre);
    collider->SetFriction(0);
    collider->SetBounciness(0);
    auto* unit = root->AddComponent<BlockUnit>();

    const bool bee = std::string(shape.art) == "bee";
    GameObject* art = root->AddChild("Art");
    art->transform().SetLocalPosition({centre.x, centre.y, 0});
    AddSprite(art, kArt + shape.art, size + Vec2{2 * kArtMargin, 2 * kArtMargin},
              bee ? kBeeOrder : kBlockOrder);
    if (bee) {
        GameObject* wings = art->AddChild("Wings");
        wings->transform().SetLocalPosition({0, 40, 0});
        AddSprite(wings, kArt + "bee_wings", {176, 124}, kBeeOrder - 1);
        wings->AddComponent<WingBeat>()->bee = unit;
    }
}

// Puts the camera so that the board's centre shows at the layout's canvas point, at its scale.
Camera* BuildCamera(GameObject* root, const Layout& l) {
    const Vec2 design = App::DesignSize();
    const float k = l.worldPerCanvas;
    auto* camera = root->AddChild("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = design.y / 2 * k;
    camera->backgroundColor = Color::RGB(0xcfe8b0);
    camera->depth = 1;
    const float x = -(l.boardCentre.x - design.x / 2) * k;
    const float y = kBoardCentreY - (design.y / 2 - l.boardCentre.y) * k;
    camera->transform().SetPosition({x, y, -10});

    // The garden fills exactly what the camera sees.
    GameObject* garden = root->AddChild("Garden");
    garden->transform().SetPosition({x, y, 5});
    AddSprite(garden, kArt + (l.wide ? "garden_h" : "garden_v"), design * k, kGardenOrder);
    return camera;
}

// Four thick walls just outside the field: a dragged block stops at the frame, and no step of a
// fast drag is long enough to carry it through a wall this deep.
void BuildFrame(GameObject* board) {
    GameObject* frame = board->AddChild("Frame");
    const float half = kField / 2, deep = 200;
    const struct {
        const char* name;
        Vec2 centre, size;
    } walls[] = {
        {"Top", {0, kBoardCentreY + half + deep / 2}, {kField + 2 * deep, deep}},
        {"Bottom", {0, kBoardCentreY - half - deep / 2}, {kField + 2 * deep, deep}},
        {"Left", {-half - deep / 2, kBoardCentreY}, {deep, kField + 2 * deep}},
        {"Right", {half + deep / 2, kBoardCentreY}, {deep, kField + 2 * deep}},
    };
    for (const auto& w : walls) {
        auto* c = frame->AddChild(w.name)->AddComponent<BoxCollider2D>(w.size, w.centre);
        c->SetFriction(0);
        c->SetBounciness(0);
    }
}

// The help hand: a left-pointing hand whose fingertip is a little below and left of its origin,
// with a soft ring under the fingertip as its one child.
GameObject* BuildHand(GameObject* container) {
    GameObject* hand = container->AddChild("Hand");
    AddSprite(hand, kArt + "hand", {132, 120}, kHandOrder);
    GameObject* ring = hand->AddChild("Tap");
    ring->transform().SetLocalPosition({-40, -26, 0});
    AddSprite(ring, kArt + "hand_tap", {64, 64}, kHandOrder - 1);
    ring->AddComponent<TapPulse>();
    hand->SetActive(false);
    return hand;
}

}  // namespace

std::string BlockTemplatePath(int type) {
    return kArt + "Prefab/" + BlockTypeName((Block::BlockType)type);
}

void RegisterBlockTemplates() {
    for (int type = 0; type < 5; ++type) {
        const BlockShape shape = kShapes[type];
        Resources::RegisterTemplate(BlockTemplatePath(type),
                                    [shape](GameObject* root) { BuildBlock(root, shape); });
    }
}

void BuildBoard(GameObject* root, Game* game, const Layout& layout) {
    game->mCamera = BuildCamera(root, layout);
    GameObject* board = root->AddChild("Board");
    GameObject* art = board->AddChild("Art");
    art->transform().SetLocalPosition({0, kBoardCentreY, 0});
    // The picture carries the frame and its shadow around the field.
    AddSprite(art, kArt + "board", {kField + 2 * kFrameWidth + 28, kField + 2 * kFrameWidth + 28},
              kBoardOrder);
    // Stepping stones lead off from the exit, the way the bee flies.
    GameObject* path = board->AddChild("Path");
    path->transform().SetLocalPosition({kCellSide / 2, kBoardCentreY - kField / 2 - kFrameWidth - 104, 0});
    AddSprite(path, kArt + "path", {140, 200}, kBoardOrder - 1);
    BuildFrame(board);
    GameObject* blocks = board->AddChild("Blocks");
    game->mBlockContainer = blocks;
    game->mHand = BuildHand(blocks);
}

}  // namespace ChallengeUnblockPuzzleEscape
