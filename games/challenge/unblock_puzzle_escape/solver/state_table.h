// Open-addressing map from packed board states to 32-bit indices, cleared in O(1) between searches.
#pragma once

#include <cstdint>
#include <vector>

namespace ChallengeUnblockPuzzleEscape {

using State = uint64_t;

// Linear probing over a power-of-two table. Each slot carries the generation it was written in, so
// starting a new search only bumps the generation instead of wiping megabytes of slots: the help
// lookup and the generator run thousands of searches back to back. Key, value and stamp share one
// 16-byte slot, so a probe touches one cache line.
class StateTable {
  public:
    static constexpr uint32_t kMissing = UINT32_MAX;

    // Forgets every entry; keeps the memory.
    void Clear() {
        ++mGeneration;
        mCount = 0;
        if (mGeneration == 0) {  // wrapped: old stamps could alias the new generation
            for (Entry& e : mSlots) e.stamp = 0;
            mGeneration = 1;
        }
        if (mSlots.empty()) Resize(1u << 12);
    }

    // Returns the index stored for the state, or stores `index` and returns kMissing when it is new.
    uint32_t FindOrInsert(State key, uint32_t index) {
        if ((mCount + 1) * 2 > mSlots.size()) Grow();
        size_t slot = Slot(key);
        while (mSlots[slot].stamp == mGeneration) {
            if (mSlots[slot].key == key) return mSlots[slot].value;
            slot = (slot + 1) & mMask;
        }
        mSlots[slot] = {key, index, mGeneration};
        ++mCount;
        return kMissing;
    }

    uint32_t Find(State key) const {
        if (mSlots.empty()) return kMissing;
        size_t slot = Slot(key);
        while (mSlots[slot].stamp == mGeneration) {
            if (mSlots[slot].key == key) return mSlots[slot].value;
            slot = (slot + 1) & mMask;
        }
        return kMissing;
    }

    size_t Size() const { return mCount; }
    size_t MemoryBytes() const { return mSlots.capacity() * sizeof(Entry); }

  private:
    struct Entry {
        State key;
        uint32_t value;
        uint32_t stamp;
    };

    size_t Slot(State key) const {
        // splitmix64 finaliser: the packed offsets differ only in a few low bits between neighbours
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ull;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebull;
        key ^= key >> 31;
        return static_cast<size_t>(key) & mMask;
    }

    void Resize(size_t slots) {
        mSlots.assign(slots, Entry{0, 0, 0});
        mMask = slots - 1;
        mGeneration = 1;
        mCount = 0;
    }

    void Grow() {
        std::vector<Entry> oldSlots;
        oldSlots.swap(mSlots);
        const uint32_t oldGeneration = mGeneration;
        Resize(oldSlots.size() * 2);
        for (const Entry& e : oldSlots) {
            if (e.stamp == oldGeneration) FindOrInsert(e.key, e.value);
        }
    }

    std::vector<Entry> mSlots;
    size_t mMask = 0;
    size_t mCount = 0;
    uint32_t mGeneration = 0;
};

}  // namespace ChallengeUnblockPuzzleEscape
