// The cluster sweep's position index: position keys to 32-bit indices, one 8-byte word a slot.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/state_table.h"

namespace ChallengeUnblockPuzzleEscape {

// Linear probing like StateTable, made for sweeps over whole clusters: sized for the sweep ahead. The
// generator's sweeps range from a few positions to its size limit in turn; a table that follows the
// last one's size (as StateTable does) keeps growing on the way, which cost more than clearing one
// made for the limit.
class ClusterIndex {
  public:
    static constexpr uint32_t kMissing = UINT32_MAX;
    static constexpr int kIndexBits = StateTable::kIndexBits;
    static constexpr uint32_t kMaxIndex = StateTable::kMaxIndex;

    // Forgets every entry and makes room for `expected` of them (more still fit: it grows).
    void Reset(size_t expected) {
        size_t slots = kFirstSlots;
        while (slots < expected * kSpread) slots *= 2;
        if (slots == mSlots.size()) {
            std::fill(mSlots.begin(), mSlots.end(), kEmpty);
        } else {
            mSlots.assign(slots, kEmpty);
        }
        mMask = slots - 1;
        mShift = 64 - __builtin_ctzll(slots);
        mCount = 0;
    }

    // Returns the index stored for the key, or stores `index` (at most kMaxIndex) and returns
    // kMissing when the key is new.
    [[gnu::always_inline]] uint32_t FindOrInsert(StateKey key, uint32_t index) {
        if ((mCount + 1) * kSpread > mSlots.size()) [[unlikely]]
            Grow();
        const uint64_t wanted = key << kIndexBits;
        for (size_t slot = Slot(key);; slot = (slot + 1) & mMask) {
            const uint64_t entry = mSlots[slot];
            if (entry == kEmpty) {
                mSlots[slot] = wanted | index;
                ++mCount;
                return kMissing;
            }
            if ((entry & ~kIndexMask) == wanted) return static_cast<uint32_t>(entry & kIndexMask);
        }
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
    // Slots per entry at least, as in StateTable: measured on the generator's clusters, fuller tables
    // probe slower.
    static constexpr size_t kSpread = 4;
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
