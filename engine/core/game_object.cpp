// Scene tree nodes: structure, paths, activation and components.
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace engine {

// Keeps the scene tree, in which a node owns its children and components while mParent and mScene
// are plain back pointers. Inside a scene, adopting, reparenting and switching the active flag
// change the tree first and then tell the scene to wake or put to sleep the subtree. SetParent and
// SetActive compare the state before and after, so the scene hears only of real changes. Name
// lookups go down through the children, and paths and active checks go up through the parents.
GameObject::GameObject(std::string name) : mName(std::move(name)), mTransform(this) {}

GameObject::~GameObject() {
    // Children first, then our components: a component's destructor may still look at children.
    mChildren.clear();
    mComponents.clear();
}

GameObject* GameObject::parent() const {
    if (!mParent) return nullptr;
    if (mScene && mParent == mScene->root()) return nullptr;
    return mParent;
}

GameObject* GameObject::AddChild(const std::string& name) {
    return Adopt(std::make_unique<GameObject>(name));
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->mParent = this;
    mChildren.push_back(std::move(child));
    // The parent link and the list entry must be in place by now: EnterScene reads the active
    // flags of the ancestors, and woken components may look around the tree.
    if (mScene) raw->EnterScene(mScene);
    return raw;
}

void GameObject::EnterScene(Scene* scene) {
    // Mark the whole subtree first so that Awake sees a complete tree, then wake it.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->mScene = scene;
        for (auto& ch : o->mChildren) stack.push_back(ch.get());
    }
    if (activeInHierarchy()) scene->Awaken(this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!mParent) return;  // a detached root is placed with Adopt
    if (!newParent) newParent = mScene ? mScene->root() : nullptr;
    if (!newParent || newParent == mParent) return;
    // The walk starts at newParent itself, so it also refuses this object as its own parent. A
    // cycle would cut the subtree off from its owner and make the upward walks endless.
    for (GameObject* p = newParent; p; p = p->mParent)
        if (p == this) return;  // never under our own subtree
    // The pose and the active state depend on the ancestors, so they are read before the parent
    // changes.
    Vec3 worldPos = mTransform.position();
    Quat worldRot = mTransform.rotation();
    bool wasActive = activeInHierarchy();
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is taken out of the slot before the erase, which would otherwise destroy this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    mParent = newParent;
    newParent->mChildren.push_back(std::move(self));
    if (worldPositionStays) {
        mTransform.SetPosition(worldPos);
        mTransform.SetRotation(worldRot);
    }
    if (mScene) {
        bool nowActive = activeInHierarchy();
        // Moving from an active parent to an inactive one sleeps the subtree; moving between two
        // active parents calls neither.
        if (wasActive && !nowActive) mScene->Sleep(this);
        if (!wasActive && nowActive) mScene->Awaken(this);
    }
}

int GameObject::GetSiblingIndex() const {
    if (!mParent) return 0;
    auto& s = mParent->mChildren;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return (int)i;
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& s = mParent->mChildren;
    int cur = GetSiblingIndex();
    auto self = std::move(s[cur]);
    s.erase(s.begin() + cur);
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D and
    // gives B C A D. Clamping makes a huge index the end and a negative one the front.
    index = std::clamp(index, 0, (int)s.size());
    s.insert(s.begin() + index, std::move(self));
}

GameObject* GameObject::FindChild(const std::string& relativePath) const {
    const GameObject* cur = this;
    size_t start = 0;
    // After a trailing slash start equals the size, where substr is still valid and gives an empty
    // part.
    while (cur && start <= relativePath.size()) {
        size_t slash = relativePath.find('/', start);
        std::string part =
            relativePath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are skipped, so "/A//B/" finds the same child as "A/B".
        if (!part.empty()) {
            const GameObject* next = nullptr;
            for (auto& ch : cur->mChildren)
                if (ch->mName == part && !ch->mDestroyPending) {
                    next = ch.get();
                    break;
                }
            // A name without a match sets cur to null, which ends the loop and is the result.
            cur = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string path;
    // Stops below the scene's root, whose name stays out of the path; a detached tree's path
    // starts at its topmost node.
    for (const GameObject* o = this; o && !(o->mScene && o == o->mScene->root()); o = o->mParent)
        path = "/" + o->mName + path;
    return path;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->mParent)
        if (!o->mActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    // Taken before the flag changes. Under an inactive ancestor both states are false, so the
    // scene is not told.
    bool was = activeInHierarchy();
    mActiveSelf = active;
    if (!mScene) return;
    bool now = activeInHierarchy();
    if (!was && now) mScene->Awaken(this);
    if (was && !now) mScene->Sleep(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->mGameObject = this;
    mComponents.push_back(std::move(c));
    if (mScene && activeInHierarchy()) mScene->ActivateComponent(raw);
}

void GameObject::RemoveComponent(Component* c) {
    // Without a scene the component is destroyed right here, so the caller's pointer is dead on
    // return.
    if (mScene)
        mScene->Destroy(c);
    else
        std::erase_if(mComponents, [&](auto& p) { return p.get() == c; });
}

bool GameObject::SendMessage(const std::string& name) {
    bool any = false;
    // A called method may add components and reallocate mComponents, so the loop runs over a copy
    // of the pointers.
    std::vector<Component*> snapshot;
    for (auto& c : mComponents) snapshot.push_back(c.get());
    for (Component* c : snapshot)
        if (c->HasMethod(name)) any = c->CallMethod(name) || any;
    return any;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    Scene* s = Scene::Current();
    if (!s) return nullptr;
    if (!nameOrPath.empty() && nameOrPath[0] == '/') return s->FindByPath(nameOrPath);
    return s->FindByName(nameOrPath);
}

}  // namespace engine
