// The idiom game's main menu and play screen: levels, characters, answer slots, hints, passes.
#include "games/challenge/guess_the_idiom/ui_manager.h"

#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_chars.h"
#include "engine/ui/ui_builder.h"
#include "games/challenge/guess_the_idiom/focus.h"
#include "games/challenge/guess_the_idiom/game_manager.h"
#include "games/challenge/guess_the_idiom/tween.h"

namespace GuessTheIdiom {
using engine::GameObject;
using engine::Text;
using engine::Vec2;

namespace {

App::GameShell* Shell() {
    return App::GameShell::instance;
}

void ReplaceFocus(const App::FocusData& data, const std::string& base) {
    if (App::FocusMaps::instance) App::FocusMaps::instance->ReplaceFocusData(data, base);
}

void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// The idiom's characters one by one (each is several UTF-8 bytes).
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (uint32_t cp : engine::DecodeUtf8(s)) {
        out.emplace_back();
        engine::AppendUtf8(out.back(), cp);
    }
    return out;
}

// The slot's centre in canvas coordinates (origin at the canvas's bottom-left).
Vec2 CanvasCentre(GameObject* o) {
    auto* rt = o->GetComponent<engine::RectTransform>();
    if (!rt) return {};
    return rt->frame().Map(rt->rect().Center());
}

const engine::Color kBadgeColors[] = {engine::Color::RGB(0x5aa83c), engine::Color::RGB(0xf08a24),
                                      engine::Color::RGB(0xd9412e)};

}  // namespace

void UIManager::Start() {
    InitMainMenu();
    if (Shell()) Shell()->TryShowTVFirst();
}

void UIManager::Update() {
    // Back as soon as the result screen has gone, whichever way it was closed.
    if (mControlsAside && !(Shell() && Shell()->IsCommonGameResultShown())) SetPlayControlsShown(true);
}

void UIManager::SetPlayControlsShown(bool shown) {
    mControlsAside = !shown;
    if (!GameRoot) return;
    for (const char* name : {"IdiomPanel", "BtnGroup"}) {
        GameObject* o = GameRoot->FindChild(name);
        if (!o) continue;
        auto* group = o->GetComponent<engine::CanvasGroup>();
        if (!group) group = o->AddComponent<engine::CanvasGroup>();
        group->alpha = shown ? 1.0f : 0.0f;
        group->blocksRaycasts = shown;
    }
}

void UIManager::InitMainMenu() {
    // Characters still on their way land at once rather than fly over the menu.
    if (FxLayer)
        for (int i = FxLayer->childCount() - 1; i >= 0; --i)
            if (auto* flight = FxLayer->GetChild(i)->GetComponent<Tween>()) flight->Finish();
    SetActive(MainMenuRoot, true);
    SetActive(GameRoot, false);
    GameManager* gm = GameManager::GetInstance();
    const int count = gm->GetLevelCount();
    if (LevelInfo)
        LevelInfo->text =
            "<color=yellow>" + std::to_string(gm->levelNumMax) + "</color>/" + std::to_string(count);
    if (BonusInfo)
        BonusInfo->text =
            "<color=yellow>" + std::to_string(gm->GetBonusNum()) + "</color>/" + std::to_string(count / 20);
    ReplaceFocus(Focus::MainMenu, Focus::MainMenuPrev);
}

void UIManager::ShowGameRoot() {
    SetActive(MainMenuRoot, false);
    SetActive(GameRoot, true);
}

void UIManager::onClickStartGame() {
    ShowGameRoot();
    // Start always resumes at the highest level reached.
    GameManager::GetInstance()->ForceResetLevelNum();
    InitResult();
    FillIdiomImage();
    FillIdioms();
    ShowGameFocus();
}

void UIManager::ShowGameFocus() {
    ReplaceFocus(Focus::Game, Focus::GamePrev);
}

void UIManager::onSelectLevel() {
    if (!Shell()) return;
    GameManager* gm = GameManager::GetInstance();
    Shell()->ShowCommonLevelSelector(gm->mKey(), gm->GetLevelCount(),
                                     Guarded([this](int level) { OnUserSelectLevel(level); }));
}

