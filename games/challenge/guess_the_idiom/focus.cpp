// The idiom game's focus grids, written out as data; the character rows follow one rule.
#include "games/challenge/guess_the_idiom/focus.h"

namespace GuessTheIdiom {
namespace {

const std::string kSetting = "/Canvas/RTBtnGroup/Setting";

std::string CharButton(int k) {
    return "IdiomPanel/CharBox/" + std::to_string(k);
}

App::FocusData BuildGameMap() {
    App::FocusData map;
    map.reserve(40);
    // Button k stands in column k / 4, row k % 4. The top row reaches up to the settings button,
    // the bottom row down to the buttons below the grid, the first column left to the last slot.
    for (int k = 0; k < 32; ++k) {
        const int row = k % 4;
        std::string up = row == 0 ? kSetting : CharButton(k - 1);
        std::string down = row != 3 ? CharButton(k + 1) : (k == 3 ? "BtnGroup/Restart" : "BtnGroup/Hint");
        std::string left = k < 4 ? "IdiomPanel/ResultBox/Idiom_03" : CharButton(k - 4);
        std::string right = k >= 28 ? "" : CharButton(k + 4);
        map.push_back({CharButton(k), up, down, left, right});
    }
    const App::FocusData tail = {
        {"IdiomPanel/ResultBox/Idiom_03", "", "BtnGroup/Quit", "IdiomPanel/ResultBox/Idiom_02",
         CharButton(3)},
        {"IdiomPanel/ResultBox/Idiom_02", "", "BtnGroup/Quit", "IdiomPanel/ResultBox/Idiom_01",
         "IdiomPanel/ResultBox/Idiom_03"},
        {"IdiomPanel/ResultBox/Idiom_01", "", "BtnGroup/Quit", "IdiomPanel/ResultBox/Idiom",
         "IdiomPanel/ResultBox/Idiom_02"},
        {"IdiomPanel/ResultBox/Idiom", "", "BtnGroup/Quit", "", "IdiomPanel/ResultBox/Idiom_01"},
        {"BtnGroup/Quit", "IdiomPanel/ResultBox/Idiom_03", "", "", "BtnGroup/Restart"},
        {"BtnGroup/Restart", CharButton(3), "", "BtnGroup/Quit", "BtnGroup/Hint"},
        {"BtnGroup/Hint", CharButton(11), "", "BtnGroup/Restart", ""},
        {kSetting, "", CharButton(12), CharButton(12), ""},
    };
    map.insert(map.end(), tail.begin(), tail.end());
    return map;
}

}  // namespace

const std::string Focus::MainMenuPrev = "/GameContainer/Game(Clone)/Canvas/MainMenu/";
// The level-select button under the start button is part of the map, so a remote reaches it.
const App::FocusData Focus::MainMenu = {
    {"BtnStart", kSetting, "BtnSelect", "", ""},
    {kSetting, "", "BtnStart", "", ""},
    {"BtnSelect", "BtnStart", "", "", ""},
};
const std::string Focus::GamePrev = "/GameContainer/Game(Clone)/Canvas/Game/";
const App::FocusData Focus::Game = BuildGameMap();

}  // namespace GuessTheIdiom
