// English texts of the app; the UK region shows them too.
#include "i18n/language_tables.h"

namespace Zorvi {

// A "\n" inside a text is a line break: game names wrap onto two lines on the dashboard tiles.
constinit const TextGrid LanguageUS::data = {{
    {"ChallengeTitle", "Challenge Game"},
    {"MiniTitle", "Antistress&Relaxation"},
    {"Setting", "Setting"},
    {"PrivacyPolice", "Privacy Policy"},
    {"UserAgreement", "User Agreement"},
    {"NextLevel", "Next Level"},
    {"Accept", "Accept"},
    {"Gold*50", "50 Gold"},
    {"ExtraBonus", "Extra Bonus"},
    {"NotEnoughGold", "Not Enough Gold"},
    {"Current:{0},Need:{1}", "Current: {0}, Need: {1}"},
    {"GuessTheIdiom", "Guess\nThe Idiom"},
    {"UnblockPuzzleEscape", "Unblock Puzzle\nEscape"},
    {"WoodCube", "Wood Cube"},
    {"Lotus", "Lotus"},
    {"Firework", "Firework"},
    {"Xylophone", "Xylophone"},
    {"BubbleWrap", "BubbleWrap"},
    {"Balance", "Balance"},
    {"PingPongCup", "PingPong\nCup"},
    {"BambooWindChimes", "Bamboo\nWind Chimes"},
    {"FidgetSpinner", "Fidget\nSpinner"},
    {"SwitchesAndButtons", "Switches\nButtons"},
    {"SteelBall", "Steel Ball"},
    {"Pea", "Pea"},
    {"PsychedelicSwing", "Psychedelic\nSwing"},
    {"FindLoveLetters", "Find Letters"},
    {"SmileyBoomBoom", "Smiley\nBoomBoom"},
    {"Pool", "Pool Table"},
    {"TicTacToe", "Tic-Tac-Toe"},
    {"PopIt", "Pop Toy"},
    {"FindLetterAndGetBonus", "Find The Letter To Get The Reward"},
    {"Level{0}", "Level {0}"},
    {"StartGame", "Start Game"},
    {"SelectLevel>", "Select Level>"},
    {"Quit", "Quit"},
    {"Retry", "Retry"},
    {"Hint", "Hint"},
}};

// The map is built from the grid on the first call, and C++ guarantees that this happens once even
// if threads race for it. The grid is constinit, so it is ready even for a call made during static
// initialization.
const TextMap& LanguageUS::Texts() {
    static const TextMap texts = IndexTextGrid(data);
    // The same map every time, for US and UK alike, so callers may compare or keep its address.
    return texts;
}

// Matches the key exactly: "Gold*50" gives a pointer to "50 Gold", "gold*50" gives nullptr. The
// pointer leads into the const map, so callers must not free it.
const std::string* LanguageUS::Find(const std::string& key) {
    return FindText(Texts(), key);
}

}  // namespace Zorvi