void UIManager::OnUserSelectLevel(int levelNum) {
    GameManager::GetInstance()->ForceSetLevelNum(levelNum);
    ShowGameRoot();
    InitResult();
    FillIdiomImage();
    FillIdioms();
    // The remote moves on the play screen now, as after Start (it lands once the selector's
    // own map has gone).
    ShowGameFocus();
}

void UIManager::InitResult() {
    mPassed = false;
    for (Text* slot : IdiomResults) {
        slot->text = "";
        GameObject* target = slot->gameObject()->parent();
        // The button is added once, so calling this again adds no second handler.
        if (!target || target->GetComponent<engine::Button>()) continue;
        engine::ui::AddButton(target, [this, slot] {
            if (slot->text.empty()) return;
            slot->text = "";
            mPassed = false;
        });
    }
}

void UIManager::ClearResult() {
    mPassed = false;
    for (Text* slot : IdiomResults) slot->text = "";
}

void UIManager::FillIdiomImage() {
    GameManager* gm = GameManager::GetInstance();
    if (IdiomImage) IdiomImage->sprite = gm->GetLevelImage();
    if (DiffInfo) DiffInfo->text = gm->GetLevelDiffLabel();
    if (DiffBadge) DiffBadge->color = kBadgeColors[std::clamp(gm->GetLevelDiffNumber(), 1, 3) - 1];
    if (LevelNum) LevelNum->text = "第" + std::to_string(gm->levelNum) + "关";
    engine::Log::Info("GuessTheIdiom level " + std::to_string(gm->levelNum) +
                      " answer: " + gm->GetIdiomResult());
}

void UIManager::FillIdioms() {
    if (!IdiomContainer) return;
    // Destruction waits for the end of the frame; hiding the old buttons at once keeps them out
    // of the layout and of path lookups in the meantime.
    for (int i = IdiomContainer->childCount() - 1; i >= 0; --i) {
        GameObject* old = IdiomContainer->GetChild(i);
        old->SetActive(false);
        engine::Destroy(old);
    }
    const std::vector<std::string> chars = GameManager::GetInstance()->GetLevelChars();
    // The new set springs in as a whole. Buttons themselves are never scaled by a tween: a press
    // remembers the scale it found and would restore a half-popped one.
    Tween::Pop(IdiomContainer, 0.3f);
    for (size_t i = 0; i < chars.size(); ++i) {
        GameObject* b = engine::Resources::Instantiate(IdiomPrefab, IdiomContainer);
        if (!b) return;
        b->SetName(std::to_string(i));
        Text* label = b->GetComponentInChildren<Text>(true);
        auto* button = b->GetComponent<engine::Button>();
        if (!label || !button) continue;
        label->text = chars[i];
        button->AddListener([this, label] {
            if (OnClickChr(label))
                CheckPass();
            else if (IdiomResults.size() && !IdiomResults.front()->gameObject()->destroyPending())
                // Four slots already hold a wrong answer: a nudge to take one out.
                Shake::Run(IdiomResults.front()->gameObject()->parent()->parent());
        });
    }
}

bool UIManager::OnClickChr(Text* txt) {
    for (Text* slot : IdiomResults) {
        if (!slot->text.empty()) continue;
        slot->text = txt->text;
        FlyToSlot(txt, slot);
        return true;
    }
    return false;
}

