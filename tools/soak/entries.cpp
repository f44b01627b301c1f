// The soak's list of entries, read from the module table as it is registered.
#include "games/modules.h"
#include "tools/soak/monkey.h"

namespace Soak {

std::vector<std::string> RegisteredEntries() {
    Games::RegisterModules();
    std::vector<std::string> ids;
    for (const Games::Module* m : Games::AllModules()) ids.push_back(m->id);
    ids.push_back("*");
    return ids;
}

}  // namespace Soak
