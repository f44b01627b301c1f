// The bubble's states: intact with a random look, popped once with a random look and sound.
#include "games/mini/bubble_wrap/bubble.h"

#include "app/utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "games/mini/bubble_wrap/game.h"
#include "games/mini/common/random_clip.h"

namespace MiniBubbleWrap {
using namespace engine;

// Each bubble expects to hang two levels below the controller: its parent is the sheet, whose own
// parent carries Game and AudioSource. Without that grandparent it still shows an intact look, but
// its pops are not counted.
void Bubble::Start() {
    InitRandomState();
    GameObject* sheet = gameObject()->parent();
    GameObject* owner = sheet ? sheet->parent() : nullptr;
    if (!owner) return;
    mGame = owner->GetComponent<Game>();
    mAudio = owner->GetComponent<AudioSource>();
}

void Bubble::Show(const std::vector<std::shared_ptr<Material>>& looks) {
    auto* mesh = GetComponent<MeshRenderer>();
    if (!mesh || looks.empty()) return;
    mesh->material = looks[App::Utils::GetRandomInt((int)looks.size())];
}

// Only the flag and look change, so a finger already resting here pops nothing until it leaves and
// enters again.
void Bubble::InitRandomState() {
    Show(mIdleList);
    isBroken = false;
}

void Bubble::OnTriggerEnter2D(Collider2D*) {
    if (isBroken) return;
    isBroken = true;
    // The look is drawn before the sound; the seeded test replays the random numbers in that
    // order.
    Show(mBrokenList);
    MiniCommon::PlayRandomClip(mAudio, mSoundList);
    if (mGame) mGame->AddBroken();
}

}  // namespace MiniBubbleWrap
