// Every game module of the build, from the one list in games/CMakeLists.txt.
#pragma once

#include <span>

#include "games/module.h"

namespace Games {

// The modules in the order the list gives them.
std::span<const Module* const> AllModules();
// Registers every module (its art and template) with the resource registry.
void RegisterModules();

}  // namespace Games