void UIManager::FlyToSlot(Text* from, Text* slot) {
    GameObject* tile = from->gameObject();
    while (tile && tile->parent() != IdiomContainer) tile = tile->parent();
    GameObject* target = slot->gameObject()->parent();
    if (!FxLayer || !tile || !target) return;
    auto* tileRect = tile->GetComponent<engine::RectTransform>();
    auto* slotRect = target->GetComponent<engine::RectTransform>();
    if (!tileRect || !slotRect) return;

    // A copy of the tile travels; the slot's own letter shows when the copy lands.
    const Vec2 size{tileRect->rect().w, tileRect->rect().h};
    GameObject* ghost = engine::ui::Node(FxLayer, "Flying", engine::ui::kBottomLeft, engine::ui::kCenter,
                                         CanvasCentre(tile), size);
    if (auto* art = tile->GetComponent<engine::Image>()) {
        auto* img = ghost->AddComponent<engine::Image>();
        img->sprite = art->sprite;
        img->type = art->type;
        img->pixelsPerUnitMultiplier = art->pixelsPerUnitMultiplier;
        img->raycastTarget = false;
    }
    Text* copy = engine::ui::Label(ghost, "Text", from->text, from->fontSize, from->color);
    copy->bold = from->bold;
    const float k = size.x > 0 ? slotRect->rect().w / size.x : 1;
    engine::Color shown = slot->color;
    shown.a = 1;
    slot->color.a = 0;
    Tween::Run(ghost, {CanvasCentre(tile), {1, 1}}, {CanvasCentre(target), {k, k}}, 0.24f,
               engine::Ease::InOut, [ghost, slot, shown] {
                   slot->color = shown;
                   Tween::Pop(slot->gameObject(), 0.2f);
                   engine::Destroy(ghost);
               });
}

void UIManager::CheckPass() {
    GameManager* gm = GameManager::GetInstance();
    const std::vector<std::string> result = SlotTexts();
    if (mPassed) return;
    if (!gm->CheckPass(result)) {
        bool full = true;
        for (const std::string& s : result) full = full && !s.empty();
        // A wrong full answer gets no message, only a shake once the last character has landed.
        if (full && !IdiomResults.empty())
            Invoke("ShakeAnswer", 0.25f,
                   [box = IdiomResults.front()->gameObject()->parent()->parent()] { Shake::Run(box); });
        return;
    }
    mPassed = true;
    const App::LevelResult record = gm->BonusStar();
    if (!Shell()) return;
    Shell()->ShowCommonGameResult({record[0], record[1], record[2], record[3]},
                                  Guarded([this] { OnRestart(); }), Guarded([this] { OnNextLevel(); }),
                                  "答案: " + gm->GetIdiomResult());
    SetPlayControlsShown(false);
    // Every pass pays, a replayed level too.
    Shell()->ChangeGold(App::Rules::kGoldPerPass * gm->GetLevelDiffNumber());
}

std::vector<std::string> UIManager::SlotTexts() const {
    std::vector<std::string> out;
    for (const Text* slot : IdiomResults) out.push_back(slot->text);
    return out;
}

void UIManager::onCastGoldHint() {
    if (!Shell() || !Shell()->ChangeGold(-App::Rules::kHintPrice))
        return;  // the shell has told the player why
    GameManager* gm = GameManager::GetInstance();
    const std::vector<std::string> chars = Characters(gm->GetIdiomResult());
    const std::string first = chars.empty() ? "" : chars.front();
    const std::string last = chars.size() < 4 ? "" : chars[3];
    Shell()->ShowConfirm("答案提示", "首字: " + first + "\n尾字: " + last + "\n\n" + gm->GetLevelHint(),
                         nullptr);
}

void UIManager::OnRestart() {
    if (Shell()) Shell()->HideCommonGameResult();
    ClearResult();
}

void UIManager::OnNextLevel() {
    if (Shell()) Shell()->HideCommonGameResult();
    GameManager* gm = GameManager::GetInstance();
    if (gm->IsLastLevel()) {
        ShowCompletion();
        return;
    }
    gm->NextLevel();
    App::CallHost("LevelNum", std::to_string(gm->levelNum));
    ClearResult();
    FillIdiomImage();
    FillIdioms();
    App::CallHost("Challenge_NextLevel", "GuessTheIdiom");
}

void UIManager::ShowCompletion() {
    ClearResult();
    InitMainMenu();
    if (Shell())
        Shell()->ShowConfirm("恭喜通关",
                             "全部 " + std::to_string(GameManager::GetInstance()->GetLevelCount()) +
                                 " 关成语都已猜中！\n在「选择关卡」里可以随时重温。",
                             nullptr);
}

void UIManager::onTestNext() {
    GameManager::GetInstance()->TestNextLevel();
    FillIdiomImage();
    FillIdioms();
}

}  // namespace GuessTheIdiom
