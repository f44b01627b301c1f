// Resource registry: templates (functions that build a tree) and reference-counted assets by path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class GameObject;

class Resources {
  public:
    using Builder = std::function<void(GameObject* root)>;

    static void RegisterTemplate(const std::string& path, Builder builder);
    static bool HasTemplate(const std::string& path);
    // Every registered template path, sorted (a soak run walks the registered games by it).
    static std::vector<std::string> TemplatePaths();
    // Builds the template's tree under `parent` (nullptr: the scene's top level). The root is
    // named after the last path element plus "(Clone)", as "Game(Clone)" for ".../Prefab/Game".
    // A missing template logs one error naming the path and returns nullptr.
    static GameObject* Instantiate(const std::string& path, GameObject* parent);

    // A loader makes the asset of type T for a path, or nullptr when there is none.
    template <typename T>
    static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
        Loaders()[typeid(T)] = [loader](const std::string& p) -> std::shared_ptr<void> { return loader(p); };
    }
    // The cached asset, loaded on first use. A path nothing can load logs its path once and
    // gives nullptr.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // Drops every cached asset that nothing outside the cache holds; returns how many.
    static int UnloadUnusedAssets();
    static size_t CachedCount();
    static void ClearCache();

  private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::unordered_map<std::type_index, ErasedLoader>& Loaders();
    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
};

}  // namespace engine
