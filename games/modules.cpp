// Game modules, one line each: "Games/<type>/<name>/Prefab/Game" and its scene builder.
#include "games/modules.h"

#include "engine/resources/resources.h"

namespace Games {

void RegisterModules() {
    struct Module {
        const char* path;
        engine::Resources::Builder build;
    };
    const Module modules[] = {
        // {"Games/Mini/SteelBall/Prefab/Game", MiniSteelBall::BuildScene},
    };
    for (const Module& m : modules) engine::Resources::RegisterTemplate(m.path, m.build);
}

}  // namespace Games
