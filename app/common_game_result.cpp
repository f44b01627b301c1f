// Result screen behaviour: timed stars and unlocking, the progress bar's wrap, the bonus claim.
#include "app/common_game_result.h"

#include "app/app_manager.h"
#include "app/games_data.h"
#include "app/save_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "i18n/language_manager.h"
#include "tv/tv_focus_manager.h"

namespace App {
using engine::GameObject;

namespace {
// Runs the result screen on named timers and a per-frame counter. ShowStars and ShowBonus first
// cancel timers left from an earlier showing, then schedule the stars, the bonus panel and the
// unlocking of the buttons. ShowBonusAnimation sets a start and a target that Update closes one
// step per frame. The callbacks stored by SetCallback are each used once, after which the screen's
// focus map is popped.
void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
// Moves the parent rather than the component, so everything grouped with it shifts too; x and z
// are reset to 0.
void MoveParent(engine::Component* c, float y) {
    if (!c) return;
    if (GameObject* p = c->gameObject()->parent())
        if (auto* rt = p->GetComponent<engine::RectTransform>()) rt->transform().SetLocalPosition({0, y, 0});
}
}  // namespace

CommonGameResult::CommonGameResult() {
    // Invoke and CancelInvoke find these methods by string, so a renamed entry must be changed in
    // those calls as well.
    Bind("ShowStar0", [this] { ShowStar0(); });
    Bind("ShowStar1", [this] { ShowStar1(); });
    Bind("ShowStar2", [this] { ShowStar2(); });
    Bind("InteractableBtns", [this] { InteractableBtns(); });
    Bind("ShowBonusPanel", [this] { ShowBonusPanel(); });
}

void CommonGameResult::Awake() {
    bool landscape = Zorvi::GamesData::isLandscape();
    if (mDai) mDai->transform().SetLocalPosition({0, landscape ? 113.0f : 270.0f, 10});
    if (mPanel) mPanel->transform().SetLocalPosition({0, landscape ? -66.0f : 91.0f, 0});
}

void CommonGameResult::OnEnable() {
    // Looked up at every enable, so a language changed while the screen was hidden shows the next
    // time it opens.
    if (auto* lang = Zorvi::LanguageManager::instance)
        for (auto& [label, key] : mTextKeys)
            if (label) label->text = lang->GetTransText(key);
}

void CommonGameResult::Start() {
    SetActive(mBonusPanel, false);
}

void CommonGameResult::Update() {
    // Equal counters mean the bar is at rest. Otherwise it moves up by one each frame, and a
    // target below the start is reached by passing mStarMax and starting again at 0. The target
    // must lie within 0 to mStarMax, or the two never meet.
    if (mStar0 == mStar1) return;
    int v = mStar0 + 1;
    if (v > mStarMax) v = 0;  // a bonus was earned: the bar starts over from empty
    mStar0 = v;
    DrawProgress(v);
}

void CommonGameResult::DrawProgress(int tenths) {
    if (mStarProgress) mStarProgress->SetWidth((float)tenths * kBarWidth / (float)mStarMax);
}

void CommonGameResult::ShowDesc(const std::string& desc) {
    if (mDesc) mDesc->text = desc;
    // A description line pushes the buttons and the progress block down.
    MoveParent(mRestart, desc.empty() ? -175.0f : -204.0f);
    MoveParent(mBonusProgress, desc.empty() ? 38.0f : -26.0f);
}

void CommonGameResult::SetButtonsInteractable(bool on) {
    if (mRestart) mRestart->SetInteractable(on);
    if (mNextLevel) mNextLevel->SetInteractable(on);
}

void CommonGameResult::ShowBonus(int bonus) {
    // A showing that follows an earlier one quickly must not inherit its timers.
    CancelInvoke("ShowBonusPanel");
    CancelInvoke("InteractableBtns");
    // Locked until InteractableBtns fires. With a bonus the panel comes at 1.2 s and the buttons
    // at 1.5 s, so the panel is up before the player can leave the screen.
    SetButtonsInteractable(false);
    if (!Zorvi::GamesData::isTV() && bonus > 0) {
        Invoke("ShowBonusPanel", 1.2f);
        Invoke("InteractableBtns", 1.5f);
    } else {
        // No bonus panel on TV, so no bonus gold can be claimed there.
        Invoke("InteractableBtns", 1.2f);
    }
}

void CommonGameResult::HideStars() {
    SetActive(Star0, false);
    SetActive(Star1, false);
    SetActive(Star2, false);
}

void CommonGameResult::ShowStars(int count) {
    // Without this, a three-star showing quickly followed by a one-star one would still light the
    // second and third stars.
    for (const char* n : {"ShowStar0", "ShowStar1", "ShowStar2"}) CancelInvoke(n);
    HideStars();
    // The conditions add up: a count of 2 schedules stars at 0.2 s and 0.5 s, and a count of 0
    // leaves all three hidden.
    if (count >= 1) Invoke("ShowStar0", 0.2f);
    if (count >= 2) Invoke("ShowStar1", 0.5f);
    if (count >= 3) Invoke("ShowStar2", 0.8f);
}

void CommonGameResult::ShowStar0() {
    SetActive(Star0, true);
}
void CommonGameResult::ShowStar1() {
    SetActive(Star1, true);
}
void CommonGameResult::ShowStar2() {
    SetActive(Star2, true);
}
void CommonGameResult::InteractableBtns() {
    SetButtonsInteractable(true);
}
void CommonGameResult::ShowBonusPanel() {
    SetActive(mBonusPanel, true);
}

void CommonGameResult::ShowBonusLabel(int stars) {
    if (mBonusProgress)
        mBonusProgress->text = std::to_string(stars) + "/" + std::to_string(SaveManager::kStarsPerBonus);
}

void CommonGameResult::ShowBonusAnimation(int from, int to) {
    // Ten steps per star: going from 2 to 3 stars runs the counter from 20 to 30, ten frames of
    // movement.
    mStar0 = from * 10;
    mStar1 = to * 10;
    // Update draws only after a step, so the starting width is set here; with from equal to to,
    // this is the only drawing.
    DrawProgress(mStar0);
}

void CommonGameResult::SetCallback(callback cb, callback cb2) {
    restart = std::move(cb);
    nextlevel = std::move(cb2);
}

void CommonGameResult::OnRestart() {
    // Taken out first: the callback hides this screen and may show it again with new ones.
    callback cb = std::move(restart);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly; a second
    // press then finds no callback to run.
    restart = nullptr;
    if (cb) cb();
    if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData(kFocusBase);
}

void CommonGameResult::OnNextLevel() {
    // Taken out before the call for the same reason as in OnRestart.
    callback cb = std::move(nextlevel);
    nextlevel = nullptr;
    if (cb) cb();
    if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData(kFocusBase);
}

void CommonGameResult::ClaimBonus1X() {
    // Going through ChangeGold updates the saved amount and the gold labels together. The panel
    // closes whatever it returns.
    if (AppManager::instance) AppManager::instance->ChangeGold(Rules::kBonusGold);
    SetActive(mBonusPanel, false);
}

}  // namespace App
