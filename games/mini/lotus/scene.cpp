// Layout, physics and art of the lotus pond toy: a garden pond seen from above, lily pads on drifting water.
#include "games/mini/lotus/scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/game_shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "games/mini/common/hit_sound.h"
#include "games/mini/common/toy_scene.h"
#include "games/mini/common/toy_view.h"
#include "games/mini/lotus/game.h"
#include "games/mini/lotus/lotus.h"
#include "games/mini/lotus/pond_shape.h"
#include "games/mini/lotus/realistic_water.h"
#include "games/mini/lotus/wall.h"

namespace MiniLotus {
using namespace engine;

namespace {

const std::string kArt = "Games/Mini/Lotus/";
constexpr const char* kPlopRecipe = "water_plop";
constexpr int kPlopTakes = 6;
// Draw order, back to front: the lawn's tufts (clear of the pond and its bank, so first: they hold
// still and the camera keeps them with the grass as one picture), water, the shade under the shore,
// pad shadows, the shore and what grows on it, pads, blossoms.
constexpr int kLawnOrder = -1, kWaterOrder = 0, kShadeOrder = 1, kShadowOrder = 2, kBankOrder = 3,
              kBankDecorOrder = 4, kLeafOrder = 5, kBlossomOrder = 6;
constexpr int kOutlinePoints = 72;
constexpr float kBankWidth = 0.55f;
// World units per tile of the water texture.
constexpr float kWaterTile = 3.2f;
const Color kGrass = Color::RGB(0x9cbf72);

Rect Bounds(const std::vector<Vec2>& points) {
    Vec2 lo = points.front(), hi = lo;
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Tufts of grass and little flowers on the lawn around the pond, on a jittered grid that leaves
// the shore free: a fixed pattern, the same every time.
void BuildLawn(GameObject* root, Rect view, const std::vector<Vec2>& shore) {
    GameObject* lawn = root->AddChild("Lawn");
    lawn->transform().SetLocalPosition({0, 0, 1.5f});
    const Rect pond = Bounds(shore);
    int k = 0;
    for (float y = view.y + 0.4f; y < view.y + view.h; y += 1.15f) {
        for (float x = view.x + 0.3f; x < view.x + view.w; x += 1.3f, ++k) {
            const Vec2 p{x + 0.45f * std::sin(k * 2.3f), y + 0.4f * std::cos(k * 1.7f)};
            // Clear of the pond and its bank.
            const Vec2 q{p.x / (pond.w / 2 + kBankWidth + 0.45f), p.y / (pond.h / 2 + kBankWidth + 0.45f)};
            if (std::pow(std::fabs(q.x), 2.6f) + std::pow(std::fabs(q.y), 2.6f) < 1) continue;
            const int kind = (k * 5) % 7;
            GameObject* o = lawn->AddChild("Tuft");
            o->transform().SetLocalPosition({p.x, p.y, 0});
            o->transform().SetLocalEulerZ(41.0f * k);
            const char* art = kind < 4 ? "tuft" : (kind < 6 ? "daisy" : "clover");
            const float size = kind < 4 ? 0.55f + 0.08f * (k % 3) : 0.36f;
            AddSprite(o, kArt + art, {size, size}, kLawnOrder);
        }
    }
}

// One pad: its home (a still object the pad's place and size hang from), the pad itself named
// "Lotus" with its blossom as first child, and its shadow apart from it.
void BuildLeaf(GameObject* pads, GameObject* shadows, Vec3 home, int index) {
    GameObject* homeObj = pads->AddChild("Home" + std::to_string(index));
    homeObj->transform().SetLocalPosition({home.x, home.y, 0});
    homeObj->transform().SetLocalEulerZ(home.z);
    GameObject* leaf = homeObj->AddChild("Lotus");
    leaf->SetLayer(kLeafLayer);
    leaf->transform().SetLocalPosition({0, 0, -1});
    auto* body = leaf->AddComponent<Rigidbody2D>();
    body->SetLinearDamping(1.4f);  // water holds a pad back quickly
    body->SetAngularDamping(2.5f);
    auto* collider = leaf->AddComponent<CircleCollider2D>(kLeafRadius);
    collider->SetBounciness(0.25f);
    collider->SetFriction(0.3f);
    AddSprite(leaf, kArt + "pad_" + std::to_string(index % 3), {2.1f * kLeafRadius, 2.1f * kLeafRadius},
              kLeafOrder);
    GameObject* blossom = leaf->AddChild("Blossom");
    // Off centre, where the pad's stem would hold it, and turned its own way.
    blossom->transform().SetLocalPosition({0.18f, -0.12f, -0.05f});
    blossom->transform().SetLocalEulerZ(37.0f * index);
    AddSprite(blossom, kArt + "blossom", {1.05f, 1.05f}, kBlossomOrder);

    GameObject* shadow = shadows->AddChild("Shadow" + std::to_string(index));
    // Sized for an average home (0.8): its offset and softness hide the little difference.
    AddSprite(shadow, kArt + "pad_shadow", Vec2{2.3f, 2.3f} * kLeafRadius * 0.8f, kShadowOrder);
    auto* lotus = leaf->AddComponent<Lotus>();
    lotus->mShadow = shadow;
    lotus->shadowSize = 0.16f;  // the sun high and a little to the left
}

// A band round the pond under `parent`, in arcs: each is kept as a picture of its own, so drawing
// it covers the band rather than the whole box round the pond.
void AddRing(GameObject* parent, const std::vector<Vec2>& inner, const std::vector<Vec2>& outer,
             Color innerColor, Color outerColor, int order, bool translucent) {
    constexpr int kArcs = 12;
    const int n = (int)inner.size(), per = (n + kArcs - 1) / kArcs;
    for (int first = 0; first < n; first += per) {
        auto* arc = parent->AddChild("Arc")->AddComponent<MeshRenderer>();
        arc->sortingOrder = order;
        arc->keepTranslucentPicture = translucent;
        arc->mesh = RingMesh(inner, outer, innerColor, outerColor, first, std::min(per, n - first));
    }
}

void BuildPond(GameObject* root, const std::vector<Vec2>& shore) {
    GameObject* water = root->AddChild("Water");
    water->transform().SetLocalPosition({0, 0, 2});
    auto* surface = water->AddComponent<MeshRenderer>();
    surface->sortingOrder = kWaterOrder;
    // Brightest where the sky is reflected, up to the left.
    const Rect b = Bounds(shore);
    // Cells of a tenth of a tile, kept to within 0.23 of the shore: every bit of the pond is
    // covered, and no corner reaches past the bank.
    const Mesh grid =
        GridMesh(shore, kWaterTile / 10, 0.23f, kWaterTile, {b.x + b.w * 0.3f, b.y + b.h * 0.7f}, 0.8f);
    // The drifting texture, shaded by the light, is copied by whole pixels over the pond where the
    // renderer has no GPU: filled triangle by triangle it would cost a good part of every frame.
    // Every triangle is filled where it is drawn as triangles, so the texture's cuts leave no seams.
    surface->mesh = grid;
    surface->fillEveryTriangle = true;
    surface->scrollByWholePixels = true;
    surface->material->texture = Resources::Load<Sprite>(kArt + "water");
    surface->material->textureSize = 384;
    surface->material->repeatTexture = true;
    auto* drift = water->AddComponent<RealisticWater>();
    // Slow enough to feel like a breeze on the water, not a current.
    drift->scrollSpeedX = 0.012f;
    drift->scrollSpeedY = 0.007f;
    GameObject* shade = root->AddChild("ShoreShade");
    shade->transform().SetLocalPosition({0, 0, 1.8f});
    // It holds still: kept as a picture rather than blended triangle by triangle every frame.
    AddRing(shade, Offset(shore, -0.45f), shore, Color::RGB(0x1d3b36, 0), Color::RGB(0x1d3b36, 0.35f),
            kShadeOrder, true);

    GameObject* bank = root->AddChild("Bank");
    bank->transform().SetLocalPosition({0, 0, 1});
    AddRing(bank, shore, Offset(shore, kBankWidth), Color::RGB(0x7c6e4b), kGrass, kBankOrder, false);
    // The edge the pads are sent home by.
    GameObject* edge = root->AddChild("Edge");
    auto* edgeCollider = edge->AddComponent<EdgeCollider2D>(shore, true);
    edgeCollider->SetBounciness(0.2f);
    edge->AddComponent<Wall>();

    // Pebbles along the shore, every so often a clump of reeds: a fixed pattern, the same each time.
    const int n = (int)shore.size();
    for (int i = 0; i < n; i += 2) {
        const Vec2 p = shore[i], dir = p.Normalized();
        const int k = (i * 7) % 5;
        GameObject* stone = bank->AddChild("Pebble");
        stone->transform().SetLocalPosition(
            {p.x + dir.x * (0.1f + 0.04f * k), p.y + dir.y * (0.1f + 0.04f * k), -0.1f});
        stone->transform().SetLocalEulerZ(53.0f * i);
        const float size = 0.32f + 0.06f * ((i * 3) % 4);
        AddSprite(stone, kArt + "pebble_" + std::to_string(k % 3), {size, size * 0.75f}, kBankDecorOrder);
    }
    for (float angle : {28.0f, 152.0f, 211.0f, 330.0f}) {
        const Vec2 p = shore[(int)(angle / 360 * n) % n], dir = p.Normalized();
        GameObject* reeds = bank->AddChild("Reeds");
        reeds->transform().SetLocalPosition({p.x + dir.x * 0.55f, p.y + dir.y * 0.55f, -0.2f});
        AddSprite(reeds, kArt + "reeds", {1.3f, 1.3f}, kBankDecorOrder);
    }
}

}  // namespace

const PondLayout& PondLayoutFor(bool landscape) {
    // Homes with their pads' turn; at the largest home size every pad clears the shore and its
    // neighbours (the tests hold the layouts to that).
    static const PondLayout tall{{3.35f, 5.4f},
                                 {{-1.55f, 3.5f, 20},
                                  {1.4f, 3.55f, -40},
                                  {0.15f, 1.65f, 110},
                                  {-1.75f, 0.0f, 200},
                                  {1.7f, -0.35f, 60},
                                  {-0.45f, -2.05f, -80},
                                  {1.35f, -3.55f, 150},
                                  {-1.3f, -3.7f, 30}}};
    static const PondLayout wide{{6.3f, 3.1f},
                                 {{-4.4f, 0.8f, 20},
                                  {-2.75f, -1.0f, -40},
                                  {-1.0f, 1.05f, 110},
                                  {0.6f, -0.85f, 200},
                                  {2.2f, 1.0f, 60},
                                  {3.7f, -0.85f, -80},
                                  {4.75f, 0.95f, 150},
                                  {-4.5f, -1.25f, 30}}};
    return landscape ? wide : tall;
}

void BuildScene(GameObject* root) {
    const PondLayout& layout = PondLayoutFor(App::IsLandscape());
    const Vec2 outer = layout.half + Vec2{kBankWidth + 0.25f, kBankWidth + 0.25f};
    Camera* camera =
        MiniCommon::BuildToyStage(root, {0, 0}, kGrass, {-outer.x, -outer.y, 2 * outer.x, 2 * outer.y});
    camera->keepStillBackdrop = true;
    const std::vector<Vec2> shore = PondOutline(layout.half, kOutlinePoints);
    BuildPond(root, shore);
    BuildLawn(root, MiniCommon::VisibleWorldRect(camera), shore);

    GameObject* shadows = root->AddChild("Shadows");
    GameObject* pads = root->AddChild("Pads");
    for (size_t i = 0; i < layout.homes.size(); ++i) BuildLeaf(pads, shadows, layout.homes[i], (int)i);

    auto* game = root->AddComponent<Game>();
    game->mCamera = camera;
    game->m_DragLayers = LayerBit(kLeafLayer);
    root->AddComponent<AudioSource>()->SetVolume(0.8f);
    for (int take = 0; take < kPlopTakes; ++take)
        game->mAudioClips.push_back(Resources::Load<AudioClip>(MiniCommon::SynthClipPath(kPlopRecipe, take)));
}

}  // namespace MiniLotus
