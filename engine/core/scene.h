// The running scene: the object tree, the frame loop, delayed calls and deferred destruction.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"

namespace engine {

class Scene {
  public:
    Scene();
    ~Scene();

    // The scene the running app uses for global lookups (GameObject::Find, Destroy, Invoke).
    static Scene* Current() { return sCurrent; }
    void MakeCurrent() { sCurrent = this; }

    // Builds a whole tree at once, as loading a saved scene does: components created inside
    // `build` wake only after it returns, so their references can be wired first.
    void Load(const std::function<void()>& build);

    // Creates an object at the top level or under `parent`.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    GameObject* root() const { return mRoot.get(); }
    GameObject* FindByPath(const std::string& absolutePath) const;
    GameObject* FindByName(const std::string& name) const;

    // Marks for destruction at the end of the frame; a destroyed object's pending calls are dropped.
    void Destroy(GameObject* obj);
    void Destroy(Component* c);

    // One frame: fixed steps for the time accumulated, Start, Update, due delayed calls,
    // LateUpdate, then destruction of what was marked.
    void Tick(float unscaledDelta);

    Scheduler& scheduler() { return mScheduler; }

    // Work that runs after every fixed step's FixedUpdate pass (physics worlds register here).
    using StepHook = std::function<void(float)>;
    int AddFixedStepHook(StepHook hook);
    void RemoveFixedStepHook(int id);

    // Seconds the last Tick spent in the fixed-step hooks (the physics worlds), for profiling.
    double lastStepHookSeconds() const { return mLastStepHookSeconds; }

    // Upper bound of fixed steps in one frame, so a long stall does not spiral.
    static constexpr int kMaxFixedStepsPerFrame = 8;

  private:
    friend class GameObject;
    friend class Component;

    void Awaken(GameObject* obj);  // Awake/OnEnable on an object that became active
    void Sleep(GameObject* obj);   // OnDisable on an object that became inactive
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void CollectLive(GameObject* obj, std::vector<Component*>& out) const;
    void FlushDestroyed();
    void TearDownTree(GameObject* obj);
    void DestroyBatch(std::vector<GameObject*> batch);
    void TearDownComponent(Component* c);

    static inline Scene* sCurrent = nullptr;
    std::unique_ptr<GameObject> mRoot;
    Scheduler mScheduler;
    std::vector<GameObject*> mPendingObjects;
    std::vector<Component*> mPendingComponents;
    std::vector<std::pair<int, StepHook>> mFixedHooks;
    int mNextHookId = 1;
    double mFixedAccumulator = 0;
    double mLastStepHookSeconds = 0;
    bool mLoading = false;
};

// Shorthands for game code, acting on the current scene.
void Destroy(GameObject* obj);
void Destroy(Component* c);

}  // namespace engine
