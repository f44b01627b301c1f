// Layout, physics and art of the find-the-love-letter toy: a pile of envelopes on a wooden desk, seen from
// above.
#include "games/mini/find_love_letters/scene.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_builder.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_canvas.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/common/toy_view.h"
#include "games/mini/find_love_letters/game.h"
#include "games/mini/find_love_letters/letter.h"
#include "i18n/screen_adapters.h"

namespace FindLoveLetters {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/FindLoveLetters/";
const std::string kLetterTemplate = "Games/Mini/FindLoveLetters/Prefab/Letter";
constexpr int kDeskOrder = 0, kLetterOrder = 1, kHeartsOrder = 2;
// The faces' art carries the envelope's soft shadow around it.
constexpr Vec2 kFaceArtSize{1.7f, 1.2f};

std::vector<std::string> FacePaths() {
    std::vector<std::string> faces;
    for (int i = 0; i < kFaceCount; ++i) faces.push_back(kArt + "face_" + std::to_string(i));
    return faces;
}

// A paper envelope: light, it slides on the desk and stops soon, turning about where it is held.
void BuildLetter(GameObject* root) {
    root->SetLayer(kLetterLayer);
    auto* body = root->AddComponent<Rigidbody2D>();
    body->SetLinearDamping(5);
    body->SetAngularDamping(5);
    root->AddComponent<BoxCollider2D>(kLetterSize)->SetFriction(0.2f);
    AddSprite(root, kArt + "face_0", kFaceArtSize, kLetterOrder);
    GameObject* heart = root->AddChild("Heart");
    // Just above its own envelope, below the next letter of the pile (0.2 nearer).
    heart->transform().SetLocalPosition({0, -0.04f, -0.1f});
    AddSprite(heart, kArt + "heart", {0.46f, 0.42f}, kLetterOrder);
    heart->SetActive(false);
    auto* letter = root->AddComponent<Letter>();
    letter->mLetterSpriteList = FacePaths();
    letter->mHeart = heart;
}

// The tip: a card at the top, between the gold and the settings button, showing the face to look for.
Image* BuildTip(GameObject* root) {
    GameObject* canvas = MiniCommon::AddToyCanvas(root);
    GameObject* card = ui::Node(canvas, "Tip", ui::kTop, {0, -12}, {250, 104});
    ui::AddImage(card, kArt + "tip_card")->raycastTarget = false;
    ui::AddImage(ui::Node(card, "Look", ui::kLeft, {22, 0}, {58, 58}), "Emoji/🔍")->raycastTarget = false;
    Image* face = ui::AddImage(ui::Node(card, "Face", ui::kRight, {-20, 0}, {130, 92}), kArt + "face_0");
    face->raycastTarget = false;
    ui::AddImage(ui::Node(card, "Heart", ui::kRight, {-66, -2}, {34, 31}), kArt + "heart")->raycastTarget =
        false;
    return face;
}

}  // namespace

void BuildScene(GameObject* root) {
    Resources::RegisterTemplate(kLetterTemplate, BuildLetter);
    auto* world = root->AddComponent<PhysicsWorld2D>(Vec2{0, 0});
    world->SetLayerCollision(kLetterLayer, kLetterLayer, false);  // paper slides over paper
    GameObject* cameraObj = root->AddChild("Camera");
    // Far back: the pile reaches 20 units toward the camera.
    cameraObj->transform().SetLocalPosition({0, 0, -30});
    auto* camera = cameraObj->AddComponent<Camera>();
    camera->backgroundColor = Color::RGB(0xb98a5e);
    // A finger moves one letter at a time: the desk and the letters beneath it hold still.
    camera->keepStillBackdrop = true;
    cameraObj->AddComponent<App::OrthoCameraAdapter>();
    camera->orthographicSize =
        (float)App::ScreenRule::HalfHeight();  // the adapter runs when the tree enters the scene

    const Rect view = MiniCommon::VisibleWorldRect(camera);
    GameObject* desk = root->AddChild("Desk");
    desk->transform().SetLocalPosition({view.Center().x, view.Center().y, 5});
    AddSprite(desk, kArt + "desk", {view.w + 0.2f, view.h + 0.2f}, kDeskOrder);
    // Letters flung off the desk stop a little past the screen's edges, still in reach.
    MiniCommon::AddWalls(root, {view.w / 2 + 0.4f, view.h / 2 + 0.4f}, 0.2f, 0.4f);

    GameObject* letters = root->AddChild("Letters");
    auto* shuffle = letters->AddComponent<AudioSource>();
    GameObject* hearts = root->AddChild("Hearts");
    auto* burst = hearts->AddComponent<ParticleSystem>();
    burst->sprite = Resources::Load<Sprite>(kArt + "heart");
    burst->sortingOrder = kHeartsOrder;
    burst->lifetime = 1.3f;
    burst->speedMin = 1.5f, burst->speedMax = 4.5f;
    burst->gravity = {0, 1.2f};  // hearts float up
    burst->drag = 1.2f;
    burst->startSize = 0.42f, burst->endSize = 0.16f;
    burst->palette = {Color::RGB(0xff6f91), Color::RGB(0xff9eb5), Color::RGB(0xe84a6f), Color::RGB(0xffc2d1)};

    auto* found = root->AddComponent<AudioSource>();
    found->SetClip(Resources::Load<AudioClip>(MiniCommon::SynthClipPath("found_chime", 0)));
    auto* game = root->AddComponent<Game>();
    game->mLetterPrefab = kLetterTemplate;
    game->mLetterContainer = letters;
    game->mLetterTip = BuildTip(root);
    game->m_DragLayers = LayerBit(kLetterLayer);
    game->mCamera = camera;
    game->mHearts = burst;
    game->mShuffle = shuffle;
}

}  // namespace FindLoveLetters
