// The one table of game modules: resource path -> the function that builds the game's tree.
#pragma once

namespace Games {
// Registers every game's template with the resource registry.
void RegisterModules();
}  // namespace Games
