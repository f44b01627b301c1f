// French texts of the app.
#include "i18n/language_tables.h"

namespace Zorvi {

// Holds the French wording by key as constant data, which Texts() indexes on demand for Find().
// The numbered placeholders of a key must reappear in its text, because LanguageManager
// substitutes into the text: "30" and "50" turn "Courant: {0}, Besoin: {1}" into "Courant: 30,
// Besoin: 50". A "\n" inside a text is a line break in the label.
constinit const TextGrid LanguageFR::data = {{
    {"ChallengeTitle", "Jeu de défi"},
    {"MiniTitle", "AntiStress&Relaxation"},
    {"Setting", "Réglage"},
    {"PrivacyPolice", "Politique de confidentialité"},
    {"UserAgreement", "Accord de l'utilisateur"},
    {"NextLevel", "Niveau Suivant"},
    {"Accept", "J'accepte"},
    {"Gold*50", "50 Or"},
    {"ExtraBonus", "Bonus Supplémentaire"},
    {"NotEnoughGold", "Pas assez d'or"},
    {"Current:{0},Need:{1}", "Courant: {0}, Besoin: {1}"},
    {"GuessTheIdiom", "Devinez\nl'idiome"},
    {"UnblockPuzzleEscape", "Débloquer le\ncasse-tête"},
    {"WoodCube", "Cube en bois"},
    {"Lotus", "Lotus"},
    {"Firework", "Feu d'artifice"},
    {"Xylophone", "Xylophone"},
    {"BubbleWrap", "Papier bulle"},
    {"Balance", "Équilibre"},
    {"PingPongCup", "PingPong\nCoupe"},
    {"BambooWindChimes", "Carillons\néoliens"},
    {"FidgetSpinner", "Fidget\nSpinner"},
    {"SwitchesAndButtons", "Commutateurs\nBoutons"},
    {"SteelBall", "Bille d'acier"},
    {"Pea", "Pois"},
    {"PsychedelicSwing", "Balançoire\npsychédélique"},
    {"FindLoveLetters", "Trouver\nune lettre"},
    {"SmileyBoomBoom", "Smiley\nBoomBoom"},
    {"Pool", "Billard"},
    {"TicTacToe", "Tic-Tac-Toe"},
    {"PopIt", "Éclate-le"},
    {"FindLetterAndGetBonus", "Trouvez la lettre pour obtenir la récompense"},
    {"Level{0}", "Niveau {0}"},
    {"StartGame", "Démarrer jeu"},
    {"SelectLevel>", "Choisir le niveau>"},
    {"Quit", "Quitter"},
    {"Retry", "Réessayez"},
    {"Hint", "Indice"},
}};

const TextMap& LanguageFR::Texts() {
    // A function-local static is initialized once, even when several threads make the first call
    // together.
    static const TextMap texts = IndexTextGrid(data);
    return texts;
}

const std::string* LanguageFR::Find(const std::string& key) {
    // Goes through Texts() rather than scanning the grid, so the first lookup also pays for
    // building the index.
    return FindText(Texts(), key);
}

}  // namespace Zorvi
