// The result screen of a passed level: a ribbon with three stars over a panel holding the
// description, the star progress toward the next bonus, and the retry and next-level buttons.
#include "app/common_game_result.h"
#include "app/games_data.h"
#include "app/save_manager.h"
#include "app/shared_screens.h"
#include "app/shell_texts.h"
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {
const Color kBrown = Color::RGB(0x5b3a1e);

// A star that pops in with a little overshoot each time it is shown.
GameObject* AddStar(GameObject* stage, const std::string& name, Vec2 pos, float size, float angle) {
    GameObject* slot = Node(stage, name + "Slot", kCenter, pos, {size, size});
    slot->transform().SetLocalEulerZ(angle);
    AddImage(slot, "Shell/result_star_slot");
    GameObject* star = Node(stage, name, kCenter, pos, {size, size});
    star->transform().SetLocalEulerZ(angle);
    AddImage(star, "Shell/result_star");
    auto* anim = star->AddComponent<Animation>();
    anim->AddClip(
        AnimationClip::Make("Pop", 0.35f).Scale("", {{0, {0.2f, 0.2f}}, {0.35f, {1, 1}}}, Ease::BackOut));
    anim->SetPlayOnEnable("Pop");
    return star;
}

Button* AddTextButton(GameObject* parent, const std::string& name, Vec2 pos, const std::string& art,
                      Text** label, std::function<void()> onClick) {
    GameObject* b = Node(parent, name, kCenter, pos, {250, 96});
    AddSliced(b, art, 0.8f);
    Button* button = AddButton(b, std::move(onClick));
    *label = Label(b, "Label", "", 36, {1, 1, 1, 1});
    (*label)->bold = true;
    (*label)->shadowColor = Color::RGB(0x5b3a1e, 0.35f);
    return button;
}
}  // namespace

