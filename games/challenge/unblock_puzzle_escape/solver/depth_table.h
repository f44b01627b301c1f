// Open-addressing map from packed positions to the fewest slides known to reach them: one word a slot.
#pragma once

#include <cstdint>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/solver/state_table.h"

namespace ChallengeUnblockPuzzleEscape {

// The best-first search keeps nothing else per position: the slot holds the packed state itself (48
// bits) and the depth beside it, so a slide that meets a known position costs one probe and no visit
// to a node array, and the path is read back afterwards from the depths alone.
//
// Slots per entry at least: eight. Over the level table a quarter full probed about a tenth faster
// than half full, and an eighth full a few hundredths faster again: a slot taken by another state costs
// a mispredicted branch, and these tables stay small enough for the cache at any spread.
class DepthTable : public SlotArray<8> {
  public:
    static constexpr unsigned kMissing = UINT16_MAX;
    // Far more positions than any cluster of this board size holds; the search gives up past it
    // (two gigabytes of slots).
    static constexpr size_t kMaxEntries = size_t{1} << 25;

    DepthTable() { Reserve(1); }

    // Forgets every entry; keeps the memory. The next search starts with twice the room the last one
    // ended needing: the levels one solves in a row differ in size, and over the level table growing
    // on the way cost more than clearing the larger array.
    void Clear() { ClearSlots(2); }

    // Where `state` is looked for; fetching it early hides the wait for memory behind other work.
    size_t Home(State state) const { return static_cast<size_t>((state * kGolden) >> mShift); }
    void Prefetch(size_t home) const { __builtin_prefetch(&mSlots[home]); }

    // Makes room for `more` new states, so that homes taken before stay valid while they go in.
    void Reserve(size_t more) {
        while (NeedsRoom(more)) Grow();
    }

    // Stores `depth` for the state when it is new or was known only deeper; returns whether it did.
    // Room for a new state must be reserved.
    [[gnu::always_inline]] bool Lower(State state, size_t home, unsigned depth) {
        const uint64_t wanted = state | uint64_t{depth} << kStateBits;
        for (size_t slot = home;; slot = Next(slot)) {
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
        for (size_t slot = Home(state);; slot = Next(slot)) {
            const uint64_t entry = mSlots[slot];
            if (entry == kEmpty) return kMissing;
            if ((entry & kStateMask) == state) return static_cast<unsigned>(entry >> kStateBits);
        }
    }

  private:
    static constexpr uint64_t kGolden = 0x9e3779b97f4a7c15ull;  // Fibonacci hashing
    static constexpr int kStateBits = 48;  // 16 pieces, 3 bits each; no offset is 7, so no state is all ones
    static constexpr uint64_t kStateMask = (uint64_t{1} << kStateBits) - 1;

    [[gnu::noinline]] void Grow() {
        Double([this](uint64_t entry) { return Home(entry & kStateMask); });
    }
};

}  // namespace ChallengeUnblockPuzzleEscape
