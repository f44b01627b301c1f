// Component basics: enabling, named methods and delayed calls through the scene's scheduler.
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

// Ties a component's enabled flag, its table of named methods and its delayed calls to the scene
// its object lives in. The methods are closures stored by name, run at once through CallMethod or
// handed to a scene's scheduler with a due time.
Transform& Component::transform() const {
    return mGameObject->transform();
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && !mDestroyPending && mGameObject && mGameObject->scene() &&
           mGameObject->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (mEnabled == on) return;
    mEnabled = on;
    Scene* s = mGameObject ? mGameObject->scene() : nullptr;
    // Outside an active hierarchy only the flag is stored; isActiveAndEnabled reads it together
    // with the object's state later.
    if (!s || !mGameObject->activeInHierarchy()) return;
    if (on)
        s->ActivateComponent(this);
    else
        s->DeactivateComponent(this);
}

void Component::Bind(const std::string& name, std::function<void()> method) {
    // Binding a name again replaces the earlier method.
    mMethods[name] = std::move(method);
}

bool Component::CallMethod(const std::string& name) {
    auto it = mMethods.find(name);
    if (it == mMethods.end()) return false;
    auto fn = it->second;  // the method may rebind or destroy us
    fn();
    return true;
}

void Component::Invoke(const std::string& name, float delay) {
    Invoke(name, delay, nullptr);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> work) {
    Scene* s = mGameObject && mGameObject->scene() ? mGameObject->scene() : Scene::Current();
    if (!s) {
        Log::Error(Str("Invoke ", name, ": no scene"));
        return;
    }
    // An unknown name is only logged; the call is queued all the same.
    if (!work && !HasMethod(name)) Log::Error(Str("Invoke: no method named ", name));
    // A negative delay counts as zero: at time 10, a delay of -2 is due at 10 and one of 0.5 at
    // 10.5.
    s->scheduler().Add(this, name, Time::timeAsDouble() + (delay > 0 ? delay : 0), Time::frameCount(),
                       std::move(work));
}

void Component::CancelInvoke(const std::string& name) {
    if (Scene* s = Scene::Current()) s->scheduler().Cancel(this, &name);
}

void Component::CancelInvoke() {
    if (Scene* s = Scene::Current()) s->scheduler().Cancel(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    Scene* s = Scene::Current();
    return s && s->scheduler().IsPending(this, name);
}

}  // namespace engine