GameObject* SharedScreens::BuildResult(GameObject* canvas) {
    GameObject* screen = Fill(canvas, "CommonGameResult");
    // Built inactive so the component's creation step runs at its first showing, wired.
    screen->SetActive(false);
    AddColor(screen, Color::RGB(0x000000, 0.45f));  // dims and blocks what is behind

    GameObject* panel = Node(screen, "Panel", kCenter, {0, 91}, {620, 540});
    AddSliced(panel, "Shell/panel");
    Text* desc = AddText(Node(panel, "Desc", kCenter, {0, 42}, {560, 64}), "", 40, kBrown);
    desc->bold = true;

    // The progress block: a star, the bar of 20 stars, and the count below it.
    GameObject* block = Node(panel, "Progress", kCenter, {0, 38}, {420, 100});
    AddImage(Node(block, "Star", kCenter, {-166, 16}, {64, 64}), "Shell/result_star");
    GameObject* track = Node(block, "Track", kCenter, {30, 16}, {270, 40});
    AddSliced(track, "Shell/result_bar_track", 1);
    GameObject* fill = Node(track, "Fill", kLeft, {10, 0}, {0, 28});
    AddSliced(fill, "Shell/result_bar_fill", 0.9f);
    Text* progress = AddText(Node(block, "Count", kCenter, {30, -32}, {270, 44}),
                             "0/" + std::to_string(SaveManager::kStarsPerBonus), 32, Color::RGB(0x9a5a22));
    progress->bold = true;

    GameObject* btns = Node(panel, "BtnGroup", kCenter, {0, -175}, {560, 100});
    auto* c = screen->AddComponent<CommonGameResult>();
    Text *retryLabel = nullptr, *nextLabel = nullptr;
    c->mRestart =
        AddTextButton(btns, "Restart", {-138, 0}, "Shell/button_blue", &retryLabel, [c] { c->OnRestart(); });
    c->mNextLevel = AddTextButton(btns, "NextLevel", {138, 0}, "Shell/button_yellow", &nextLabel,
                                  [c] { c->OnNextLevel(); });

    // The ribbon and the stage of three stars, drawn over the panel's top edge.
    GameObject* dai = Node(screen, "Dai", kCenter, {0, 270}, {560, 220});
    GameObject* ribbon = Node(dai, "Ribbon", kCenter, {0, -56}, {560, 120});
    AddImage(ribbon, "Shell/result_ribbon");
    // The ribbon's title, on its band below the stars.
    Text* passed = AddText(Node(ribbon, "Title", kCenter, {0, -7}, {360, 46}), "", 30, {1, 1, 1, 1});
    passed->bold = true;
    passed->wrap = false;
    passed->shadowColor = Color::RGB(0x8a2a06, 0.8f);
    c->Star0 = AddStar(dai, "Star0", {-150, 6}, 124, 14);
    c->Star2 = AddStar(dai, "Star2", {150, 6}, 124, -14);
    c->Star1 = AddStar(dai, "Star1", {0, 34}, 160, 0);

    // The bonus: a card over the panel with a coin in a burst of light, claimed with one button.
    GameObject* bonus = Fill(screen, "BonusPanel");
    AddColor(bonus, Color::RGB(0x000000, 0.35f));
    bool landscape = Zorvi::GamesData::isLandscape();
    GameObject* card = Node(bonus, "Card", kCenter, {0, landscape ? -30.0f : 70.0f}, {500, 500});
    AddSliced(card, "Shell/panel");
    Text* title = AddText(Node(card, "Title", kTop, {0, -30}, {440, 64}), "", 44, kBrown);
    title->bold = true;
    AddImage(Node(card, "Burst", kCenter, {0, 50}, {230, 230}), "Shell/result_burst");
    auto* coinAnim = Node(card, "Coin", kCenter, {0, 50}, {120, 120});
    AddImage(coinAnim, "Shell/coin");
    auto* bob = coinAnim->AddComponent<Animation>();
    bob->AddClip(AnimationClip::Make("Bob", 1.2f)
                     .Loop()
                     .Scale("", {{0, {1, 1}}, {0.6f, {1.08f, 1.08f}}, {1.2f, {1, 1}}}, Ease::InOut));
    bob->SetPlayOnEnable("Bob");
    Text* amount = AddText(Node(card, "Amount", kCenter, {0, -78}, {440, 54}), "", 38, Color::RGB(0xd97706));
    amount->bold = true;
    GameObject* claim = Node(card, "Claim", kBottom, {0, 32}, {260, 92});
    AddSliced(claim, "Shell/button_yellow", 0.8f);
    AddButton(claim, [c] { c->ClaimBonus1X(); });
    Text* accept = Label(claim, "Label", "", 36, {1, 1, 1, 1});
    accept->bold = true;
    accept->shadowColor = Color::RGB(0x5b3a1e, 0.35f);
    bonus->SetActive(false);

    c->mDai = dai->GetComponent<RectTransform>();
    c->mPanel = panel->GetComponent<RectTransform>();
    c->mDesc = desc;
    c->mBonusProgress = progress;
    c->mStarProgress = fill->GetComponent<RectTransform>();
    c->mBonusPanel = bonus;
    c->mTextKeys = {{retryLabel, "Retry"},
                    {nextLabel, "NextLevel"},
                    {title, "ExtraBonus"},
                    {amount, "Gold*50"},
                    {accept, "Accept"}};
    return screen;
}

void SharedScreens::ShowResult(GameObject* screen, const std::array<int, 4>& data, Callback restart,
                               Callback next, const std::string& desc) {
    auto* c = screen ? screen->GetComponent<CommonGameResult>() : nullptr;
    if (!c) return;
    c->ShowDesc(desc);
    c->ShowBonus(data[3]);
    c->ShowStars(data[0]);
    c->ShowBonusLabel(data[2]);
    c->ShowBonusAnimation(data[1], data[2]);
    c->SetCallback(std::move(restart), std::move(next));
    if (Text* title = screen->FindChild("Dai/Ribbon/Title")
                          ? screen->FindChild("Dai/Ribbon/Title")->GetComponent<Text>()
                          : nullptr)
        title->text = ShellText("LevelPassed");
}

}  // namespace App
