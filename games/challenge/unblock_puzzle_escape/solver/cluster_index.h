// The cluster sweep's position index: position keys to 32-bit indices, one 8-byte word a slot.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/state_table.h"

namespace ChallengeUnblockPuzzleEscape {

// Linear probing like StateTable, made for sweeps over whole clusters: sized for the sweep ahead so it
// rarely grows, and able to fetch a slot ahead of its lookup. A sweep looks up every neighbour of a
// position at once; fetching all their slots first lets the cache misses overlap instead of queueing.
class ClusterIndex {
  public:
    static constexpr uint32_t kMissing = UINT32_MAX;
    static constexpr int kIndexBits = StateTable::kIndexBits;
    static constexpr uint32_t kMaxIndex = StateTable::kMaxIndex;

    // Forgets every entry and makes room for `expected` of them (more still fit: it grows).
    void Reset(size_t expected) {
        size_t slots = kFirstSlots;
        while (slots * 2 < expected * 3) slots *= 2;
        if (slots == mSlots.size()) {
            std::fill(mSlots.begin(), mSlots.end(), kEmpty);
        } else {
            mSlots.assign(slots, kEmpty);
        }
        mMask = slots - 1;
        mShift = 64 - __builtin_ctzll(slots);
        mCount = 0;
    }

    // Makes room for `more` entries, so that slots taken before the next `more` insertions hold. At
    // most two thirds of the slots are taken: measured on the generator's clusters, that beats a
    // sparser table, which spills out of the cache beside the sweep's other arrays.
    void Reserve(size_t more) {
        while ((mCount + more) * 3 > mSlots.size() * 2) Grow();
    }
    uint32_t SlotOf(StateKey key) const { return static_cast<uint32_t>(Slot(key)); }
    void PrefetchSlot(uint32_t slot) const { __builtin_prefetch(&mSlots[slot]); }

    // FindOrInsert starting from the key's slot as SlotOf gave it, with room reserved.
    [[gnu::always_inline]] uint32_t FindOrInsertAt(uint32_t first, StateKey key, uint32_t index) {
        const uint64_t wanted = key << kIndexBits;
        for (size_t slot = first;; slot = (slot + 1) & mMask) {
            const uint64_t entry = mSlots[slot];
            if (entry == kEmpty) {
                mSlots[slot] = wanted | index;
                ++mCount;
                return kMissing;
            }
            if ((entry & ~kIndexMask) == wanted) return static_cast<uint32_t>(entry & kIndexMask);
        }
    }

    // Returns the index stored for the key, or stores `index` (at most kMaxIndex) and returns
    // kMissing when the key is new.
    uint32_t FindOrInsert(StateKey key, uint32_t index) {
        Reserve(1);
        return FindOrInsertAt(SlotOf(key), key, index);
    }

    uint32_t Find(StateKey key) const {
        if (mSlots.empty()) return kMissing;
        const uint64_t wanted = key << kIndexBits;
        for (size_t slot = Slot(key);; slot = (slot + 1) & mMask) {
            const uint64_t entry = mSlots[slot];
            if (entry == kEmpty) return kMissing;
            if ((entry & ~kIndexMask) == wanted) return static_cast<uint32_t>(entry & kIndexMask);
        }
    }

    size_t Size() const { return mCount; }

  private:
    static constexpr size_t kFirstSlots = size_t{1} << 10;
    static constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;
    static constexpr uint64_t kEmpty = ~uint64_t{0};  // no key reaches 2^38

    size_t Slot(StateKey key) const {
        key ^= key >> 31;
        key *= 0x9e3779b97f4a7c15ull;
        key ^= key >> 29;
        return static_cast<size_t>(key * 0xbf58476d1ce4e5b9ull >> mShift);
    }

    [[gnu::noinline]] void Grow() {
        if (mSlots.empty()) {
            Reset(0);
            return;
        }
        mSpare.swap(mSlots);
        const size_t count = mCount;
        Reset(count * 2 + 1);
        for (const uint64_t entry : mSpare) {
            if (entry == kEmpty) continue;
            size_t slot = Slot(entry >> kIndexBits);
            while (mSlots[slot] != kEmpty) slot = (slot + 1) & mMask;
            mSlots[slot] = entry;
        }
        mCount = count;
    }

    std::vector<uint64_t> mSlots;
    std::vector<uint64_t> mSpare;  // the previous table while growing; kept for its memory
    size_t mMask = 0;
    int mShift = 64;
    size_t mCount = 0;
};

}  // namespace ChallengeUnblockPuzzleEscape
