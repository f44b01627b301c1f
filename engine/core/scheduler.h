// Delayed calls by name: a heap ordered by due time, so a frame touches only what is due.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class Scheduler {
  public:
    // Schedules `work` (or, when empty, the owner's method bound to `name`) at time `due`.
    void Add(Component* owner, std::string name, double due, long frame, std::function<void()> work);
    // Runs every call due at `now` that was scheduled before frame `frame`.
    void RunDue(double now, long frame);
    void Cancel(const Component* owner, const std::string* name);  // null name: all of owner's
    bool IsPending(const Component* owner, const std::string& name) const;
    size_t PendingCount() const;
    // Due time of the earliest pending call (infinity when none): an idle front end sleeps
    // until then and not a moment longer. A cancelled call may still count; waking early is harmless.
    double NextDue() const;
    void Clear();

  private:
    struct Entry {
        double due;
        uint64_t seq;
        long frame;
        std::weak_ptr<Component*> owner;
        std::string name;
        std::function<void()> work;
        bool cancelled = false;
    };
    struct Later {
        bool operator()(const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) const {
            return a->due != b->due ? a->due > b->due : a->seq > b->seq;
        }
    };
    std::priority_queue<std::shared_ptr<Entry>, std::vector<std::shared_ptr<Entry>>, Later> mHeap;
    // Entries per owner, for cancel and IsPending without a scan of the heap.
    std::unordered_map<const Component*, std::vector<std::weak_ptr<Entry>>> mByOwner;
    uint64_t mSeq = 0;
    size_t mCount = 0;
};

}  // namespace engine
