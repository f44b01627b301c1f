// Layout and art of the idiom game: main menu, play screen, character button, portrait and wide.
#include "games/challenge/guess_the_idiom/scene.h"

#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_builder.h"
#include "games/challenge/guess_the_idiom/picture_sprites.h"
#include "games/challenge/guess_the_idiom/ui_manager.h"

namespace GuessTheIdiom {
using namespace engine;
using namespace engine::ui;

namespace {

const std::string kArt = "Games/Challenge/GuessTheIdiom/";
const std::string kCharTemplate = "Games/Challenge/GuessTheIdiom/Prefab/IdiomChar";
const Color kInk = Color::RGB(0x5b3a1e);
const Color kSoftInk = Color::RGB(0x9a6a3c);
const Color kWhite{1, 1, 1, 1};

// Scales the canvas so the whole design fits the screen whatever its shape: a screen taller than
// the design matches its width (spare room goes to the height), a wider one its height.
class FitCanvas : public Component {
  public:
    void Update() override {
        auto* canvas = GetComponent<Canvas>();
        if (!canvas || Screen::height() <= 0) return;
        const float screen = (float)Screen::width() / (float)Screen::height();
        const float design = canvas->referenceResolution.x / canvas->referenceResolution.y;
        canvas->matchWidthOrHeight = screen < design ? 0.0f : 1.0f;
    }
};

// Everything that differs between the tall phone screen and the wide one (landscape phones, TV).
// The wide layout follows the remote-control grid: answer slots left of the 8 x 4 characters,
// Quit / Restart / Hint below, the shell's settings button above.
struct Layout {
    bool wide;
    float cell, cellGap, charFont;
    float slot, slotGap, slotFont;
    // Where the picture, the slots and the grid hang from: a tall screen keeps them as one block
    // around its middle, so spare height on long phones goes above and below it.
    Vec2 blockAnchor, cardPos;
    float card;
    Vec2 resultPos, charBoxPos, charBoxSize;
    Vec2 quitPos, restartPos, hintPos, buttonSize;
};

Layout TallLayout() {
    Layout l{};
    l.wide = false;
    l.cell = 82, l.cellGap = 7, l.charFont = 50;
    l.slot = 118, l.slotGap = 22, l.slotFont = 74;
    // Design positions from the top of the portrait design screen, moved to the middle anchor.
    const float middle = App::DesignSize().y / 2;
    l.blockAnchor = kCenter, l.cardPos = {0, -124 + middle}, l.card = 512;
    l.resultPos = {0, -662 + middle};
    l.charBoxPos = {0, -810 + middle};
    l.charBoxSize = {8 * 82 + 7 * 7, 4 * 82 + 3 * 7};
    l.buttonSize = {216, 96};
    l.quitPos = {-234, 96}, l.restartPos = {0, 96}, l.hintPos = {234, 96};
    return l;
}

Layout WideLayout() {
    Layout l{};
    l.wide = true;
    l.cell = 96, l.cellGap = 8, l.charFont = 58;
    l.slot = 92, l.slotGap = 10, l.slotFont = 60;
    l.blockAnchor = kTopLeft, l.cardPos = {60, -110}, l.card = 330;
    // The slots line up with the grid's bottom row, which their Right key leads to.
    l.resultPos = {225, -454};
    l.charBoxPos = {460, -140};
    l.charBoxSize = {8 * 96 + 7 * 8, 4 * 96 + 3 * 8};
    l.buttonSize = {216, 92};
    l.quitPos = {225, -636}, l.restartPos = {742, -636}, l.hintPos = {1002, -636};
    return l;
}

Text* Bold(Text* t) {
    t->bold = true;
    return t;
}

// A rounded button with a label; `art` is one of the game's button colours.
GameObject* MakeButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                       const std::string& art, const std::string& label, int fontSize,
                       std::function<void()> onClick) {
    GameObject* b = Node(parent, name, anchor, kCenter, pos, size);
    AddSliced(b, kArt + art, size.y / 96.0f * 0.9f);
    AddButton(b, std::move(onClick));
    Text* t = Bold(AddText(Node(b, "Label", kCenter, {0, 3}, size), label, fontSize, kWhite));
    t->shadowColor = Color::RGB(0x5b2a10, 0.45f);
    return b;
}

// The character button template: a tile with a label; the play screen adds the click handler.
void BuildCharButton(GameObject* root, const Layout& l) {
    root->AddComponent<RectTransform>()->sizeDelta = {l.cell, l.cell};
    AddSliced(root, kArt + "tile", l.cell / 96.0f);
    root->AddComponent<Button>()->pressedScale = 0.9f;
    Bold(AddText(Node(root, "Text", kCenter, {0, 3}, {l.cell, l.cell}), "", (int)l.charFont, kInk));
}

void BuildBackground(GameObject* canvas, const Layout& l) {
    AddImage(Fill(canvas, "Background"), kArt + (l.wide ? "bg_h" : "bg_v"));
}

void BuildMainMenu(GameObject* canvas, UIManager* ui, const Layout& l) {
    GameObject* menu = Fill(canvas, "MainMenu");
    ui->MainMenuRoot = menu;

    // Title and picture on the left of a wide screen, on top of a tall one.
    const Vec2 titleAnchor = l.wide ? Vec2{0.25f, 1} : kTop;
    GameObject* title =
        Node(menu, "Title", titleAnchor, kCenter, {0, l.wide ? -190.0f : -230.0f}, {640, 130});
    const char* titleChars[] = {"看", "图", "猜", "成", "语"};
    const float tile = l.wide ? 104 : 118, gap = l.wide ? 10 : 12;
    for (int i = 0; i < 5; ++i) {
        GameObject* t =
            Node(title, titleChars[i], kCenter, {(i - 2) * (tile + gap), (i % 2) * 8.0f}, {tile, tile});
        t->transform().SetLocalEulerZ(i % 2 ? 4.0f : -4.0f);
        AddImage(t, kArt + "tile_red");
        Text* c = Bold(AddText(Node(t, "Text", kCenter, {0, 4}, {tile, tile}), titleChars[i],
                               (int)(tile * 0.62f), Color::RGB(0xfff3d0)));
        c->shadowColor = Color::RGB(0x6e160c, 0.6f);
    }
    AddText(Node(menu, "Subtitle", titleAnchor, kCenter, {0, l.wide ? -290.0f : -348.0f}, {600, 56}),
            "看图  ·  选字  ·  拼成语", 34, kSoftInk);

    GameObject* hero = Node(menu, "Hero", titleAnchor, kCenter, {0, l.wide ? -470.0f : -560.0f}, {360, 250});
    struct Piece {
        const char* emoji;
        Vec2 pos;
        float size, angle;
    } pieces[] = {{"🐲", {0, -6}, 200, 0},      {"🏮", {-150, 40}, 96, -8},       {"🏮", {150, 40}, 96, 8},
                  {"📜", {-120, -90}, 84, -14}, {"🖌️", {124, -86}, 84, 12}, {"✨", {80, 100}, 60, 0}};
    for (const Piece& p : pieces) {
        GameObject* e = Node(hero, p.emoji, kCenter, p.pos, {p.size, p.size});
        e->transform().SetLocalEulerZ(p.angle);
        AddImage(e, std::string("Emoji/") + p.emoji)->preserveAspect = true;
    }

    // Progress: the level reached and the bonus chests, numbers in yellow on dark pills.
    const Vec2 sideAnchor = l.wide ? Vec2{0.75f, 1} : kTop;
    GameObject* panel =
        Node(menu, "Progress", sideAnchor, kCenter, {0, l.wide ? -300.0f : -800.0f}, {560, 200});
    AddSliced(panel, kArt + "panel");
    struct Row {
        const char* name;
        const char* caption;
        float y;
    } rows[] = {{"Level", "🏆  关卡进度", 44}, {"Bonus", "🎁  奖励宝箱", -44}};
    for (const Row& r : rows) {
        GameObject* row = Node(panel, r.name, kCenter, {0, r.y}, {480, 72});
        AddText(Node(row, "Caption", kLeft, kLeft, {0, 0}, {260, 72}), r.caption, 36, kInk,
                TextAlign::MiddleLeft);
        GameObject* pill = Node(row, "Pill", kRight, kRight, {0, 0}, {190, 64});
        AddSliced(pill, kArt + "pill_dark", 1);
        Text* value = Bold(Label(pill, "Value", "", 38, kWhite));
        (r.y > 0 ? ui->LevelInfo : ui->BonusInfo) = value;
    }

    MakeButton(menu, "BtnStart", sideAnchor, {0, l.wide ? -490.0f : -1040.0f}, {440, 116}, "btn_red",
               "开始游戏", 52, [ui] { ui->onClickStartGame(); });
    MakeButton(menu, "BtnSelect", sideAnchor, {0, l.wide ? -620.0f : -1176.0f}, {360, 96}, "btn_orange",
               "选择关卡", 40, [ui] { ui->onSelectLevel(); });
}

void BuildGame(GameObject* canvas, UIManager* ui, const Layout& l) {
    GameObject* game = Fill(canvas, "Game");
    ui->GameRoot = game;

    // The level label sits in the top bar between the shell's gold display and settings button.
    GameObject* ribbon = Node(game, "Ribbon", kTop, kCenter, {0, -58}, {244, 76});
    AddSliced(ribbon, kArt + "ribbon", 0.87f);
    Text* level = Bold(AddText(Node(ribbon, "LevelNum", kCenter, {0, 6}, {200, 60}), "", 40, kWhite));
    level->shadowColor = Color::RGB(0x6e160c, 0.6f);
    ui->LevelNum = level;

    GameObject* card =
        Node(game, "PictureCard", l.blockAnchor, l.wide ? kTopLeft : kTop, l.cardPos, {l.card, l.card});
    AddSliced(card, kArt + "card", l.wide ? 0.8f : 1.0f);
    const float inset = l.wide ? 16 : 22;
    // The level's picture comes in when a level is shown.
    ui->IdiomImage = Fill(card, "Picture", inset, inset, inset, inset)->AddComponent<Image>();
    GameObject* badge =
        Node(card, "Diff", kTopLeft, kCenter, {l.wide ? 64.0f : 86.0f, -8}, {l.wide ? 104.0f : 128.0f, 52});
    ui->DiffBadge = AddSliced(badge, kArt + "pill", 1);
    ui->DiffInfo = Bold(Label(badge, "DiffInfo", "", l.wide ? 28 : 32, kWhite));

    GameObject* panel = Fill(game, "IdiomPanel");
    const float boxW = 4 * l.slot + 3 * l.slotGap;
    GameObject* box = Node(panel, "ResultBox", l.blockAnchor, kTop, l.resultPos, {boxW, l.slot});
    const char* slotNames[] = {"Idiom", "Idiom_01", "Idiom_02", "Idiom_03"};
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = Node(box, slotNames[i], kLeft, kCenter, {l.slot / 2 + i * (l.slot + l.slotGap), 0},
                                {l.slot, l.slot});
        AddImage(slot, kArt + "slot");
        ui->IdiomResults.push_back(Bold(AddText(Node(slot, "Text", kCenter, {0, 3}, {l.slot, l.slot}), "",
                                                (int)l.slotFont, Color::RGB(0x3a2210))));
    }

