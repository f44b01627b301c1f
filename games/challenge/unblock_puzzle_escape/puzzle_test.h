// The puzzle's test fixture: the real app opened on the puzzle, levels by the menu, drags by touches.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/native_handler.h"
#include "app/save_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/target_joint_2d.h"
#include "games/challenge/unblock_puzzle_escape/block_unit.h"
#include "games/challenge/unblock_puzzle_escape/game.h"
#include "games/challenge/unblock_puzzle_escape/scene.h"
#include "games/mini/common/toy_test.h"

namespace ChallengeUnblockPuzzleEscape::testing {

inline const std::string kCanvas = "Canvas/";
inline const std::string kResult = "/Canvas/CommonGameResult";
inline const std::string kResultButtons = "/Canvas/CommonGameResult/Panel/BtnGroup/";
inline const std::string kConfirm = "/Canvas/Confirm";

// Remembers every host call, with a look at the board at the moment of the call.
struct RecordingHost : App::Host {
    std::vector<std::string> calls;
    std::vector<std::string> levelAtCall;  // the level label when the call came
    std::function<std::string()> look;
    std::string HostCall(const std::string& type, const std::string& param) override {
        calls.push_back(type + ":" + param);
        levelAtCall.push_back(look ? look() : "");
        return "";
    }
    int Count(const std::string& call) const { return (int)std::count(calls.begin(), calls.end(), call); }
};

// The centre of cell (x, y) in board coordinates, which are the world's too.
inline engine::Vec2 CellCentre(int x, int y) {
    return {(x - 2.5f) * kCellSide, (2.5f - y) * kCellSide + kBoardCentreY};
}

class PuzzleTest : public MiniCommon::testing::ToyTest {
  protected:
    void SetUp() override {
        ToyTest::SetUp();
        App::NativeHandler::SetHost(&recorder);
        recorder.look = [this] {
            return app ? app->Label(MiniCommon::testing::kRoot + "/Canvas/Game/Ribbon") : "";
        };
    }

    // `zorvi --entry Challenge/UnblockPuzzleEscape`, past the launcher, on the main menu. Drawn at
    // a quarter of the design width: these tests play thousands of frames.
    void BootPuzzle(std::optional<std::string> device = std::nullopt) {
        if (app) App::testing::StopShell(app);
        Games::RegisterModule(kModule);
        const bool wide = device && *device != "PhonePortrait";
        app = App::testing::BootShell({.entry = kModule.id,
                                       .device = device,
                                       .size = wide ? engine::Vec2{333, 187} : engine::Vec2{187, 333}});
        app->StepSeconds(1);
    }

    Game* TheGame() const { return Root()->GetComponent<Game>(); }
    const BlockData& Board() const { return TheGame()->mBlockData; }
    Block& BlockAt(int number) const { return *Board().blocks[number]; }
    BlockUnit* Piece(int number) const { return BlockAt(number).blockUnit; }

    bool Active(const std::string& absolute) const {
        engine::GameObject* o = app->Find(absolute);
        return o && o->activeInHierarchy();
    }
    void Click(const std::string& absolute) {
        ASSERT_TRUE(app->Click(absolute)) << app->lastError;
        app->Step();
    }
    void ClickGame(const std::string& relative) {
        Click(MiniCommon::testing::kRoot + "/" + kCanvas + relative);
    }

    // Level 1 from the menu's start button; any other level the way the selector hands it over.
    void PlayLevel(int level) {
        if (level == 1) {
            ClickGame("MainMenu/BtnStart");
            return;
        }
        TheGame()->OnSelectLevel();
        App::AppManager::instance->OnSelectLevel(level);
        app->Step();
    }

    // A finger on the block's first cell, led to cell (x, y) over `frames` frames, held until the
    // block settles and lifted; then the piece glides onto its cell.
    void DragBlock(int number, int x, int y, int frames = 6) {
        const GridPos from = BlockAt(number).pos;
        DragWorld(CellCentre(from.x, from.y), CellCentre(x, y), frames);
    }
    void DragWorld(engine::Vec2 from, engine::Vec2 to, int frames = 6) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(engine::Vec2::Lerp(from, to, (float)i / frames));
        app->Step(12);
        Up(to);
        app->StepSeconds(0.3f);
    }

    int Gold() const { return App::SaveManager::instance->GetGold(); }
    void SetGold(int gold) { ASSERT_TRUE(App::SaveManager::instance->ChangeGold(gold - Gold())); }

    // The result screen comes 1.2 s after the pass and unlocks its buttons 1.2 s after that.
    void PressResult(const std::string& name) {
        for (int f = 0; f < 120 && !Active(kResult); ++f) app->Step();
        app->StepSeconds(1.25f);
        Click(kResultButtons + name);
    }

    std::string Moves() const { return app->Label(MiniCommon::testing::kRoot + "/Canvas/Game/Moves/Value"); }

    RecordingHost recorder;
};

}  // namespace ChallengeUnblockPuzzleEscape::testing
