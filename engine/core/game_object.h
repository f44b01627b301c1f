// A named node of the scene tree: active flags, ordered children, a transform and components.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }
    Scene* scene() const { return mScene; }
    // The layer a physics or camera filter sees (0 to 31).
    int layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    // --- tree ---
    GameObject* parent() const;  // nullptr for top-level objects and detached roots
    int childCount() const { return (int)mChildren.size(); }
    GameObject* GetChild(int i) const { return mChildren[i].get(); }
    // Creates a child at the end of the child list.
    GameObject* AddChild(const std::string& name);
    // Takes a detached tree (e.g. a template's instance) as the last child; if this object is in
    // a scene, the new subtree enters it and its active components wake.
    GameObject* Adopt(std::unique_ptr<GameObject> child);
    // Moves this object under another parent (nullptr: the scene's top level), keeping its
    // world position.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Relative path from this object: "Panel/Close". "" is this object.
    GameObject* FindChild(const std::string& relativePath) const;
    // Absolute path from the scene's top level, "/Canvas/Setting".
    std::string Path() const;

    // --- activation ---
    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // --- components ---
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : mComponents)
            if (!c->mDestroyPending)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->mDestroyPending) out.push_back(t);
        return out;
    }
    // First component of type T on this object or below it, depth first in child order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && mScene) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : mChildren)
            if (includeInactive || ch->mActiveSelf)
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
    void RemoveComponent(Component* c);  // deferred to the end of the frame like Destroy

    // Calls the method bound to `name` on every component of this object that has one.
    bool SendMessage(const std::string& name);

    bool destroyPending() const { return mDestroyPending; }

    // Global lookups in the current scene: "/A/B" is an absolute path; a bare name finds the
    // first active object of that name, depth first.
    static GameObject* Find(const std::string& nameOrPath);

  private:
    friend class Scene;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> c);
    void EnterScene(Scene* scene);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && mScene && !activeInHierarchy()) return;
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->mDestroyPending) out.push_back(t);
        for (auto& ch : mChildren)
            if (includeInactive || ch->mActiveSelf) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string mName;
    Transform mTransform;
    GameObject* mParent = nullptr;  // the scene's hidden root for top-level objects
    Scene* mScene = nullptr;
    bool mActiveSelf = true;
    bool mDestroyPending = false;
    bool mTornDown = false;  // its destroy callbacks have run
    int mLayer = 0;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
};

template <typename T>
T* Component::GetComponent() const {
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
