// Delayed calls: heap of due times; entries die with their owner component.
#include "engine/core/scheduler.h"

#include <limits>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

void Scheduler::Add(Component* owner, std::string name, double due, long frame, std::function<void()> work) {
    auto e = std::make_shared<Entry>();
    e->due = due;
    // Breaks ties in the heap: calls with the same due time run in the order they were added.
    e->seq = mSeq++;
    e->frame = frame;
    e->name = std::move(name);
    e->work = std::move(work);
    if (owner) {
        // Only a weak reference: tearing the component down resets its token, which makes this
        // entry undeliverable without a search of the heap.
        e->owner = owner->mToken;
        auto& list = mByOwner[owner];
        // Prune finished entries only when the list has doubled, so adding stays O(1) amortised.
        if (list.size() >= 16 && (list.size() & (list.size() - 1)) == 0)
            std::erase_if(list, [](const std::weak_ptr<Entry>& w) { return w.expired(); });
        list.push_back(e);
    }
    mHeap.push(std::move(e));
    ++mCount;
}

void Scheduler::RunDue(double now, long frame) {
    std::vector<std::shared_ptr<Entry>> deferred;  // scheduled during this very tick
    while (!mHeap.empty() && mHeap.top()->due <= now) {
        auto e = mHeap.top();
        mHeap.pop();
        if (e->cancelled) {
            --mCount;
            continue;
        }
        if (e->frame >= frame) {
            // Set aside until the loop ends. Pushed back at once, it would still be due and be
            // popped again without end. It stays in mCount.
            deferred.push_back(std::move(e));
            continue;
        }
        --mCount;
        // Set before the call so that IsPending is already false inside it.
        e->cancelled = true;  // no longer pending, even while it runs
        auto owner = e->owner.lock();
        if (!owner || !*owner) continue;  // the component is gone: the call is dropped
        Component* c = *owner;
        if (e->work) {
            e->work();
        } else if (!c->CallMethod(e->name)) {
            Log::Error(Str("Invoke: no method named ", e->name));
        }
    }
    for (auto& e : deferred) mHeap.push(std::move(e));
}

// Only marks entries, as the heap cannot remove from its middle. RunDue discards them, and lowers
// mCount, once they come due.
void Scheduler::Cancel(const Component* owner, const std::string* name) {
    auto it = mByOwner.find(owner);
    if (it == mByOwner.end()) return;
    for (auto& w : it->second)
        if (auto e = w.lock(); e && (!name || e->name == *name)) e->cancelled = true;
    // The map is keyed by address, so the list must go before the component is freed, or a new
    // component at that address would inherit it.
    if (!name) mByOwner.erase(it);
}

bool Scheduler::IsPending(const Component* owner, const std::string& name) const {
    auto it = mByOwner.find(owner);
    if (it == mByOwner.end()) return false;
    for (auto& w : it->second)
        if (auto e = w.lock(); e && !e->cancelled && e->name == name && !e->owner.expired()) return true;
    return false;
}

// Includes cancelled calls that are still in the heap.
size_t Scheduler::PendingCount() const {
    return mCount;
}

double Scheduler::NextDue() const {
    return mHeap.empty() ? std::numeric_limits<double>::infinity() : mHeap.top()->due;
}

void Scheduler::Clear() {
    mHeap = {};
    mByOwner.clear();
    mCount = 0;
}

}  // namespace engine
