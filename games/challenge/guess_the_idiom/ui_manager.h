// The idiom game's screen component: the main menu and the play screen, driving the rules object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace GuessTheIdiom {

class UIManager : public engine::Component {
  public:
    // References the scene sets; the component creates only the character buttons.
    engine::GameObject* MainMenuRoot = nullptr;
    engine::GameObject* GameRoot = nullptr;
    engine::Text* LevelInfo = nullptr;
    engine::Text* BonusInfo = nullptr;
    // Resource path of the character button template: a button with a label inside.
    std::string IdiomPrefab;
    engine::GameObject* IdiomContainer = nullptr;
    engine::Text* LevelNum = nullptr;
    engine::Image* IdiomImage = nullptr;
    engine::Text* DiffInfo = nullptr;
    // The badge behind the difficulty label, tinted green, orange or red by difficulty.
    engine::Image* DiffBadge = nullptr;
    // The four answer slots in answer order; each label's parent is its tap target.
    std::vector<engine::Text*> IdiomResults;
    // Where a tapped character flies on its way to the slot (drawn above the whole screen).
    engine::GameObject* FxLayer = nullptr;

    void Start() override;
    void Update() override;

    // Controls of the scene.
    void InitMainMenu();
    void onClickStartGame();
    void onSelectLevel();
    void onCastGoldHint();
    void OnRestart();
    // Developer's skip: the next level without storing anything (no control calls it in the
    // shipped scene).
    void onTestNext();

    // The four slot texts in slot order, "" for an empty slot.
    std::vector<std::string> SlotTexts() const;

  private:
    void ShowGameFocus();
    void OnUserSelectLevel(int levelNum);
    void InitResult();
    void ClearResult();
    void FillIdiomImage();
    void FillIdioms();
    // True when the character went into a slot (false with four filled slots).
    bool OnClickChr(engine::Text* txt);
    void CheckPass();
    void OnNextLevel();
    // After the last level there is nothing to advance to: a closing message, then the menu.
    void ShowCompletion();
    void ShowGameRoot();
    // The tapped character travels from its button to the slot it fills.
    void FlyToSlot(engine::Text* from, engine::Text* slot);
    // While the result screen is up the slots, the grid and the buttons below step aside: the
    // shell's panel stands where they are (over the grid's top row on a tall screen, across the
    // grid on a wide one) and would cut through them. They keep their state for a restart.
    void SetPlayControlsShown(bool shown);
    // Set by a pass until the slots are emptied, so the same answer is not rewarded twice.
    bool mPassed = false;
    bool mControlsAside = false;
};

}  // namespace GuessTheIdiom
