// Layout, effects and art of the firework toy: a town's rooftops under a night sky, six
// fireworks rising from behind them, and a wooden panel of six switches with their numbers.
#include "games/mini/firework/scene.h"

#include <string>

#include "app/game_shell.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "games/mini/firework/burst_shapes.h"
#include "games/mini/firework/firework_switch.h"
#include "games/mini/firework/game.h"
#include "games/mini/firework/launcher.h"

namespace MiniFirework {
using namespace engine;
using namespace engine::ui;

namespace {

const std::string kArt = "Games/Mini/Firework/";
// Draw order in the sky, back to front: the sky, the moon, the sparks, the rooftops.
constexpr int kSkyOrder = 0, kMoonOrder = 1, kSparkOrder = 2, kRoofOrder = 3;
// World units are a hundredth of the design screen, so the sky is laid out like the panel.
constexpr float kDesignPerUnit = 100;

// What each firework is: its burst, its colours, and how its sparks behave in the air.
struct Recipe {
    BurstShape shape;
    uint32_t colour, second;
    float speed;     // of the outer sparks, as a share of the sky's burst speed
    float lifetime;  // of a spark
    float gravity, drag;
    float size;
    float twinkle;
};
const Recipe kRecipes[kFireworkCount] = {
    {BurstShape::Peony, 0xff5a6e, 0xffc2cf, 1, 1.6f, -1.2f, 1.1f, 0.22f, 0},
    {BurstShape::Ring, 0x4fe3c4, 0xffd54f, 1, 1.5f, -0.9f, 1.0f, 0.2f, 0},
    {BurstShape::Willow, 0xffc45a, 0xfff0b8, 0.85f, 2.8f, -1.6f, 1.5f, 0.18f, 0.35f},
    {BurstShape::Chrysanthemum, 0x7fb2ff, 0xffffff, 1, 1.7f, -1.0f, 1.2f, 0.18f, 0.7f},
    {BurstShape::Heart, 0xff7ac0, 0xffd0ea, 0.85f, 1.8f, -0.6f, 0.9f, 0.22f, 0},
    {BurstShape::Star, 0xc59bff, 0xffb35c, 0.9f, 1.7f, -0.7f, 0.9f, 0.2f, 0.2f},
};

// The panel and the sky around it, tall on a portrait phone and wide on a landscape one (design
// pixels, the panel along the bottom of the screen).
struct Layout {
    Vec2 panel;  // size of the wooden panel
    const char* panelArt;
    float switchStep;  // between switch centres
    Vec2 switchSize;
    float switchY, letterY;  // from the panel's centre
    int letterFont;
    float launchSpread;  // shells leave from this far either side of the middle (world)
    float burstSpeed;
    float burstLow, burstHigh;  // where shells burst, as shares of the sky above the panel
    float roofs;                // the top of the rooftops' strip, above the panel (world)
    Vec2 moon;
};

Layout LayoutForScreen() {
    if (App::IsLandscape())
        return {{940, 236}, "panel_wide", 150,  {92, 138}, 20,   -84,         36,
                4.6f,       2.5f,         0.5f, 0.72f,     1.8f, {4.9f, 2.3f}};
    return {{750, 300}, "panel_tall", 118,   {96, 146}, 34,   -100,        40,
            2.7f,       3.3f,         0.42f, 0.68f,     2.4f, {2.3f, 4.6f}};
}

ParticleSystem* AddSparks(GameObject* sky, const std::string& name) {
    auto* p = sky->AddChild(name)->AddComponent<ParticleSystem>();
    p->sortingOrder = kSparkOrder;
    p->palette.clear();  // every spark gets its colour from the shell
    return p;
}

void BuildSky(GameObject* root, const Layout& l, float panelTop) {
    GameObject* sky = root->AddChild("Sky");
    GameObject* night = sky->AddChild("Night");
    AddSprite(night, kArt + "sky", {16, 14}, kSkyOrder);
    GameObject* moon = sky->AddChild("Moon");
    moon->transform().SetLocalPosition({l.moon.x, l.moon.y, 0});
    AddSprite(moon, kArt + "moon", {1.5f, 1.5f}, kMoonOrder);
    GameObject* roofs = sky->AddChild("Rooftops");
    // The roofs peep over the panel; the houses go on down behind it.
    roofs->transform().SetLocalPosition({0, panelTop + l.roofs - 2.8f, 0});
    AddSprite(roofs, kArt + "rooftops", {16, 5.6f}, kRoofOrder);
}

void BuildFireworks(GameObject* root, Game* game, const Layout& l, float panelTop, float skyTop) {
    GameObject* sky = root->FindChild("Sky");
    GameObject* fireworks = root->AddChild("Fireworks");
    const float height = skyTop - panelTop;
    for (int i = 0; i < kFireworkCount; ++i) {
        const Recipe& r = kRecipes[i];
        GameObject* f = fireworks->AddChild("Firework" + std::to_string(i));
        auto* launcher = f->AddComponent<Launcher>();
        launcher->audio = f->AddComponent<AudioSource>();
        launcher->sparks = AddSparks(sky, "Sparks" + std::to_string(i));
        launcher->sparks->lifetime = r.lifetime;
        launcher->sparks->gravity = {0, r.gravity};
        launcher->sparks->drag = r.drag;
        launcher->sparks->startSize = r.size;
        launcher->sparks->endSize = r.size * 0.3f;
        launcher->sparks->twinkle = r.twinkle;
        launcher->trail = AddSparks(sky, "Trail" + std::to_string(i));
        launcher->trail->gravity = {0, -0.6f};
        launcher->trail->drag = 1.5f;
        launcher->trail->startSize = 0.09f;
        launcher->trail->endSize = 0.02f;
        launcher->shape = r.shape;
        launcher->colour = Color::RGB(r.colour);
        launcher->secondColour = Color::RGB(r.second);
        // Side by side along the town, in switch order.
        const float x = -l.launchSpread + 2 * l.launchSpread * i / (kFireworkCount - 1);
        launcher->launchPoint = {x, panelTop + 0.5f};
        launcher->burstLow = panelTop + l.burstLow * height;
        launcher->burstHigh = panelTop + l.burstHigh * height;
        launcher->burstSpeed = l.burstSpeed * r.speed;
        // Not all in step when several are on.
        launcher->intervalMin = 1.6f + 0.13f * i;
        launcher->intervalMax = 2.5f + 0.13f * i;
        f->SetActive(false);
        game->mFireworks.push_back(f);
    }
}

void BuildPanel(GameObject* root, Game* game, const Layout& l) {
    GameObject* canvasObj = root->AddChild("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = 0;  // below the shell's canvas
    canvas->referenceResolution = App::DesignSize();
    canvas->matchWidthOrHeight = App::IsLandscape() ? 1.0f : 0.0f;
    canvasObj->AddComponent<RectTransform>();
    GameObject* panel = Node(canvasObj, "Panel", kBottom, {0, 0}, l.panel);
    AddImage(panel, kArt + l.panelArt);
    GameObject* switches = Node(panel, "Switches", kCenter, {0, 0}, l.panel);
    GameObject* letters = Node(panel, "Letters", kCenter, {0, 0}, l.panel);
    game->mLetterBox = letters;
    for (int i = 0; i < kFireworkCount; ++i) {
        const float x = (i - (kFireworkCount - 1) / 2.0f) * l.switchStep;
        GameObject* s = Node(switches, "Switch" + std::to_string(i), kCenter, {x, l.switchY}, l.switchSize);
        Image* plate = AddImage(s, kArt + "switch_off");
        AddButton(s, [game, i] { game->OnClickSelect(i); });
        GameObject* lampObj = Node(s, "Lamp", kTop, kCenter, {0, -l.switchSize.x * 0.27f},
                                   {l.switchSize.x * 0.52f, l.switchSize.x * 0.52f});
        Image* lamp = AddImage(lampObj, kArt + "lamp", Color::RGB(kRecipes[i].colour, 0));
        lamp->raycastTarget = false;
        auto* look = s->AddComponent<FireworkSwitch>();
        look->firework = game->mFireworks[i];
        look->plate = plate;
        look->lamp = lamp;
        look->offSprite = kArt + "switch_off";
        look->onSprite = kArt + "switch_on";

        Text* label =
            AddText(Node(letters, "Letter" + std::to_string(i), kCenter, {x, l.letterY}, {l.switchStep, 56}),
                    std::to_string(i + 1), l.letterFont, Game::kOffColor);
        label->bold = true;
        label->shadowColor = Color::RGB(0x2a1408, 0.6f);
    }
}

}  // namespace

void BuildScene(GameObject* root) {
    const Layout l = LayoutForScreen();
    const Vec2 design = App::DesignSize();
    // The camera sees the design screen, a hundredth of a world unit to the pixel.
    auto* camera = root->AddChild("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = design.y / 2 / kDesignPerUnit;
    camera->backgroundColor = Color::RGB(0x0b1633);
    camera->transform().SetPosition({0, 0, -10});
    const float bottom = -design.y / 2 / kDesignPerUnit;
    const float panelTop = bottom + l.panel.y / kDesignPerUnit;
    const float skyTop = -bottom - App::TopBandPixels() / kDesignPerUnit;

    auto* game = root->AddComponent<Game>();
    BuildSky(root, l, panelTop);
    BuildFireworks(root, game, l, panelTop, skyTop);
    BuildPanel(root, game, l);
}

}  // namespace MiniFirework
