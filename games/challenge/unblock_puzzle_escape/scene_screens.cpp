// The puzzle's canvas: the main menu, and over the board the level, the moves and the four controls.
#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "games/challenge/unblock_puzzle_escape/game.h"
#include "games/challenge/unblock_puzzle_escape/scene_layout.h"
#include "i18n/i18n_text.h"

namespace ChallengeUnblockPuzzleEscape {
using namespace engine;
using namespace engine::ui;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kInk = Color::RGB(0x5a3414);
const Color kShadow = Color::RGB(0x4a2208, 0.55f);

Text* Bold(Text* t) {
    t->bold = true;
    return t;
}

// A label that takes its text from the region's table.
Zorvi::i18n_Text* Localize(Text* t, const std::string& key, float maxWidth = 0) {
    auto* l = t->gameObject()->AddComponent<Zorvi::i18n_Text>();
    l->mKey = key;
    l->mMaxWidth = maxWidth;
    return l;
}

// A node placed by its centre at a point given from the design screen's top-left.
GameObject* At(GameObject* parent, const std::string& name, Vec2 fromTopLeft, Vec2 size) {
    return Node(parent, name, kTopLeft, kCenter, {fromTopLeft.x, -fromTopLeft.y}, size);
}

// A wide pill button with a localized caption.
GameObject* MenuButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& art, const std::string& key, int fontSize,
                       std::function<void()> onClick) {
    GameObject* b = At(parent, name, pos, size);
    AddSliced(b, kArt + art, size.y / 96.0f * 0.9f);
    AddButton(b, std::move(onClick));
    Text* t = Bold(AddText(Node(b, "Label", kCenter, {0, 4}, size), "", fontSize, kWhite));
    t->shadowColor = kShadow;
    Localize(t, key, size.x - 60);
    return b;
}

// A round wooden control with a picture on it.
GameObject* IconButton(GameObject* parent, const std::string& name, Vec2 pos, float size,
                       const std::string& icon, std::function<void()> onClick) {
    GameObject* b = At(parent, name, pos, {size, size});
    AddImage(b, kArt + "btn_round");
    AddButton(b, std::move(onClick));
    GameObject* pic = Node(b, "Icon", kCenter, {0, 5}, {size * 0.56f, size * 0.56f});
    AddImage(pic, kArt + icon)->raycastTarget = false;
    return b;
}

// A dark wooden pill with a picture on its left and a number beside it; returns the number's label.
Text* ValuePill(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& emoji,
                int fontSize) {
    GameObject* pill = At(parent, name, pos, size);
    AddSliced(pill, kArt + "pill", size.y / 84);
    const float icon = size.y * 0.66f;
    AddImage(Node(pill, "Icon", kLeft, kCenter, {icon * 0.55f + 12, 2}, {icon, icon}), "Emoji/" + emoji)
        ->preserveAspect = true;
    Text* value = Bold(AddText(Node(pill, "Value", kCenter, {icon / 2, 2}, {size.x - icon - 30, size.y - 10}),
                               "", fontSize, kWhite));
    value->shadowColor = kShadow;
    return value;
}

void BuildMainMenu(GameObject* canvas, Game* game, const Layout& l) {
    GameObject* menu = Fill(canvas, "MainMenu");
    game->mMainMenu = menu;
    AddImage(Fill(menu, "Background"), kArt + (l.wide ? "garden_h" : "garden_v"));

    // Name and picture on the left of a wide screen, on top of a tall one; the buttons beside or
    // below them.
    const float titleX = l.wide ? 380 : 375, buttonsX = l.wide ? 1000 : 375;
    GameObject* sign = At(menu, "Title", {titleX, l.wide ? 215.0f : 250.0f}, {600, 210});
    AddImage(sign, kArt + "title_sign");
    Text* title =
        Bold(AddText(Node(sign, "Text", kCenter, {0, 8}, {520, 170}), "", 64, Color::RGB(0xfff4d6)));
    title->shadowColor = Color::RGB(0x5a2a08, 0.7f);
    title->shadowOffset = {0, -4};
    title->lineSpacing = 1.05f;
    Localize(title, "UnblockPuzzleEscape", 520);

    At(menu, "Hero", {titleX, l.wide ? 520.0f : 620.0f}, {l.wide ? 360.0f : 470.0f, l.wide ? 360.0f : 470.0f})
        ->AddComponent<Image>()
        ->SetSprite(kArt + "hero");

    // The level reached, of all.
    game->mMenuProgress =
        ValuePill(menu, "Progress", {buttonsX, l.wide ? 250.0f : 940.0f}, {330, 84}, "🏆", 42);

    MenuButton(menu, "BtnStart", {buttonsX, l.wide ? 400.0f : 1076.0f}, {440, 116}, "btn_green", "StartGame",
               50, [game] { game->OnStartGame(); });
    MenuButton(menu, "BtnSelect", {buttonsX, l.wide ? 540.0f : 1210.0f}, {380, 100}, "btn_orange",
               "SelectLevel>", 42, [game] { game->OnSelectLevel(); });
}

void BuildGameScreen(GameObject* canvas, Game* game, const Layout& l) {
    GameObject* screen = Fill(canvas, "Game");
    game->mGame = screen;

    // The level sits in the top band between the shell's gold display and settings button.
    GameObject* ribbon = Node(screen, "Ribbon", kTop, kCenter, {0, -58}, {270, 80});
    AddSliced(ribbon, kArt + "ribbon", 0.9f);
    Text* level = Bold(AddText(Node(ribbon, "LevelNum", kCenter, {0, 6}, {220, 64}), "", 40, kWhite));
    level->shadowColor = kShadow;
    game->mLevelNum = Localize(level, "Level{0}", 210);

    // Moves so far against the fewest the level needs.
    game->mMoves = ValuePill(screen, "Moves", l.movesPos, {250, 74}, "👣", 38);

    GameObject* group = Fill(screen, "BtnGroup");
    IconButton(group, "Quit", l.buttonPos[0], l.buttonSize, "icon_home", [game] { game->OnQuitGame(); });
    IconButton(group, "Restart", l.buttonPos[1], l.buttonSize, "icon_restart",
               [game] { game->OnRestartGame(); });
    GameObject* undo =
        IconButton(group, "Undo", l.buttonPos[2], l.buttonSize, "icon_undo", [game] { game->OnUndo(); });
    game->mUndo = undo->GetComponent<Button>();
    GameObject* hint =
        IconButton(group, "Hint", l.buttonPos[3], l.buttonSize, "icon_hint", [game] { game->OnGoldHint(); });
    // The price tag: help costs 50 gold each time.
    GameObject* price = Node(hint, "Price", kTopRight, kCenter, {-20, -6}, {92, 42});
    AddSliced(price, kArt + "tag", 0.8f);
    Bold(Label(price, "Cost", "🪙" + std::to_string(App::Rules::kHintPrice), 26, kWhite))->raycastTarget =
        false;
}

}  // namespace

void BuildScreens(GameObject* root, Game* game, const Layout& layout) {
    GameObject* canvasObj = root->AddChild("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = 0;  // below the shell's canvas (gold, settings, shared screens)
    canvas->referenceResolution = App::DesignSize();
    canvasObj->AddComponent<RectTransform>();
    BuildMainMenu(canvasObj, game, layout);
    BuildGameScreen(canvasObj, game, layout);
    game->mGame->SetActive(false);
}

}  // namespace ChallengeUnblockPuzzleEscape
