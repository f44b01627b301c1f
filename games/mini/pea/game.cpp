// The peas toy: the counter and the supply of pods.
#include "games/mini/pea/game.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "games/mini/pea/pea_group.h"

namespace MiniPea {
using namespace engine;

// Publishes the running toy through a static pointer, by which peas raise the shown count and an
// emptied pod asks for its successor.
void Game::Start() {
    Instance = this;
}

void Game::OnDestroy() {
    // If another toy has published itself since, its pointer must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

void Game::OnScoreAdd() {
    ++score;
    if (mText) mText->SetText(std::to_string(score));
}

void Game::SendNewPeaGroup(int index) {
    GameObject* pod = Resources::Instantiate(mPeaGroupPrefab, gameObject());
    if (auto* group = pod ? pod->GetComponent<PeaGroup>() : nullptr) group->OnBirth(index);
}

}  // namespace MiniPea
