// The sliding-block puzzle's controller: main menu, the board of a level, dragging, the pass, help.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "games/challenge/unblock_puzzle_escape/block_data.h"
#include "games/challenge/unblock_puzzle_escape/level_manager.h"
#include "games/challenge/unblock_puzzle_escape/move_history.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Camera;
class GameObject;
class TargetJoint2D;
class Text;
}  // namespace engine

namespace Zorvi {
class i18n_Text;
}

namespace ChallengeUnblockPuzzleEscape {

class BlockUnit;

class Game : public engine::Component {
  public:
    // The running game, published when it starts.
    static inline Game* instance = nullptr;

    // The hand sits this far above its target cell, sliding there from the block.
    static constexpr float kHelpLift = 61;
    static constexpr float kHelpSpeed = 120;
    // The bee flies this long before the result screen comes up.
    static constexpr float kPassDelay = 1.2f;
    // The drop's soft wooden slide and the bee's buzz as it flies off (synth recipes and takes).
    static constexpr const char* kDropRecipe = "wood_slide";
    static constexpr int kDropTakes = 4;
    static constexpr const char* kEscapeRecipe = "bee_escape";
    static constexpr int kEscapeTakes = 2;

    // --- set by the scene ---
    engine::GameObject* mMainMenu = nullptr;
    engine::GameObject* mGame = nullptr;
    Zorvi::i18n_Text* mLevelNum = nullptr;
    // One block template path per BlockType (H2, H3, V2, V3, BEE); an empty or unknown path is a
    // missing template.
    std::vector<std::string> mBlockPrefabList;
    engine::GameObject* mBlockContainer = nullptr;
    uint32_t mDragLayers = 0;
    engine::Camera* mCamera = nullptr;
    engine::GameObject* mHand = nullptr;
    // Beyond the board itself: the moves counter, the undo control, the main menu's progress line
    // and the players of the drop and escape sounds.
    engine::Text* mMoves = nullptr;
    engine::Button* mUndo = nullptr;
    engine::Text* mMenuProgress = nullptr;
    engine::AudioSource* mDropSound = nullptr;
    engine::AudioSource* mEscapeSound = nullptr;

    // --- state ---
    std::unique_ptr<LevelManager> mLvMgr;
    BlockData mBlockData;
    engine::TargetJoint2D* mTargetJoint = nullptr;
    bool mIsPass = false;
    bool mIsHelp = false;
    Block* mHelpBlock = nullptr;
    engine::Vec3 mHelpFrom, mHelpTo;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Controls of the scene.
    void OnStartGame();
    void OnSelectLevel();
    void OnQuitGame();
    void OnRestartGame();
    void OnGoldHint();
    // Takes back the last move (not after the pass, not in the first level's guided tutorial).
    void OnUndo();

    // A block piece was dropped and has taken its cell.
    void OnBlockMoved(BlockUnit* moved);

    // Moves made on this board (undone ones taken off) and the fewest the level needs.
    int MoveCount() const { return mHistory.Count(); }
    int BestMoves() const { return mBestMoves; }
    bool CanUndo() const;

  private:
    void Init();
    void ShowGameScreen();
    void InitGame();
    void InitBlock(Block* block);
    void TryFetchBlock();
    void TryShowHelpHand();
    void GetHelp();
    bool CheckIsPass() const;
    void ShowResult();
    void OnUserRestart();
    void OnUserNextLevel();
    void OnSelectedLevel(int levelNum);
    // The last level has no next one: the player is told so and stays on it.
    void ShowCompletion();
    void RefreshMoves();
    void RefreshMenu();
    // The piece the finger's joint holds, if it still does.
    BlockUnit* HeldPiece() const;
    // The block's number in the board's list, or -1 for a block of another board.
    int BlockNumber(const Block* block) const;
    void PlaySound(engine::AudioSource* player, const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                   float volume);

    BlockUnit* mHeldPiece = nullptr;  // whose joint mTargetJoint is (kept past the touch's end)
    MoveHistory mHistory;
    int mBestMoves = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> mDropClips, mEscapeClips;
};

}  // namespace ChallengeUnblockPuzzleEscape
