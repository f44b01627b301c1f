// The UI demo scene: labels in five languages, a paragraph, buttons, a scroll list, a grid,
// a nine-slice panel, a sprite, a textured mesh and particles.
#include "app/demo/ui_demo.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/app_runner.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_builder.h"

// Builds a static showcase scene in one pass, after which a single component keeps it moving.
// BuildUiDemo registers the art, then creates the camera, the world objects and the canvas with
// its widgets, choosing positions from an orientation it reads once, so turning the screen later
// does not lay the scene out again here. The world part hands its mesh and particle objects to
// DemoMotion, which works on them each frame. The canvas part relies on layout groups for rows and
// cells, while the larger blocks sit at hand-fitted offsets.
void RegisterShellArt();

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {
const Color kInk = Color::RGB(0x4a3520);
const Color kSoft = Color::RGB(0x8a6a48);

// Spins the textured mesh and keeps the sparks going.
class DemoMotion : public Component {
  public:
    // Both pointers stay null until BuildUiDemo sets them after adding the component, hence the
    // tests in Update.
    GameObject* meshObject = nullptr;
    ParticleSystem* sparks = nullptr;
    void Update() override {
        // Taken from the total time rather than added up per frame, so the frame rate does not
        // change the speed.
        if (meshObject) meshObject->transform().SetLocalEulerZ(Time::time() * 25);
        // Fires on frames 1, 21, 41 and so on; counted in frames, so bursts come faster at a
        // higher frame rate.
        if (sparks && Time::frameCount() % 20 == 1) sparks->Emit(24);
    }
};

// Appends to the mesh without clearing it, and the triangle indices count from 0, so the renderer
// must come with an empty mesh.
void BuildMesh(MeshRenderer* mr) {
    // A rounded star: a fan of triangles with colours blending from the centre.
    Mesh& m = mr->mesh;
    m.vertices.push_back({0, 0, 0});
    m.uv.push_back({0.5f, 0.5f});
    m.colors.push_back(Color::RGB(0xffffff));
    const int n = 40;
    // Runs to n inclusive: the 41st rim point lies on the first but carries the end colour, and it
    // closes the last triangle.
    for (int i = 0; i <= n; ++i) {
        float a = i * 2 * kPi / n;
        // Five points: the radius swings between 1.25 (i = 0) and 0.75 (i = 4, where 5a is half a
        // turn).
        float r = 1.0f + 0.25f * std::cos(5 * a);
        m.vertices.push_back({std::cos(a) * r, std::sin(a) * r, 0});
        // Leaves r out, so the coordinates stay within 0 to 1 even where the rim reaches 1.25.
        m.uv.push_back({0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        // The cast matters: in integer division i / n would be 0 for every point but the last.
        m.colors.push_back(Color::Lerp(Color::RGB(0xff8a65), Color::RGB(0x7e57c2), i / (float)n));
        // The centre is vertex 0, so rim point i is vertex i + 1. At i = 1 this joins {0, 1, 2},
        // at i = 40 {0, 40, 41}; i = 0 has no earlier rim point to join.
        if (i > 0) m.triangles.insert(m.triangles.end(), {0, i, i + 1});
    }
    mr->material->texture = Resources::Load<Sprite>("Shell/coin");
}

GameObject* DemoButton(GameObject* parent, const std::string& name, const std::string& label,
                       const std::string& art) {
    GameObject* b = Node(parent, name, kCenter, {0, 0}, {200, 80});
    AddSliced(b, art, 0.8f);
    AddButton(b);
    Label(b, "Label", label, 30, Color::RGB(0xffffff))->bold = true;
    return b;
}
}  // namespace

void BuildUiDemo(AppRunner& runner) {
    RegisterShellArt();
    Scene& scene = runner.scene();
    // A square screen counts as portrait.
    bool landscape = Screen::width() > Screen::height();

    GameObject* camObj = scene.CreateObject("Main Camera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 6.67f;
    cam->backgroundColor = Color::RGB(0xfdf3e1);

    GameObject* world = scene.CreateObject("World");
    GameObject* meshObj = world->AddChild("Mesh");
    meshObj->transform().SetLocalPosition(landscape ? Vec3{8.5f, -3.2f, 0} : Vec3{-2.2f, -5.75f, 0});
    BuildMesh(meshObj->AddComponent<MeshRenderer>());
    // Shrinks the star's reach from 1.25 to 0.75, which keeps it clear of the sprite beside it.
    if (!landscape) meshObj->transform().SetLocalScale({0.6f, 0.6f, 1});
    GameObject* spriteObj = world->AddChild("Sprite");
    spriteObj->transform().SetLocalPosition(landscape ? Vec3{10.8f, -3.2f, 0} : Vec3{0.2f, -5.75f, 0});
    spriteObj->AddComponent<SpriteRenderer>()->SetSprite("Emoji/🐄");
    GameObject* sparkObj = world->AddChild("Sparks");
    sparkObj->transform().SetLocalPosition(landscape ? Vec3{9.6f, 0.5f, 0} : Vec3{2.4f, -5.75f, 0});
    auto* sparks = sparkObj->AddComponent<ParticleSystem>();
    sparks->sortingOrder = 5;
    sparks->palette = {Color::RGB(0xffca28), Color::RGB(0xff7043), Color::RGB(0x42a5f5),
                       Color::RGB(0x66bb6a)};
    auto* motion = world->AddComponent<DemoMotion>();
    motion->meshObject = meshObj;
    motion->sparks = sparks;

    GameObject* canvasObj = scene.CreateObject("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvasObj->AddComponent<RectTransform>();
    if (landscape) canvas->referenceResolution = engine::kLandscapeDesignSize;

    // Left column (top in portrait): languages and a paragraph on a nine-slice panel.
    Vec2 panelSize = landscape ? Vec2{620, 700} : Vec2{700, 560};
    // In landscape the right edge falls at 24 + 620 = 644, and the next column starts at 660; a
    // wider panel means moving the buttons and list too.
    GameObject* panel = Node(canvasObj, "Panel", landscape ? kTopLeft : kTop,
                             landscape ? Vec2{24, -24} : Vec2{0, -24}, panelSize);
    AddSliced(panel, "Shell/panel");
    GameObject* langs = Node(panel, "Languages", kTop, {0, -30}, {panelSize.x - 60, 300});
    auto* v = langs->AddComponent<VerticalLayoutGroup>();
    v->spacing = 6;
    // The group sets the row widths, so the 100 given to each line below is only a placeholder.
    v->childControlWidth = true;
    const char* lines[] = {"<color=#e65100>English</color>: Level <color=yellow>1</color>/161",
                           "<color=#c62828>中文</color>：第<color=#f9a825>1</color>关 一刀两断",
                           "<color=#1565c0>Français</color> : Niveau suivant",
                           "<color=#6a1b9a>日本語</color>：次のレベル",
                           "<color=#2e7d32>한국어</color>: 다음 레벨 🎉"};
    for (int i = 0; i < 5; ++i) {
        GameObject* row = Node(langs, "Line" + std::to_string(i), kTop, {0, 0}, {100, 52});
        AddText(row, lines[i], 34, kInk, TextAlign::MiddleLeft);
    }
    // In portrait the languages end 330 down and this takes the bottom 224 of 560, leaving just 6
    // between them.
    GameObject* para =
        Node(panel, "Paragraph", kBottom, {0, 24}, {panelSize.x - 60, landscape ? 330.0f : 200.0f});
    AddText(para,
            "A wrapped paragraph: text flows inside its rectangle and breaks between words, while "
            "中文句子在任意两个字之间换行，"
            "标点不会出现在行首。",
            28, kSoft, TextAlign::UpperLeft);

    // Buttons: normal, held down, disabled.
    GameObject* buttons = Node(canvasObj, "Buttons", landscape ? kTopLeft : kTop,
                               landscape ? Vec2{660, -24} : Vec2{0, -600}, {landscape ? 640.0f : 700.0f, 90});
    // Three buttons of 200 and two gaps of 20 fill the landscape width of 640 exactly; in portrait
    // the centring shares out the spare 60.
    auto* h = buttons->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 20;
    h->childAlignment = {0.5f, 0.5f};
    DemoButton(buttons, "Normal", "Normal", "Shell/button_yellow");
    GameObject* pressed = DemoButton(buttons, "Pressed", "Pressed", "Shell/button_blue");
    // No release follows here, so the button keeps its held-down look.
    pressed->GetComponent<Button>()->OnPointerDown({});
    DemoButton(buttons, "Disabled", "Disabled", "Shell/button_yellow")
        ->GetComponent<Button>()
        ->SetInteractable(false);

    // A scroll list of 100 rows.
    Vec2 listSize = landscape ? Vec2{300, 590} : Vec2{330, 460};
    GameObject* list = Node(canvasObj, "List", landscape ? kTopLeft : kTopLeft,
                            landscape ? Vec2{660, -136} : Vec2{25, -714}, listSize);
    AddSliced(list, "Shell/round_white", 0.6f, Color::RGB(0xf3e3c6));
    // Clips the rows, whose content is far taller than the list.
    list->AddComponent<RectMask>();
    auto* scroll = list->AddComponent<ScrollRect>();
    // 58 is a row of 54 plus the spacing of 4 set below; change them together.
    GameObject* content = Node(list, "Content", kTop, kTop, {0, 0}, {listSize.x - 20, 100 * 58.0f});
    auto* cv = content->AddComponent<VerticalLayoutGroup>();
    cv->spacing = 4;
    cv->childControlWidth = true;
    cv->padding.top = 8;
    for (int i = 1; i <= 100; ++i) {
        GameObject* row = Node(content, "Row" + std::to_string(i), kTop, {0, 0}, {100, 54});
        AddSliced(row, "Shell/round_white", 0.4f, i % 2 ? Color::RGB(0xffffff) : Color::RGB(0xfff8ec));
        Label(row, "Label", "Row " + std::to_string(i), 28, kInk);
    }
    scroll->content = content->GetComponent<RectTransform>();

    // A 5-column grid.
    GameObject* grid = Node(canvasObj, "Grid", landscape ? kTopLeft : kTopRight,
                            landscape ? Vec2{980, -136} : Vec2{-25, -714}, {330, 330});
    // Five cells of 58 and four gaps of 8 take 322 of the 330, across and down.
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {58, 58};
    g->spacing = {8, 8};
    g->constraintCount = 5;
    for (int i = 0; i < 25; ++i) {
        GameObject* cell = Node(grid, std::to_string(i), kCenter, {0, 0}, {58, 58});
        // Dividing by 24, not 25, lets the last cell reach the full end colour; cell 12 is
        // halfway.
        AddSliced(cell, "Shell/tile", 0.5f,
                  Color::Lerp(Color::RGB(0xffe082), Color::RGB(0x81d4fa), i / 24.0f));
        // Labels count from 1 while the object names count from 0.
        Label(cell, "Label", std::to_string(i + 1), 26, kInk);
    }
}

}  // namespace App
