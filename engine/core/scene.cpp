// The frame loop and lifecycle dispatch. Passes iterate a snapshot of the live components, so
// adding, removing or destroying objects from inside a callback is safe.
#include "engine/core/scene.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

Scene::Scene() : mRoot(std::make_unique<GameObject>("")) {
    mRoot->mScene = this;
    Time::Reset();
    if (!sCurrent) sCurrent = this;
}

Scene::~Scene() {
    // Everything still alive gets its destroy callback before memory goes away.
    std::vector<GameObject*> all;
    for (int i = mRoot->childCount() - 1; i >= 0; --i) all.push_back(mRoot->GetChild(i));
    DestroyBatch(std::move(all));
    mRoot->mChildren.clear();
    mScheduler.Clear();
    if (sCurrent == this) sCurrent = nullptr;
}

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
    return (parent ? parent : mRoot.get())->AddChild(name);
}

GameObject* Scene::FindByPath(const std::string& absolutePath) const {
    if (absolutePath.empty() || absolutePath[0] != '/') return nullptr;
    return mRoot->FindChild(absolutePath.substr(1));
}

GameObject* Scene::FindByName(const std::string& name) const {
    std::vector<GameObject*> stack;
    for (int i = mRoot->childCount() - 1; i >= 0; --i) stack.push_back(mRoot->GetChild(i));
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->mActiveSelf || o->mDestroyPending) continue;
        if (o->mName == name) return o;
        for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
    }
    return nullptr;
}

void Scene::Load(const std::function<void()>& build) {
    bool outer = mLoading;
    mLoading = true;
    build();
    mLoading = outer;
    if (outer) return;
    std::vector<GameObject*> tops;
    for (int i = 0; i < mRoot->childCount(); ++i) tops.push_back(mRoot->GetChild(i));
    for (GameObject* o : tops) Awaken(o);
}

void Scene::ActivateComponent(Component* c) {
    if (c->mDestroyPending || mLoading) return;
    if (!c->mAwoken) {
        c->mAwoken = true;
        c->Awake();
    }
    if (c->mEnabled && !c->mLive && c->mGameObject->activeInHierarchy()) {
        c->mLive = true;
        c->OnEnable();
    }
}

void Scene::DeactivateComponent(Component* c) {
    if (!c->mLive) return;
    c->mLive = false;
    c->OnDisable();
}

void Scene::Awaken(GameObject* obj) {
    if (!obj->mActiveSelf) return;
    std::vector<Component*> comps;
    for (auto& c : obj->mComponents) comps.push_back(c.get());
    for (Component* c : comps) ActivateComponent(c);
    std::vector<GameObject*> kids;
    for (auto& ch : obj->mChildren) kids.push_back(ch.get());
    for (GameObject* ch : kids)
        if (obj->activeInHierarchy()) Awaken(ch);
}

void Scene::Sleep(GameObject* obj) {
    if (!obj->mActiveSelf && obj->activeInHierarchy()) return;
    std::vector<Component*> comps;
    for (auto& c : obj->mComponents) comps.push_back(c.get());
    for (Component* c : comps) DeactivateComponent(c);
    std::vector<GameObject*> kids;
    for (auto& ch : obj->mChildren) kids.push_back(ch.get());
    for (GameObject* ch : kids) Sleep(ch);
}

void Scene::CollectLive(GameObject* obj, std::vector<Component*>& out) const {
    if (!obj->mActiveSelf) return;
    for (auto& c : obj->mComponents)
        if (c->mLive && !c->mDestroyPending) out.push_back(c.get());
    for (auto& ch : obj->mChildren) CollectLive(ch.get(), out);
}

void Scene::Destroy(GameObject* obj) {
    if (!obj || obj == mRoot.get() || obj->mDestroyPending) return;
    if (!obj->mScene) {
        Log::Error(Str("Destroy: ", obj->mName, " is not in the scene"));
        return;
    }
    obj->mDestroyPending = true;
    mPendingObjects.push_back(obj);
}

void Scene::Destroy(Component* c) {
    if (!c || c->mDestroyPending) return;
    c->mDestroyPending = true;
    mPendingComponents.push_back(c);
}

int Scene::AddFixedStepHook(StepHook hook) {
    mFixedHooks.emplace_back(mNextHookId, std::move(hook));
    return mNextHookId++;
}
void Scene::RemoveFixedStepHook(int id) {
    std::erase_if(mFixedHooks, [&](auto& h) { return h.first == id; });
}

