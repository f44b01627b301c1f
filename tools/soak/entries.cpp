// The soak's list of entries, read from the module table as it is registered.
#include "engine/resources/resources.h"
#include "games/modules.h"
#include "tools/soak/monkey.h"

namespace Soak {

std::vector<std::string> RegisteredEntries() {
    Games::RegisterModules();
    // A game module is the template "Games/<Type>/<Name>/Prefab/Game"; other templates (a
    // game's own pieces) have other shapes.
    const std::string head = "Games/", tail = "/Prefab/Game";
    std::vector<std::string> ids;
    for (const std::string& path : engine::Resources::TemplatePaths()) {
        if (path.size() <= head.size() + tail.size() || path.rfind(head, 0) != 0 ||
            path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        std::string id = path.substr(head.size(), path.size() - head.size() - tail.size());
        size_t slash = id.find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == id.size() || id.find('/', slash + 1) != std::string::npos)
            continue;
        ids.push_back(id);
    }
    ids.push_back("*");
    return ids;
}

}  // namespace Soak
