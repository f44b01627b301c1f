// The puzzle's flow: menu and game screen, building a level's board, the pass and the result, paid help.
#include "games/challenge/unblock_puzzle_escape/game.h"

#include <algorithm>

#include "app/game_shell.h"
#include "app/utils.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "games/challenge/unblock_puzzle_escape/block_unit.h"
#include "games/challenge/unblock_puzzle_escape/completion_text.h"
#include "games/challenge/unblock_puzzle_escape/level_data.h"
#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/level_pass.h"
#include "games/challenge/unblock_puzzle_escape/slide_range.h"
#include "games/mini/common/hit_sound.h"
#include "i18n/i18n_text.h"

namespace ChallengeUnblockPuzzleEscape {
using engine::GameObject;

namespace {

App::GameShell* Shell() {
    return App::GameShell::instance;
}

void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// The fewest drops that free the bee: the stored optimal solution without its last move, the
// bee's own flight, which the game makes by itself.
int StoredBestMoves(int levelNum) {
    const int index = std::clamp(levelNum, 1, kLevelCount) - 1;
    const int stored = (int)SplitLevel(LevelData::data[index]).solution.size() / 2;
    return std::max(0, stored - 1);
}

}  // namespace

void Game::Start() {
    instance = this;
    mLvMgr = std::make_unique<LevelManager>();
    Bind("ShowResult", [this] { ShowResult(); });
    mDropClips = MiniCommon::PreloadHitSounds(kDropRecipe, kDropTakes);
    mEscapeClips = MiniCommon::PreloadHitSounds(kEscapeRecipe, kEscapeTakes);
    Init();
}

void Game::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Game::Init() {
    SetActive(mMainMenu, true);
    SetActive(mGame, false);
    SetActive(mHand, false);
    RefreshMenu();
}

void Game::Update() {
    // Touches on the main menu are the menu's; the board only plays on the game screen.
    if (!mGame || !mGame->activeInHierarchy()) return;
    TryFetchBlock();
    TryShowHelpHand();
}

void Game::ShowGameScreen() {
    SetActive(mMainMenu, false);
    SetActive(mGame, true);
}

void Game::OnStartGame() {
    ShowGameScreen();
    mLvMgr->ResetLevelNum2Max();
    InitGame();
}

void Game::OnSelectLevel() {
    mLvMgr->SelectLevel(Guarded([this](int levelNum) { OnSelectedLevel(levelNum); }));
}

void Game::OnSelectedLevel(int levelNum) {
    mLvMgr->SetLevelNum(levelNum);
    ShowGameScreen();
    InitGame();
}

void Game::OnQuitGame() {
    SetActive(mMainMenu, true);
    SetActive(mGame, false);
    RefreshMenu();
}

void Game::OnRestartGame() {
    InitGame();
}

void Game::InitGame() {
    // A pass of the board being replaced must not bring up its result over the new one.
    CancelInvoke("ShowResult");
    mHelpBlock = nullptr;
    mIsPass = false;
    mIsHelp = false;
    mTargetJoint = nullptr;
    mHeldPiece = nullptr;
    SetActive(mHand, false);

    if (mBlockContainer) {
        // Destruction waits for the end of the frame; hiding the old pieces at once keeps them out
        // of this frame's touches and physics.
        for (int i = mBlockContainer->childCount() - 1; i >= 0; --i) {
            GameObject* old = mBlockContainer->GetChild(i);
            if (old == mHand || old->name() == "Hand") continue;
            old->SetActive(false);
            engine::Destroy(old);
        }
    }
    const int level = mLvMgr->GetLevelNum();
    if (mLevelNum) mLevelNum->SetParams(std::to_string(level), "", "");
    mBlockData = mLvMgr->GetLevelData();
    for (auto& block : mBlockData.blocks) InitBlock(block.get());

    mHistory.Clear();
    mBestMoves = StoredBestMoves(level);
    if (level == 1) {
        // The first level is a free guided tutorial.
        mIsHelp = true;
        GetHelp();
    }
    RefreshMoves();
}

void Game::InitBlock(Block* block) {
    const size_t type = (size_t)block->btype;
    const std::string path = type < mBlockPrefabList.size() ? mBlockPrefabList[type] : "";
    if (path.empty() || !engine::Resources::HasTemplate(path) || !mBlockContainer) {
        engine::Log::Error(std::string("缺少block prefab = ") + BlockTypeName(block->btype));
        return;
    }
    GameObject* piece = engine::Resources::Instantiate(path, mBlockContainer);
    BlockUnit* unit = piece ? piece->GetComponent<BlockUnit>() : nullptr;
    if (!unit) return;
    unit->SetBlockData(block);
    block->blockUnit = unit;
    // The hand stays drawn above every piece.
    if (mHand) mHand->SetAsLastSibling();
}

bool Game::CheckIsPass() const {
    return ChallengeUnblockPuzzleEscape::CheckIsPass(mBlockData);
}

int Game::BlockNumber(const Block* block) const {
    for (size_t i = 0; i < mBlockData.blocks.size(); ++i)
        if (mBlockData.blocks[i].get() == block) return (int)i;
    return -1;
}

void Game::OnBlockMoved(BlockUnit* moved) {
    Block* block = moved ? moved->mBlock : nullptr;
    const int number = BlockNumber(block);
    if (number >= 0) {
        const GridPos from = moved->droppedFrom();
        // The cell nearest the piece is on the block's own free run whenever the physics kept the
        // block between its neighbours; should a piece ever slip past one, it goes back to the
        // nearest cell it could really have reached, so no two blocks share a cell.
        const GridPos kept = KeepInSlideRange(mBlockData, *block, from, block->pos);
        if (!(kept == block->pos)) {
            engine::Log::Error(engine::Str("UnblockPuzzleEscape: block ", number, " left its line at (",
                                           block->pos.x, ",", block->pos.y, "); kept at (", kept.x, ",",
                                           kept.y, ")"));
            block->pos = kept;
        }
        const bool slid = !(block->pos == from);
        if (slid) mHistory.Push(number, from);
        PlaySound(mDropSound, mDropClips, slid ? 1.0f : 0.45f);
    }

    if (!mIsPass && CheckIsPass()) {
        mIsPass = true;
        if (mBlockData.bee && mBlockData.bee->blockUnit) mBlockData.bee->blockUnit->BeeEscape();
        PlaySound(mEscapeSound, mEscapeClips, 1.0f);
        Invoke("ShowResult", kPassDelay);
    }
    if (mIsHelp) GetHelp();
    RefreshMoves();
}

void Game::ShowResult() {
    const std::array<int, 4> record = mLvMgr->BonusStar();
    if (!Shell()) return;
    Shell()->ShowCommonGameResult(record, Guarded([this] { OnUserRestart(); }),
                                  Guarded([this] { OnUserNextLevel(); }), "");
    Shell()->ChangeGold(App::Rules::kGoldPerPass);
}

void Game::OnUserRestart() {
    ShowGameScreen();
    InitGame();
    if (Shell()) Shell()->HideCommonGameResult();
}

void Game::OnUserNextLevel() {
    if (mLvMgr->IsLastLevel()) {
        ShowCompletion();
        return;
    }
    mLvMgr->NextLevel();
    ShowGameScreen();
    InitGame();
    if (Shell()) Shell()->HideCommonGameResult();
    App::CallHost("Challenge_NextLevel", "UnblockPuzzleEscape");
}

void Game::ShowCompletion() {
    // The table ends here: the last level is laid out again and the player is told there is no
    // next one.
    ShowGameScreen();
    InitGame();
    if (!Shell()) return;
    Shell()->HideCommonGameResult();
    const CompletionText text = GetCompletionText(mLvMgr->GetLevelCount());
    Shell()->ShowConfirm(text.title, text.desc, nullptr);
}

void Game::OnGoldHint() {
    // Short of gold the shell has told the player why; nothing else changes.
    if (!Shell() || !Shell()->ChangeGold(-App::Rules::kHintPrice)) return;
    InitGame();
    mIsHelp = true;
    GetHelp();
    RefreshMoves();
}

bool Game::CanUndo() const {
    const bool tutorial = mIsHelp && mLvMgr && mLvMgr->GetLevelNum() == 1;
    return !mIsPass && !tutorial && !mHistory.Empty() && !HeldPiece();
}

void Game::OnUndo() {
    if (!CanUndo()) return;
    const MoveHistory::Move last = mHistory.Pop();
    if (last.block < 0 || last.block >= (int)mBlockData.blocks.size()) return;
    Block* block = mBlockData.blocks[last.block].get();
    block->pos = last.from;
    if (block->blockUnit) block->blockUnit->GlideBack();
    PlaySound(mDropSound, mDropClips, 0.6f);
    if (mIsHelp) {
        // The hand follows the board as it is now.
        mHelpBlock = nullptr;
        GetHelp();
    }
    RefreshMoves();
}

void Game::RefreshMoves() {
    if (mMoves) mMoves->text = std::to_string(MoveCount()) + " / " + std::to_string(mBestMoves);
    if (mUndo) mUndo->SetInteractable(CanUndo());
}

void Game::RefreshMenu() {
    if (mMenuProgress && mLvMgr)
        mMenuProgress->text = "<color=#ffe14d>" + std::to_string(mLvMgr->GetLevelMax()) + "</color> / " +
                              std::to_string(mLvMgr->GetLevelCount());
}

void Game::PlaySound(engine::AudioSource* player,
                     const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float volume) {
    if (!player || clips.empty()) return;
    player->PlayOneShot(clips[App::Utils::GetRandomInt((int)clips.size())], volume);
}

}  // namespace ChallengeUnblockPuzzleEscape