void Scene::Tick(float unscaledDelta) {
    MakeCurrent();
    Time::sUnscaledDelta = unscaledDelta;
    Time::sDelta = unscaledDelta * Time::sTimeScale;
    Time::sRealTime += unscaledDelta;
    Time::sFrameCount += 1;

    std::vector<Component*> live;
    auto each = [&](auto&& call) {
        live.clear();
        CollectLive(mRoot.get(), live);
        for (Component* c : live)
            if (c->mLive && !c->mDestroyPending) call(c);
    };

    // Start runs before a component's first fixed step and first update.
    each([](Component* c) {
        if (!c->mStarted) {
            c->mStarted = true;
            c->Start();
        }
    });

    // Fixed steps advance in scaled time, several or none per frame.
    mFixedAccumulator += Time::sDelta;
    const float fixedDt = Time::sFixedDelta;
    int steps = 0;
    mLastStepHookSeconds = 0;
    while (fixedDt > 0 && mFixedAccumulator >= fixedDt && steps < kMaxFixedStepsPerFrame) {
        Time::sInFixedStep = true;
        each([](Component* c) {
            if (c->mStarted) c->FixedUpdate();
        });
        auto hooks = mFixedHooks;
        const auto hooksBegin = std::chrono::steady_clock::now();
        for (auto& [id, hook] : hooks) hook(fixedDt);
        mLastStepHookSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - hooksBegin).count();
        Time::sInFixedStep = false;
        mFixedAccumulator -= fixedDt;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) mFixedAccumulator = 0;

    Time::sTime += Time::sDelta;

    each([](Component* c) {
        if (c->mStarted) c->Update();
    });
    mScheduler.RunDue(Time::sTime, Time::sFrameCount);
    each([](Component* c) {
        if (c->mStarted) c->LateUpdate();
    });
    FlushDestroyed();
}

void Scene::TearDownComponent(Component* c) {
    c->mDestroyPending = true;  // never wakes again, whatever a callback does
    if (c->mLive) {
        c->mLive = false;
        c->OnDisable();
    }
    if (c->mAwoken) c->OnDestroy();
    mScheduler.Cancel(c, nullptr);
    c->mToken.reset();  // drops every delayed call still pending for it
}

void Scene::TearDownTree(GameObject* obj) {
    if (obj->mTornDown) return;
    obj->mTornDown = obj->mDestroyPending = true;
    // Children first, so a parent's destroy callback still sees a consistent object. Nothing is
    // freed yet: a callback may still look at any object that goes in the same batch.
    std::vector<GameObject*> kids;
    for (auto& ch : obj->mChildren) kids.push_back(ch.get());
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) TearDownTree(*it);
    std::vector<Component*> comps;
    for (auto& c : obj->mComponents) comps.push_back(c.get());
    for (Component* c : comps) TearDownComponent(c);
}

void Scene::DestroyBatch(std::vector<GameObject*> batch) {
    // Callbacks run for every object of the batch (and whatever they destroy in turn) before
    // any memory goes away.
    for (size_t i = 0; i < batch.size(); ++i) {
        TearDownTree(batch[i]);
        if (i + 1 == batch.size() && !mPendingObjects.empty()) {
            batch.insert(batch.end(), mPendingObjects.begin(), mPendingObjects.end());
            mPendingObjects.clear();
        }
    }
    // Free only the tops of the batch (the rest go with them), found before anything is freed.
    auto inBatch = [&](const GameObject* o) {
        return std::find(batch.begin(), batch.end(), o) != batch.end();
    };
    std::vector<GameObject*> tops;
    for (GameObject* o : batch) {
        bool ancestorGoes = false;
        for (GameObject* p = o->mParent; p && !ancestorGoes; p = p->mParent) ancestorGoes = inBatch(p);
        if (!ancestorGoes) tops.push_back(o);
    }
    for (GameObject* o : tops) {
        // Nothing pending may point into the subtree that is about to be freed.
        std::erase_if(mPendingComponents, [&](Component* c) {
            for (GameObject* g = c->mGameObject; g; g = g->mParent)
                if (g == o) return true;
            return false;
        });
        if (GameObject* parent = o->mParent)
            std::erase_if(parent->mChildren, [&](auto& p) { return p.get() == o; });
    }
}

void Scene::FlushDestroyed() {
    // A destroy callback may mark more objects or components; keep going until nothing is pending.
    while (!mPendingObjects.empty() || !mPendingComponents.empty()) {
        if (!mPendingComponents.empty()) {
            Component* c = mPendingComponents.back();
            mPendingComponents.pop_back();
            TearDownComponent(c);
            auto& list = c->mGameObject->mComponents;
            std::erase_if(list, [&](auto& p) { return p.get() == c; });
            continue;
        }
        std::vector<GameObject*> batch = std::move(mPendingObjects);
        mPendingObjects.clear();
        DestroyBatch(std::move(batch));
    }
}

void Destroy(GameObject* obj) {
    if (Scene* s = Scene::Current()) s->Destroy(obj);
}
void Destroy(Component* c) {
    if (Scene* s = Scene::Current()) s->Destroy(c);
}

}  // namespace engine
