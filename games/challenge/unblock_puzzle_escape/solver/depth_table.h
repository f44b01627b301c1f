// Open-addressing map from packed positions to the fewest slides known to reach them: one word a slot.
#pragma once

#include <cstdint>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/state_table.h"

namespace ChallengeUnblockPuzzleEscape {

// The best-first search keeps nothing else per position: the slot holds the packed state itself (48
// bits) and the depth beside it, so a slide that meets a known position costs one probe and no visit
// to a node array, and the path is read back afterwards from the depths alone.
class DepthTable {
  public:
    static constexpr unsigned kMissing = UINT16_MAX;
    // Far more positions than any cluster of this board size holds; the search gives up past it
    // (two gigabytes of slots).
    static constexpr size_t kMaxEntries = size_t{1} << 25;

    // Forgets every entry; keeps the memory. The next search starts at the size the last one ended
    // needing, as StateTable does.
    void Clear() {
        size_t slots = kFirstSlots;
        while (slots < mCount * kSpread) slots *= 2;
        Reset(slots);
    }

    // Where `state` is looked for; fetching it early hides the wait for memory behind other work.
    size_t Home(State state) const { return static_cast<size_t>((state * 0x9e3779b97f4a7c15ull) >> mShift); }
    void Prefetch(size_t home) const { __builtin_prefetch(&mSlots[home]); }

    // Makes room for `more` new states, so that homes taken before stay valid while they go in.
    void Reserve(size_t more) {
        while ((mCount + more) * kSpread > mSlots.size()) Grow();
    }

    // Stores `depth` for the state when it is new or was known only deeper; returns whether it did.
    // Room for a new state must be reserved.
    [[gnu::always_inline]] bool Lower(State state, size_t home, unsigned depth) {
        const uint64_t wanted = state | uint64_t{depth} << kStateBits;
        for (size_t slot = home;; slot = (slot + 1) & mMask) {
            const uint64_t entry = mSlots[slot];
            if (entry == kEmpty) {
                mSlots[slot] = wanted;
                ++mCount;
                return true;
            }
            if ((entry & kStateMask) == state) {
                if (entry <= wanted) return false;  // same state: the depths compare as the words do
                mSlots[slot] = wanted;
                return true;
            }
        }
    }
    bool Lower(State state, unsigned depth) {
        Reserve(1);
        return Lower(state, Home(state), depth);
    }

    // The depth stored for the state, or kMissing.
    unsigned Depth(State state) const {
        for (size_t slot = Home(state);; slot = (slot + 1) & mMask) {
            const uint64_t entry = mSlots[slot];
            if (entry == kEmpty) return kMissing;
            if ((entry & kStateMask) == state) return static_cast<unsigned>(entry >> kStateBits);
        }
    }

    size_t Size() const { return mCount; }
    size_t MemoryBytes() const { return (mSlots.capacity() + mSpare.capacity()) * sizeof(uint64_t); }

  private:
    static constexpr int kStateBits = 48;  // 16 pieces, 3 bits each
    static constexpr uint64_t kStateMask = (uint64_t{1} << kStateBits) - 1;
    static constexpr uint64_t kEmpty = ~uint64_t{0};  // no offset is 7, so no state is all ones
    static constexpr size_t kFirstSlots = size_t{1} << 12;
    // Slots per entry at least. Over the level table a quarter full probed about a tenth faster than
    // half full, and an eighth full a few hundredths faster again: a slot taken by another state
    // costs a mispredicted branch, and these tables stay small enough for the cache at any spread.
    static constexpr size_t kSpread = 8;

    void Reset(size_t slots) {
        mSlots.assign(slots, kEmpty);
        mMask = slots - 1;
        mShift = 64 - __builtin_ctzll(slots);
        mCount = 0;
    }

    [[gnu::noinline]] void Grow() {
        mSpare.swap(mSlots);
        Reset(mSpare.size() * 2);
        for (const uint64_t entry : mSpare) {
            if (entry == kEmpty) continue;
            size_t slot = Home(entry & kStateMask);
            while (mSlots[slot] != kEmpty) slot = (slot + 1) & mMask;
            mSlots[slot] = entry;
            ++mCount;
        }
    }

    std::vector<uint64_t> mSlots = std::vector<uint64_t>(kFirstSlots, kEmpty);
    std::vector<uint64_t> mSpare;  // the previous table while growing; kept for its memory
    size_t mMask = kFirstSlots - 1;
    int mShift = 64 - 12;
    size_t mCount = 0;
};

}  // namespace ChallengeUnblockPuzzleEscape
