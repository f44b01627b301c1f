// Resource registry implementation.
#include "engine/resources/resources.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
// Serves two kinds of resource by path: builders, which make a new object tree on each
// Instantiate, and loaders, whose assets are shared through a cache. A load looks in the cache
// first, then asks the loader registered for the type, and reports the path if both come up empty.
// The tables are function-local statics, built on first use, so code that registers during static
// initialisation finds them ready.
std::unordered_map<std::string, Resources::Builder>& Templates() {
    static std::unordered_map<std::string, Resources::Builder> t;
    return t;
}
// The type is part of the key because Load casts the stored void pointer back to T: one path
// loaded as two types needs two entries.
struct Key {
    std::type_index type;
    std::string path;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : path < o.path; }
};
std::map<Key, std::shared_ptr<void>>& Cache() {
    static std::map<Key, std::shared_ptr<void>> c;
    return c;
}
std::unordered_set<std::string>& Reported() {
    static std::unordered_set<std::string> r;
    return r;
}
}  // namespace

std::unordered_map<std::type_index, Resources::ErasedLoader>& Resources::Loaders() {
    static std::unordered_map<std::type_index, ErasedLoader> l;
    return l;
}

void Resources::RegisterTemplate(const std::string& path, Builder builder) {
    Templates()[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) {
    return Templates().count(path) != 0;
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (auto& [path, builder] : Templates()) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Error(Str("Resource not found: ", path));
        return nullptr;
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so "Game" stays whole
    // while "Prefab/Game" becomes "Game".
    std::string leaf = path.substr(path.find_last_of('/') + 1);
    // Built detached, so every component wakes only once the whole tree exists.
    auto root = std::make_unique<GameObject>(leaf + "(Clone)");
    it->second(root.get());
    if (parent) return parent->Adopt(std::move(root));
    Scene* s = Scene::Current();
    if (!s) {
        Log::Error(Str("Instantiate ", path, ": no scene"));
        return nullptr;
    }
    return s->root()->Adopt(std::move(root));
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
    Key key{type, path};
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<void> asset;
    // A failure is not cached, so the loader is asked again on every later call and may succeed
    // then; only the log line is held back.
    if (auto l = Loaders().find(type); l != Loaders().end()) asset = l->second(path);
    if (!asset) {
        if (Reported().insert(path).second) Log::Error(Str("Resource not found: ", path));
        return nullptr;
    }
    cache.emplace(key, asset);
    return asset;
}

int Resources::UnloadUnusedAssets() {
    int n = 0;
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 is the cache's own reference. An asset held by another cached asset counts
        // as used, and if its holder comes later in the walk it goes only on the next call.
        if (it->second.use_count() == 1) {
            it = cache.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

size_t Resources::CachedCount() {
    return Cache().size();
}
// Assets held elsewhere live on, but the next Load makes a new copy. Missing paths are logged
// afresh.
void Resources::ClearCache() {
    Cache().clear();
    Reported().clear();
}

}  // namespace engine
