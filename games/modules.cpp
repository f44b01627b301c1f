// Registration of every game module listed in games/CMakeLists.txt (the table is generated).
#include "games/modules.h"

namespace Games {

void RegisterModules() {
    for (const Module* m : AllModules()) RegisterModule(*m);
}

}  // namespace Games
