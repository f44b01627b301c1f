// The firework toy: switches flip their fireworks and colour their labels.
#include "games/mini/firework/game.h"

#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace MiniFirework {
using namespace engine;

void Game::Start() {
    // On a TV the remote's arrows walk along the row of switches and its confirm key presses one.
    if (!App::FocusMaps::instance || mFireworks.empty()) return;
    App::FocusData map;
    const int n = (int)mFireworks.size();
    auto name = [](int i) { return "Switch" + std::to_string(i); };
    for (int i = 0; i < n; ++i)
        map.push_back({name(i), "", "", i > 0 ? name(i - 1) : "", i + 1 < n ? name(i + 1) : ""});
    App::FocusMaps::instance->ReplaceFocusData(map, gameObject()->Path() + "/Canvas/Panel/Switches/");
}

void Game::OnClickSelect(int name) {
    // A switch with no firework behind it (a panel built with more switches than fireworks) does
    // nothing rather than reach past the end.
    if (name < 0 || name >= (int)mFireworks.size() || !mLetterBox || name >= mLetterBox->childCount()) {
        Log::Error(Str("Firework OnClickSelect: no firework ", name));
        return;
    }
    Text* label = mLetterBox->GetChild(name)->GetComponent<Text>();
    if (mHt.count(name)) {
        mFireworks[name]->SetActive(false);
        mHt.erase(name);
        if (label) label->color = kOffColor;
    } else {
        mFireworks[name]->SetActive(true);
        mHt.insert(name);
        if (label) label->color = kOnColor;
    }
}

}  // namespace MiniFirework
