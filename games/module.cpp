// Registering one game module with the resource registry.
#include "games/module.h"

#include "engine/resources/resources.h"

namespace Games {

void RegisterModule(const Module& module) {
    // Adding the same embedded files twice only points their paths at the same bytes again.
    if (module.registerArt) module.registerArt();
    engine::Resources::RegisterTemplate(module.TemplatePath(), module.build);
}

}  // namespace Games
