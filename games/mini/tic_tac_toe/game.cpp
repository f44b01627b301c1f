// Turns, the line check, the opponent's rule (win, else block, else random) and the restarts.
#include "games/mini/tic_tac_toe/game.h"

#include <string>

#include "app/utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "games/mini/common/finger_drag.h"
#include "games/mini/tic_tac_toe/place.h"

namespace MiniTicTacToe {
using namespace engine;

namespace {

// The eight lines in the order both searches visit them, each as (L, C, R) with its kind.
struct Line {
    int l, c, r;
    // Picks the bar's angle in BarAngle: 1 is a row, 2 a column, 3 and 4 the two diagonals.
    int kind;
};
constexpr Line kLines[] = {{0, 1, 2, 1}, {3, 4, 5, 1}, {6, 7, 8, 1}, {0, 3, 6, 2},
                           {1, 4, 7, 2}, {2, 5, 8, 2}, {0, 4, 8, 4}, {2, 4, 6, 3}};

const Color kPlayerWin{0.25f, 0.36f, 1.0f, 1};
const Color kOpponentWin{1.0f, 0.22f, 0.28f, 1};

float BarAngle(int kind) {
    switch (kind) {
        case 2:
            return 90;
        case 3:
            return 45;
        case 4:
            return -45;
        default:
            return 0;
    }
}

}  // namespace

// Invoke finds these methods by string, so the names bound here must match those passed in
// FinishTurn and CheckFinish.
Game::Game() {
    Bind("AITurn", [this] { AITurn(); });
    Bind("RestartGame", [this] { RestartGame(); });
}

void Game::Start() {
    mAudio = GetComponent<AudioSource>();
    instance = this;
}

void Game::OnDestroy() {
    // Another Game may have taken over the pointer in its own Start; then it must stay.
    if (instance == this) instance = nullptr;
}

void Game::PlaceHand(Vec2 at) {
    if (!mHand) return;
    if (auto* body = mHand->GetComponent<Rigidbody2D>())
        body->SetPosition(at);
    else
        mHand->transform().SetPosition({at.x, at.y, 0});
}

// The hand follows the first touch only during the player's turn; otherwise it is parked at
// kHandAway each frame.
void Game::Update() {
    if (mUserTurn && Input::touchCount() > 0 && mCamera)
        PlaceHand(MiniCommon::TouchWorldPoint(mCamera, Input::GetTouch(0)));
    else
        PlaceHand(kHandAway);

    if (mShowMatch3) {
        // The step is per frame, not per second, so the frame rate sets how long the bar shows
        // before the restart.
        mMatch3Alpha += kBarFadeStep;
        if (auto* bar = mMatch3 ? mMatch3->GetComponent<SpriteRenderer>() : nullptr)
            bar->color = Color(mMatchColor.r, mMatchColor.g, mMatchColor.b, mMatch3Alpha);
        if (mMatch3Alpha >= kBarEnd) RestartGame();
    }
}

// Records a move, 1 for the player and 2 for the opponent. The turn passes only if the move did
// not end the round.
void Game::FinishTurn(int index, int val) {
    Log::Info("设定[" + std::to_string(index) + "] = " + std::to_string(val));
    mNumList[index] = val;
    if (CheckFinish()) return;
    if (mAudio && !mAudioPlaces.empty())
        mAudio->PlayOneShot(mAudioPlaces[App::Utils::GetRandomInt((int)mAudioPlaces.size())]);
    mUserTurn = val != 1;
    if (val == 1) Invoke("AITurn", kAITurnDelay);
}

// Returns true when the round is over and a restart is on its way: through Update's fade after a
// win, through Invoke after a draw.
bool Game::CheckFinish() {
    const std::array<int, 2> m = FindMathch3();
    if (m[0] < 0) {
        // Used here only to learn whether an empty cell is left; the cell it picks is dropped.
        if (FindRandom() >= 0) return false;
        Log::Info("满重开");
        if (mAudio && mAudioNext) mAudio->PlayOneShot(mAudioNext);
        Invoke("RestartGame", kDrawRestartDelay);
        return true;
    }
    Log::Info("3连重开");
    mShowMatch3 = true;
    if (mMatch3 && mSpriteList[m[0]]) {
        const Vec3 at = mSpriteList[m[0]]->transform().position();
        mMatch3->transform().SetPosition({at.x, at.y, mMatch3->transform().position().z});
        mMatch3->transform().SetLocalEulerZ(BarAngle(m[1]));
    }
    // mUserTurn still names whoever just moved, because FinishTurn switches it only after this
    // check.
    mMatchColor = mUserTurn ? kPlayerWin : kOpponentWin;
    if (mAudio) {
        const auto& clip = mUserTurn ? mAudioSucc : mAudioLose;
        if (clip) mAudio->PlayOneShot(clip);
    }
    return true;
}

// Returns the middle cell of the first full line, where the bar is centred, and the line's kind;
// {-1, -1} if there is none. A move on 4 that fills both 3-4-5 and 1-4-7 gives {4, 1}, as rows
// come first.
std::array<int, 2> Game::FindMathch3() const {
    for (const Line& line : kLines) {
        const int v = mNumList[line.l];
        if (v != 0 && mNumList[line.c] == v && mNumList[line.r] == v) return {line.c, line.kind};
    }
    return {-1, -1};
}

// Finds the empty cell that would complete a line for val, or -1. With val in cells 0 and 2 and
// cell 1 empty, the first line returns 1.
int Game::FindMathc2(int val) const {
    for (const Line& line : kLines) {
        const int l = mNumList[line.l], c = mNumList[line.c], r = mNumList[line.r];
        if (c == val) {
            if (l == val && r == 0) return line.r;
            if (l == 0 && r == val) return line.l;
        } else if (c == 0 && l == val && r == val) {
            return line.c;
        }
    }
    return -1;
}

int Game::FindRandom() const {
    std::vector<int> empty;
    for (int i = 0; i < 9; ++i)
        if (mNumList[i] == 0) empty.push_back(i);
    if (empty.empty()) return -1;
    return empty[App::Utils::GetRandomInt((int)empty.size())];
}

void Game::AITurn() {
    int c = FindMathc2(2);
    if (c < 0) c = FindMathc2(1);
    if (c < 0) c = FindRandom();
    Log::Info("AI落子=" + std::to_string(c));
    if (c < 0 || !mSpriteList[c]) return;
    if (auto* place = mSpriteList[c]->GetComponent<Place>()) place->PlaceVal(2);
}

// Clearing mShowMatch3 and the alpha ends the fade in Update and lets the next win start it from
// zero.
void Game::RestartGame() {
    for (int i = 0; i < 9; ++i) {
        if (mSpriteList[i])
            if (auto* place = mSpriteList[i]->GetComponent<Place>()) place->Init();
        mNumList[i] = 0;
    }
    mUserTurn = true;
    mShowMatch3 = false;
    mMatch3Alpha = 0;
    if (auto* bar = mMatch3 ? mMatch3->GetComponent<SpriteRenderer>() : nullptr)
        bar->color = Color(1, 1, 1, 0);
}

}  // namespace MiniTicTacToe
