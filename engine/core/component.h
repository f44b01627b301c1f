// Base of every behaviour attached to an object: lifecycle hooks and named, delayable methods.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;
class Transform;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return mGameObject; }
    Transform& transform() const;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Lifecycle, called by the scene. Awake runs when the component first exists on an active
    // object; Start once before its first Update, only while active and enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

    // Methods reachable by name: delayed calls, animation events and SendMessage use these.
    void Bind(const std::string& name, std::function<void()> method);
    bool HasMethod(const std::string& name) const { return mMethods.count(name) != 0; }
    bool CallMethod(const std::string& name);

    // Runs the method bound to `name` after `delay` seconds of scaled time. Several pending calls
    // of one name are independent; all are dropped when the component goes away.
    void Invoke(const std::string& name, float delay);
    // Same, with the work given here (a one-off delayed closure).
    void Invoke(const std::string& name, float delay, std::function<void()> work);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    bool started() const { return mStarted; }

    // A token that expires when this component is destroyed (see WeakRef).
    std::weak_ptr<Component*> lifeToken() const { return mToken; }

    // `f` wrapped so that it does nothing once this component has been destroyed: for callbacks
    // handed to objects that may outlive it (a shared screen's buttons, another module's list).
    template <typename F>
    auto Guarded(F f) const {
        std::weak_ptr<Component*> alive = mToken;
        return [alive, f](auto&&... args) {
            if (alive.lock()) f(std::forward<decltype(args)>(args)...);
        };
    }

  private:
    friend class GameObject;
    friend class Scene;
    friend class Scheduler;

    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mLive = false;  // OnEnable has run without a matching OnDisable
    bool mDestroyPending = false;
    // Delayed calls hold a weak reference to this; it dies with the component.
    std::shared_ptr<Component*> mToken = std::make_shared<Component*>(this);
    std::unordered_map<std::string, std::function<void()>> mMethods;
};

// A pointer to a component that knows when the component is gone: for lists that outlive some of
// their members (the pigs a skill area remembers). get() is nullptr once it was destroyed.
template <typename T>
class WeakRef {
  public:
    WeakRef() = default;
    explicit WeakRef(T* c) : mPtr(c), mAlive(c ? c->lifeToken() : std::weak_ptr<Component*>{}) {}
    T* get() const { return mAlive.expired() ? nullptr : mPtr; }
    bool operator==(const T* c) const { return get() == c; }

  private:
    T* mPtr = nullptr;
    std::weak_ptr<Component*> mAlive;
};

}  // namespace engine

// Component::GetComponent is defined with GameObject; a file that sees one sees both.
#include "engine/core/game_object.h"
