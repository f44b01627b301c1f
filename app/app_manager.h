// The controller of the shell's scene: launcher, gold, loading games, and the shared screens.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/game_shell.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class RectTransform;
class Canvas;
}  // namespace engine

namespace Zorvi {
class Game;
}

namespace App {

class AppManager : public engine::Component, public GameShell {
  public:
    static inline AppManager* instance = nullptr;

    // References the scene sets up.
    engine::Canvas* mCanvas = nullptr;
    engine::GameObject* mLauncher_V = nullptr;
    engine::GameObject* mLauncher_H = nullptr;
    engine::GameObject* mGoldGroup = nullptr;
    engine::GameObject* mGoldAnima = nullptr;
    engine::GameObject* mRTBtnGroup = nullptr;
    engine::GameObject* mDashboard = nullptr;
    engine::GameObject* mCommonGameResult = nullptr;
    engine::GameObject* mCommonLevelSelector = nullptr;
    engine::GameObject* mSetting = nullptr;
    engine::GameObject* mConfirm = nullptr;
    engine::GameObject* mTVFirst = nullptr;
    engine::RectTransform* mProgressBar_V = nullptr;
    engine::RectTransform* mProgressBar_H = nullptr;

    float mProgressCurr = 40;
    float mProgressTarget = 0;
    float mProgressStep = 5;
    bool mDashboardInited = false;
    LevelSelectCallback mLevelSelectCB;

    static constexpr float mProgressMax = 300;
    engine::GameObject* mLauncher() const;
    engine::RectTransform* mProgressBar() const;
    static bool mShowDashboard();

    AppManager();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TryShowTVFirst() override;
    void JumpToDashboard();
    static void JumpToGame(const Zorvi::Game& game);
    void ShowCommonGameResult(const std::array<int, 4>& data, Callback restart, Callback nextlevel,
                              const std::string& desc) override;
    void HideCommonGameResult() override;
    bool IsCommonGameResultShown() const override;
    bool ChangeGold(int gold) override;
    void HideGoldAnima();
    void ShowSetting();
    void HideSetting();
    void ShowConfirm(const std::string& title, const std::string& desc, Callback close) override;
    void HideConfirm() override;
    void ShowCommonLevelSelector(const std::string& key, int count, LevelSelectCallback cb) override;
    void ActiveLevelTab(int start);
    void OnSelectLevel(int levelNum);
    void HideCommonLevelSelector() override;

  private:
    // Whether the launcher has given way to the main phase.
    bool inMainPhase() const;
    void Init();
    void InitGold();
    void InitDashBoard();
    void InitGame();
    void JumpToNext();
    // False when the game has no module in this build (one error line names its path).
    bool LoadGame(const Zorvi::Game* game);
    // The top-right group's way back to the dashboard, shown only while a game is open.
    void ShowHomeControl(bool on);
    void SetGoldLabel(engine::GameObject* group, const std::string& text);
    // Set when the configured entry game could not be loaded: the dashboard stands in for it.
    bool mFallbackToDashboard = false;
    // Set by JumpToDashboard: the left game's pictures and sounds go once its tree is freed.
    bool mReleaseUnused = false;
    void ReleaseUnusedOnceGone();
    void BackKey();
    // The entry game of a development run that the catalog does not list.
    std::shared_ptr<Zorvi::Game> mDevEntry;
};

}  // namespace App
