// Game modules, one line each: "Games/<type>/<name>/Prefab/Game" and its scene builder.
#include "games/modules.h"

#include "engine/resources/resources.h"
#include "games/challenge/guess_the_idiom/scene.h"
#include "games/mini/steel_ball/scene.h"
#include "games/mini/wood_cube/scene.h"

namespace Games {

void RegisterModules() {
    struct Module {
        const char* path;
        engine::Resources::Builder build;
    };
    const Module modules[] = {
        {"Games/Mini/SteelBall/Prefab/Game", MiniSteelBall::BuildScene},
        {"Games/Mini/WoodCube/Prefab/Game", MiniWoodcube::BuildScene},
        {"Games/Challenge/GuessTheIdiom/Prefab/Game", GuessTheIdiom::BuildScene},
    };
    for (const Module& m : modules) engine::Resources::RegisterTemplate(m.path, m.build);
}

}  // namespace Games