    GameObject* chars =
        Node(panel, "CharBox", l.blockAnchor, kTop,
             l.wide ? l.charBoxPos + Vec2{l.charBoxSize.x / 2, 0} : l.charBoxPos, l.charBoxSize);
    // Columns of four, filled top to bottom: button k stands in column k / 4, row k % 4, which is
    // the grid the remote-control map walks.
    auto* grid = chars->AddComponent<GridLayoutGroup>();
    grid->cellSize = {l.cell, l.cell};
    grid->spacing = {l.cellGap, l.cellGap};
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 4;
    grid->childAlignment = {0.5f, 0.5f};
    ui->IdiomContainer = chars;
    ui->IdiomPrefab = kCharTemplate;

    GameObject* buttons = Fill(game, "BtnGroup");
    const Vec2 anchor = l.wide ? kTopLeft : kBottom;
    const int font = l.wide ? 36 : 38;
    MakeButton(buttons, "Quit", anchor, l.quitPos, l.buttonSize, "btn_brown", "🏠 返回", font,
               [ui] { ui->InitMainMenu(); });
    MakeButton(buttons, "Restart", anchor, l.restartPos, l.buttonSize, "btn_orange", "🔄 重来", font,
               [ui] { ui->OnRestart(); });
    GameObject* hint = MakeButton(buttons, "Hint", anchor, l.hintPos, l.buttonSize, "btn_green", "💡 提示",
                                  font, [ui] { ui->onCastGoldHint(); });
    // The price tag: a hint costs 50 gold each time.
    GameObject* price = Node(hint, "Price", kTopRight, kCenter, {-44, 0}, {92, 40});
    AddSliced(price, kArt + "pill", 0.8f, Color::RGB(0xd7372a));
    Bold(Label(price, "Cost", "🪙" + std::to_string(App::Rules::kHintPrice), 24, kWhite));
}

}  // namespace

void BuildScene(GameObject* root) {
    RegisterPictureSprites();
    const Layout l = App::IsLandscape() ? WideLayout() : TallLayout();
    // The template follows the layout of the build (which can change between test boots).
    Resources::RegisterTemplate(kCharTemplate, [l](GameObject* b) { BuildCharButton(b, l); });

    GameObject* canvasObj = root->AddChild("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = 0;  // below the shell's canvas (gold, settings, shared screens)
    canvas->referenceResolution = App::DesignSize();
    canvasObj->AddComponent<RectTransform>();
    canvasObj->AddComponent<FitCanvas>();
    auto* ui = canvasObj->AddComponent<UIManager>();

    BuildBackground(canvasObj, l);
    BuildMainMenu(canvasObj, ui, l);
    BuildGame(canvasObj, ui, l);
    GameObject* fx = Fill(canvasObj, "Fx");
    fx->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    ui->FxLayer = fx;
    ui->GameRoot->SetActive(false);
}

}  // namespace GuessTheIdiom
