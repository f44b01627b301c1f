// Application manager: start-up steps, the launcher's bar, game loading, gold and the screens.
#include "app/app_manager.h"

#include <string>

#include "app/audio_manager.h"
#include "app/common_game_result.h"
#include "app/confirm.h"
#include "app/dashboard_manager.h"
#include "app/games_data.h"
#include "app/native_handler.h"
#include "app/save_manager.h"
#include "app/setting.h"
#include "app/shared_screens.h"
#include "app/shell_texts.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "i18n/language_manager.h"
#include "i18n/language_screen.h"
#include "tv/tv_focus_manager.h"
#include "tv/tv_privacy.h"

namespace App {
using engine::GameObject;
using engine::Log;
using engine::Str;

namespace {
const std::string kSettingBase = "/Canvas/Setting/Panel/";

void PushFocus(const FocusData& data, const std::string& base) {
    if (TVFocusManager::instance) TVFocusManager::instance->PushFocusData(data, base);
}
void PopFocus(const std::string& base) {
    if (TVFocusManager::instance) TVFocusManager::instance->PopFocusData(base);
}
// The loaded game's root, as every game module is instantiated.
constexpr const char* kGameRoot = "/GameContainer/Game(Clone)/";
void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

AppManager::AppManager() {
    Bind("HideGoldAnima", [this] { HideGoldAnima(); });
}

GameObject* AppManager::mLauncher() const {
    return Zorvi::GamesData::isLandscape() ? mLauncher_H : mLauncher_V;
}
engine::RectTransform* AppManager::mProgressBar() const {
    return Zorvi::GamesData::isLandscape() ? mProgressBar_H : mProgressBar_V;
}
bool AppManager::mShowDashboard() {
    return Zorvi::GamesData::EntryType() == "*";
}

void AppManager::Awake() {
    engine::Time::SetTargetFrameRate(60);
    if (mCanvas) mCanvas->referenceResolution = DesignSize();
}

void AppManager::Start() {
    Init();
    InitGold();
    InitDashBoard();
    InitGame();
    instance = this;
    GameShell::instance = this;
    NativeHandler::CallNative("GameAppStart", "");
}

void AppManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (GameShell::instance == this) GameShell::instance = nullptr;
}

void AppManager::Init() {
    SetActive(mLauncher(), true);
    if (TVFocusManager::instance) TVFocusManager::instance->mCovered = true;
    // The language is known from here on (its manager has started).
    if (GameObject* tagline = mLauncher() ? mLauncher()->FindChild("Tagline") : nullptr)
        if (auto* t = tagline->GetComponent<engine::Text>()) t->text = ShellText("Tagline");
    for (GameObject* o : {mGoldGroup, mGoldAnima, mRTBtnGroup, mDashboard, mCommonGameResult,
                          mCommonLevelSelector, mSetting, mConfirm})
        SetActive(o, false);
}

void AppManager::SetGoldLabel(GameObject* group, const std::string& text) {
    if (!group) return;
    if (auto* t = group->GetComponentInChildren<engine::Text>(true)) t->text = text;
}

void AppManager::InitGold() {
    SetGoldLabel(mGoldGroup, std::to_string(SaveManager::instance->GetGold()));
}

void AppManager::InitDashBoard() {
    if (!mShowDashboard()) return;
    mDashboardInited = true;
    SharedScreens::RenderDashboard(mDashboard);
    mProgressTarget = mProgressMax;
}

void AppManager::InitGame() {
    if (mShowDashboard()) return;
    const Zorvi::Game* entry = Zorvi::GamesData::FindEntryGame();
    const std::string type = Zorvi::GamesData::EntryType(), name = Zorvi::GamesData::EntryName();
    if (!entry && engine::Resources::HasTemplate("Games/" + type + "/" + name + "/Prefab/Game")) {
        // A development run (--entry) may open any registered module, listed or not.
        Log::Info(Str("Entry game ", type, "/", name,
                      " is not in the catalog; opening its module for development"));
        mDevEntry = std::make_shared<Zorvi::Game>(type, name, true);
        entry = mDevEntry.get();
    }
    if (!entry) {
        // A build whose entry game is not in the catalog still starts: it shows the dashboard.
        Log::Error(Str("Entry game ", Zorvi::GamesData::EntryType(), "/", Zorvi::GamesData::EntryName(),
                       " is not in the catalog; showing the dashboard instead"));
        mDashboardInited = true;
        SharedScreens::RenderDashboard(mDashboard);
        mFallbackToDashboard = true;
    } else {
        LoadGame(entry);
    }
    mProgressTarget = mProgressMax;
}

void AppManager::Update() {
    // The whole design fits any window: a screen taller than the design matches its width (the
    // spare room goes to the height, where anchored groups move to the real edges), a wider one
    // its height.
    if (mCanvas && engine::Screen::height() > 0) {
        const float screen = (float)engine::Screen::width() / (float)engine::Screen::height();
        const float design = mCanvas->referenceResolution.x / mCanvas->referenceResolution.y;
        mCanvas->matchWidthOrHeight = screen < design ? 0.0f : 1.0f;
    }
    if (mProgressCurr < mProgressTarget) {
        mProgressCurr = std::min(mProgressCurr + mProgressStep, mProgressMax);
        if (auto* bar = mProgressBar()) bar->SetWidth(mProgressCurr);
    }
    GameObject* launcher = mLauncher();
    if (launcher && launcher->activeSelf() && mProgressCurr >= mProgressMax) JumpToNext();
    if (mReleaseUnused) ReleaseUnusedOnceGone();
    if (engine::Input::GetKeyDown(engine::Key::Escape)) BackKey();
}

bool AppManager::inMainPhase() const {
    GameObject* launcher = mLauncher();
    return !launcher || !launcher->activeSelf();
}

void AppManager::BackKey() {
    // Back (Escape, a phone's back key, a controller's east button) closes the topmost overlay
    // through the same call as its close control, and only that. With nothing open it leaves the
    // game's play screen for its menu, then the game for the dashboard. The result screen and the
    // TV consent wait for an answer: Back leaves them as they are.
    if (!inMainPhase()) return;
    auto open = [](GameObject* o) { return o && o->activeInHierarchy(); };
    if (GameObject* privacy = GameObject::Find("/Canvas/TVPrivacy"); open(privacy)) {
        if (auto* page = privacy->GetComponent<TVPrivacy>()) page->OnClose();
        return;
    }
    if (open(mTVFirst)) return;
    if (open(mConfirm)) return HideConfirm();
    if (auto* setting = mSetting ? mSetting->GetComponent<Setting>() : nullptr; setting && open(mSetting)) {
        if (open(setting->mLanguageSelect)) {
            if (auto* language = setting->mLanguageSelect->GetComponent<Zorvi::Language>())
                language->OnClose();
            return;
        }
        return HideSetting();
    }
    if (open(mSetting)) return HideSetting();
    if (open(mCommonLevelSelector)) return HideCommonLevelSelector();
    if (open(mCommonGameResult)) return;
    if (mDashboard && mDashboard->activeSelf()) return;
    // A game's play screen offers its way back to its own menu as "Canvas/Game/BtnGroup/Quit".
    if (auto* quit = GameObject::Find(std::string(kGameRoot) + "Canvas/Game/BtnGroup/Quit"); open(quit)) {
        if (auto* button = quit->GetComponent<engine::Button>(); button && button->interactable()) {
            button->Click();
            return;
        }
    }
    if (!mShowDashboard() && !mFallbackToDashboard) return;
    GameObject* container = GameObject::Find("GameContainer");
    if (container && container->childCount() > 0) JumpToDashboard();
}

void AppManager::ReleaseUnusedOnceGone() {
    if (GameObject* container = GameObject::Find("GameContainer"))
        for (int i = 0; i < container->childCount(); ++i)
            if (container->GetChild(i)->destroyPending()) return;  // still there until the frame ends
    mReleaseUnused = false;
    engine::Resources::UnloadUnusedAssets();
}

void AppManager::JumpToNext() {
    SetActive(mLauncher(), false);
    if (TVFocusManager::instance) TVFocusManager::instance->mCovered = false;
    SetActive(mGoldGroup, true);
    SetActive(mRTBtnGroup, true);
    SetActive(mDashboard, mShowDashboard() || mFallbackToDashboard);
    ShowHomeControl(!mDashboard || !mDashboard->activeSelf());
}

bool AppManager::LoadGame(const Zorvi::Game* game) {
    if (!game) return false;
    std::string path = "Games/" + game->GetTypeName() + "/" + game->GetName() + "/Prefab/Game";
    GameObject* container = GameObject::Find("GameContainer");
    if (!container) {
        Log::Error("LoadGame: the scene has no GameContainer");
        return false;
    }
    if (!engine::Resources::HasTemplate(path)) {
        // A catalog game whose module is not in this build: the player stays on (or comes to)
        // the dashboard and is told it is coming, and nothing stored changes.
        Log::Error(Str("LoadGame: no game module at ", path));
        if (!mDashboardInited) {
            mDashboardInited = true;
            SharedScreens::RenderDashboard(mDashboard);
        }
        mFallbackToDashboard = true;
        if (auto* dashboard = mDashboard ? mDashboard->GetComponent<DashboardManager>() : nullptr)
            dashboard->ShowComingSoon();
        return false;
    }
    if (!engine::Resources::Instantiate(path, container)) return false;
    if (game->GetTypeName() == "Mini" && AudioManager::instance) AudioManager::instance->StopMusic();
    return true;
}

void AppManager::ShowHomeControl(bool on) {
    // Only where there is a dashboard to go back to.
    on = on && (mShowDashboard() || mFallbackToDashboard);
    if (GameObject* home = mRTBtnGroup ? mRTBtnGroup->FindChild("Dashboard") : nullptr) home->SetActive(on);
}

void AppManager::JumpToDashboard() {
    if (!mDashboardInited) {
        mDashboardInited = true;
        SharedScreens::RenderDashboard(mDashboard);
    }
    SetActive(mDashboard, true);
    ShowHomeControl(false);
    if (GameObject* container = GameObject::Find("GameContainer"))
        for (int i = container->childCount() - 1; i >= 0; --i) engine::Destroy(container->GetChild(i));
    // The tree is freed at the end of the frame; what it held is released once it is gone (see
    // Update), whether this ran from a tap (before the frame's updates) or from an update.
    mReleaseUnused = true;
    // Closing an open settings screen takes its focus map with it, as its own close does.
    if (mSetting && mSetting->activeSelf()) PopFocus(kSettingBase);
    SetActive(mSetting, false);
    if (AudioManager::instance) AudioManager::instance->PlayOrStopMusic();
    NativeHandler::CallNative("ShowDashboard", "");
}

void AppManager::JumpToGame(const Zorvi::Game& game) {
    if (!instance || !instance->LoadGame(&game)) return;  // a game without a module keeps the dashboard
    SetActive(instance->mDashboard, false);
    instance->ShowHomeControl(true);
    // The remote reaches the way back and the settings in any game; a game with a map of its
    // own replaces this one when it starts.
    if (TVFocusManager::instance)
        TVFocusManager::instance->ReplaceFocusData(
            {{"Dashboard", "", "", "", "Setting"}, {"Setting", "", "", "Dashboard", ""}},
            "/Canvas/RTBtnGroup/");
}

void AppManager::ShowCommonGameResult(const std::array<int, 4>& data, Callback restart, Callback nextlevel,
                                      const std::string& desc) {
    // Shown again while open: the screen takes the new record, and its one map stays pushed once.
    bool alreadyOpen = mCommonGameResult && mCommonGameResult->activeSelf();
    SetActive(mCommonGameResult, true);
    SharedScreens::ShowResult(mCommonGameResult, data, std::move(restart), std::move(nextlevel), desc);
    if (!alreadyOpen)
        PushFocus({{"NextLevel", "", "", "Restart", ""}, {"Restart", "", "", "", "NextLevel"}},
                  CommonGameResult::kFocusBase);
}

void AppManager::HideCommonGameResult() {
    SetActive(mCommonGameResult, false);
}

bool AppManager::IsCommonGameResultShown() const {
    return mCommonGameResult && mCommonGameResult->activeSelf();
}

bool AppManager::ChangeGold(int gold) {
    SaveManager* save = SaveManager::instance;
    if (!save) return false;
    bool ok = save->ChangeGold(gold);
    if (ok) {
        SetGoldLabel(mGoldGroup, std::to_string(save->GetGold()));
        SetGoldLabel(mGoldAnima, gold > 0 ? "+" + std::to_string(gold) : std::to_string(gold));
        SetActive(mGoldAnima, true);
        Invoke("HideGoldAnima", 2.0f);
    } else {
        auto* lang = Zorvi::LanguageManager::instance;
        std::string title = lang ? lang->GetTransText("NotEnoughGold") : "NotEnoughGold";
        std::string need = std::to_string(gold < 0 ? -(long long)gold : (long long)gold);
        std::string desc =
            lang ? lang->GetTransText("Current:{0},Need:{1}", {std::to_string(save->GetGold()), need})
                 : "Current:{0},Need:{1}";
        ShowConfirm(title, desc, nullptr);
    }
    return ok;
}

void AppManager::HideGoldAnima() {
    SetActive(mGoldAnima, false);
}

void AppManager::ShowSetting() {
    // Already open: one close follows, so its map must be pushed only once.
    if (mSetting && mSetting->activeSelf()) return;
    if (AudioManager::instance) AudioManager::instance->PlayBtnSound();
    SetActive(mSetting, true);
    // Where the build lets the player change the language, its row joins the column.
    const char* afterSound = Zorvi::GamesData::LockLanguage() ? "PrivacyPolice" : "Language";
    FocusData map = {{"Close", "", "Music/SwitchBtn", "", ""},
                     {"Music/SwitchBtn", "Close", "Sound/SwitchBtn", "", ""},
                     {"Sound/SwitchBtn", "Music/SwitchBtn", afterSound, "", ""}};
    if (!Zorvi::GamesData::LockLanguage())
        map.push_back({"Language", "Sound/SwitchBtn", "PrivacyPolice", "", ""});
    map.push_back(
        {"PrivacyPolice", Zorvi::GamesData::LockLanguage() ? "Sound/SwitchBtn" : "Language", "", "", ""});
    PushFocus(map, kSettingBase);
}

void AppManager::HideSetting() {
    if (AudioManager::instance) AudioManager::instance->PlayBtnSound();
    SetActive(mSetting, false);
    PopFocus(kSettingBase);
}

void AppManager::ShowConfirm(const std::string& title, const std::string& desc, Callback close) {
    // A dialog opened over itself replaces its texts; its focus map is pushed once, so the one
    // close that follows pops it and leaves the map below in place.
    bool alreadyOpen = mConfirm && mConfirm->activeSelf();
    SetActive(mConfirm, true);
    SharedScreens::SetConfirm(mConfirm, title, desc, std::move(close));
    if (!alreadyOpen) PushFocus({{"Close", "", "", "", ""}}, Confirm::kFocusBase);
}

void AppManager::HideConfirm() {
    SetActive(mConfirm, false);
    SharedScreens::TriggerConfirmClose(mConfirm);
}

void AppManager::ShowCommonLevelSelector(const std::string& key, int count, LevelSelectCallback cb) {
    // Shown again while open: its one map is replaced, not pushed again.
    bool alreadyOpen = mCommonLevelSelector && mCommonLevelSelector->activeSelf();
    SetActive(mCommonLevelSelector, true);
    SharedScreens::ShowLevelSelector(mCommonLevelSelector, key, count);
    mLevelSelectCB = std::move(cb);
    FocusData map = SharedScreens::LevelSelectorFocus(mCommonLevelSelector);
    if (!alreadyOpen)
        PushFocus(map, SharedScreens::kLevelSelectorBase);
    else if (TVFocusManager::instance)
        TVFocusManager::instance->ReplaceFocusData(map, SharedScreens::kLevelSelectorBase);
}

void AppManager::ActiveLevelTab(int start) {
    SharedScreens::ActiveLevelTab(mCommonLevelSelector, start);
    // The buttons now carry the new tab's levels.
    if (TVFocusManager::instance && mCommonLevelSelector && mCommonLevelSelector->activeSelf())
        TVFocusManager::instance->ReplaceFocusData(SharedScreens::LevelSelectorFocus(mCommonLevelSelector),
                                                   SharedScreens::kLevelSelectorBase);
}

void AppManager::OnSelectLevel(int levelNum) {
    if (!mLevelSelectCB) return;
    auto cb = mLevelSelectCB;  // stays stored after use
    cb(levelNum);
    HideCommonLevelSelector();
}

void AppManager::HideCommonLevelSelector() {
    if (!mCommonLevelSelector || !mCommonLevelSelector->activeSelf()) return;
    SetActive(mCommonLevelSelector, false);
    PopFocus(SharedScreens::kLevelSelectorBase);
}

void AppManager::TryShowTVFirst() {
    if (Zorvi::GamesData::ShowPrivacy() && engine::Prefs::GetInt("TVFirst", 0) != 2)
        SetActive(mTVFirst, true);
}

}  // namespace App
