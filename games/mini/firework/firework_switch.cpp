// The switch's look.
#include "games/mini/firework/firework_switch.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace MiniFirework {

void FireworkSwitch::Show() {
    const int on = firework && firework->activeSelf() ? 1 : 0;
    // mShown starts at -1, matching neither 0 nor 1, so the first call sets the look; later calls
    // act only on a change.
    if (on == mShown) return;
    mShown = on;
    if (plate) plate->SetSprite(on ? onSprite : offSprite);
    if (lamp) lamp->color.a = on ? 1.0f : 0.0f;
}

}  // namespace MiniFirework
