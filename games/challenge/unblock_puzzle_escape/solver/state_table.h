// Open-addressing map from compact position keys to 32-bit indices: one 8-byte word a slot.
#pragma once

#include <cstdint>
#include <vector>

namespace ChallengeUnblockPuzzleEscape {

// A position as the board packs it: every piece's offset along its line, 3 bits a piece.
using State = uint64_t;
// The same position as a mixed-radix number (Board::KeyOf): each piece's offset times the number of
// places of the pieces before it. At most 5^16 < 2^38, so key and index share one 64-bit slot.
using StateKey = uint64_t;

// The word array both position tables probe with linear probing: a power of two of 64-bit slots, all
// ones where free, whose size follows the searches. It doubles as it fills and starts the next search
// at the size the last one needed, so a small search touches a few kilobytes and back-to-back
// searches of one size never rehash. Probing was a third of the solver's time while slots were 16
// bytes and every search probed the table of the largest one seen. `Spread` is the number of slots
// per entry at least.
template <size_t Spread>
class SlotArray {
  public:
    size_t Size() const { return mCount; }
    size_t MemoryBytes() const { return (mSlots.capacity() + mSpare.capacity()) * sizeof(uint64_t); }

  protected:
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    static constexpr size_t kFirstSlots = size_t{1} << 12;

    // Forgets every entry; keeps the memory, and starts with `headroom` times the room the last
    // search needed. Back-to-back searches are mostly alike, and growing costs a rehash each time.
    void ClearSlots(size_t headroom = 1) {
        size_t slots = kFirstSlots;
        while (slots < headroom * mCount * Spread) slots *= 2;
        Reset(slots);
    }
    // Forgets every entry and makes room for `expected` of them at once, for a search whose size is
    // known ahead: the generator's cluster sweeps range from a few positions to its size limit in
    // turn, and a table that follows the last one's size kept growing on the way, which cost more
    // than clearing one made for the limit.
    void ClearSlotsFor(size_t expected) {
        size_t slots = size_t{1} << 10;  // most sweeps are small, and each clears its table
        while (slots < expected * Spread) slots *= 2;
        Reset(slots);
    }
    bool NeedsRoom(size_t more) const { return (mCount + more) * Spread > mSlots.size(); }
    size_t Next(size_t slot) const { return (slot + 1) & mMask; }

    // Moves every entry into an array twice the size (the first one when there is none), each from
    // the slot `home(entry)` gives.
    template <class Home>
    void Double(Home&& home) {
        mSpare.swap(mSlots);
        Reset(mSpare.empty() ? kFirstSlots : mSpare.size() * 2);
        for (const uint64_t entry : mSpare) {
            if (entry == kEmpty) continue;
            size_t slot = home(entry);
            while (mSlots[slot] != kEmpty) slot = Next(slot);
            mSlots[slot] = entry;
            ++mCount;
        }
    }

    std::vector<uint64_t> mSlots;
    std::vector<uint64_t> mSpare;  // the previous array while growing; kept for its memory
    size_t mMask = 0;
    int mShift = 64;  // the hash's top bits pick the slot
    size_t mCount = 0;

  private:
    void Reset(size_t slots) {
        mSlots.assign(slots, kEmpty);
        mMask = slots - 1;
        mShift = 64 - __builtin_ctzll(slots);
        mCount = 0;
    }
};

// Position keys to 32-bit indices. Measured on the generator's clusters: a table kept a quarter full
// probes about twice as fast as one grown twice on the way to half full.
class StateTable : public SlotArray<4> {
  public:
    static constexpr uint32_t kMissing = UINT32_MAX;
    static constexpr int kIndexBits = 26;
    // Indices from 0 to kMaxIndex fit; a search never holds more positions than that (64 million
    // would take gigabytes of search buffers anyway).
    static constexpr uint32_t kMaxIndex = (uint32_t{1} << kIndexBits) - 2;

    void Clear() { ClearSlots(); }
    void ClearFor(size_t expected) { ClearSlotsFor(expected); }

    // Returns the index stored for the key, or stores `index` (at most kMaxIndex) and returns
    // kMissing when the key is new.
    [[gnu::always_inline]] uint32_t FindOrInsert(StateKey key, uint32_t index) {
        if (NeedsRoom(1)) [[unlikely]]
            Grow();
        return FindOrInsert(key, Home(key), index);
    }

    // The same in two steps for a search that probes many keys at once: make room for `more` new keys
    // (so homes taken before stay valid), take each key's home and fetch its slot, then look them up.
    void Reserve(size_t more) {
        while (NeedsRoom(more)) Grow();
    }
    size_t Home(StateKey key) const {
        // Fibonacci hashing: the top bits of the product mix every digit of the key, and neighbouring
        // positions differ by one piece's radix, an arithmetic step the golden ratio spreads evenly.
        key ^= key >> 31;
        key *= 0x9e3779b97f4a7c15ull;
        key ^= key >> 29;
        return static_cast<size_t>(key * 0xbf58476d1ce4e5b9ull >> mShift);
    }
    void Prefetch(size_t home) const { __builtin_prefetch(&mSlots[home]); }
    [[gnu::always_inline]] uint32_t FindOrInsert(StateKey key, size_t home, uint32_t index) {
        const uint64_t wanted = key << kIndexBits;
        for (size_t slot = home;; slot = Next(slot)) {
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
        for (size_t slot = Home(key);; slot = Next(slot)) {
            const uint64_t entry = mSlots[slot];
            if (entry == kEmpty) return kMissing;
            if ((entry & ~kIndexMask) == wanted) return static_cast<uint32_t>(entry & kIndexMask);
        }
    }

  private:
    // No key reaches 2^38, so no entry is all ones, the mark of a free slot.
    static constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;

    [[gnu::noinline]] void Grow() {
        Double([this](uint64_t entry) { return Home(entry >> kIndexBits); });
    }
};

}  // namespace ChallengeUnblockPuzzleEscape
