// Layout, art and sound of the bubble wrap toy: a sheet of clear plastic bubbles on a warm table.
#include "games/mini/bubble_wrap/scene.h"

#include <string>
#include <vector>

#include "app/game_shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/bubble_wrap/bubble.h"
#include "games/mini/bubble_wrap/game.h"
#include "games/mini/common/finger_marker.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_counter.h"
#include "games/mini/common/toy_scene.h"

namespace MiniBubbleWrap {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/BubbleWrap/";
const std::string kBubbleTemplate = "Games/Mini/BubbleWrap/Prefab/Bubble";
// Draw order: the sheet's film, then the bubbles on it.
constexpr int kSheetOrder = 0, kBubbleOrder = 1;
// The film runs this far past the outer bubbles' centres; its shadow takes a little room more,
// and the screen keeps a margin around it all.
constexpr float kFilmEdge = 0.95f;
constexpr float kShadowRoom = 0.25f;
constexpr float kScreenMargin = 0.35f;
// A bubble's picture is drawn on a square a little larger than the bubble, for its shadow.
constexpr float kPictureHalf = 0.64f;
constexpr int kTexturePixels = 128;

struct Looks {
    std::vector<std::shared_ptr<Material>> idle, popped;
    std::vector<std::shared_ptr<AudioClip>> sounds;
};

std::vector<std::shared_ptr<Material>> LoadLooks(const std::string& name, int count) {
    std::vector<std::shared_ptr<Material>> looks;
    for (int i = 0; i < count; ++i) {
        auto material = std::make_shared<Material>();
        material->texture = Resources::Load<Sprite>(kArt + name + std::to_string(i));
        material->textureSize = kTexturePixels;
        looks.push_back(material);
    }
    return looks;
}

// The square the bubble's picture is drawn on.
Mesh Quad(float h) {
    Mesh m;
    m.vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

// Owns the sheet's looks and sounds for as long as the toy is open: the bubble template only
// points at them, so nothing of the toy stays loaded once it is left.
class LooksHolder : public Component {
  public:
    std::shared_ptr<Looks> looks;
};

void BuildBubble(GameObject* bubble, const Looks& looks) {
    bubble->SetLayer(kBubbleLayer);
    auto* mesh = bubble->AddComponent<MeshRenderer>();
    mesh->mesh = Quad(kPictureHalf);
    mesh->sortingOrder = kBubbleOrder;
    // Drawn from a kept picture of its square rather than filled anew every frame.
    mesh->keepQuadPictures = true;
    bubble->AddComponent<CircleCollider2D>(kBubbleTrigger)->SetTrigger(true);
    auto* b = bubble->AddComponent<Bubble>();
    b->mIdleList = looks.idle;
    b->mBrokenList = looks.popped;
    b->mSoundList = looks.sounds;
    mesh->material = looks.idle.front();
}

}  // namespace

void BuildScene(GameObject* root) {
    auto* game = root->AddComponent<Game>();
    // A tall screen takes the sheet upright, 8 bubbles across and 11 rows; a wide one lays it on
    // its side, 13 across and 7 rows.
    if (App::IsLandscape()) game->mW = 13, game->mH = 7;
    const Vec2 half{(game->mW - 1) * Game::kColumnSpacing * 0.5f + kFilmEdge,
                    (game->mH - 1) * Game::kRowSpacing * 0.5f + kFilmEdge};
    const Vec2 middle{0, -Game::kDrop};
    const Vec2 view{half.x + kScreenMargin, half.y + kScreenMargin};
    // The table; the sheet's art is laid on the same colour, so it is drawn opaque.
    Camera* camera = MiniCommon::BuildToyStage(
        root, {0, 0}, Color::RGB(0xefc9a8), {middle.x - view.x, middle.y - view.y, 2 * view.x, 2 * view.y});

    GameObject* film = root->AddChild("Sheet");
    film->transform().SetLocalPosition({middle.x, middle.y, 0});
    AddSprite(film, kArt + (App::IsLandscape() ? "sheet_wide" : "sheet"),
              {2 * (half.x + kShadowRoom), 2 * (half.y + kShadowRoom)}, kSheetOrder);

    auto looks =
        std::make_shared<Looks>(Looks{LoadLooks("bubble_", kIdleLooks), LoadLooks("popped_", kPoppedLooks),
                                      MiniCommon::PreloadHitSounds(kPopRecipe, kPopTakes)});
    root->AddComponent<LooksHolder>()->looks = looks;
    Resources::RegisterTemplate(kBubbleTemplate, [weak = std::weak_ptr<Looks>(looks)](GameObject* b) {
        if (auto held = weak.lock()) BuildBubble(b, *held);
    });

    root->AddComponent<AudioSource>();
    game->mBox = root->AddChild("Box");
    game->mBubblePrefab = kBubbleTemplate;
    game->mTrigger =
        MiniCommon::AddFingerMarker(root, camera, kFingerRadius, kFingerLayer, kFingerPark, "Finger");
    game->mBrokenNumber =
        MiniCommon::AddToyCounter(root, {kArt + "counter_pill", kArt + "counter_icon", Color::RGB(0x5b3a1e)});
}

}  // namespace MiniBubbleWrap
