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

// Linear probing over a power-of-two table whose size follows the searches: it doubles as it fills
// and starts the next search at the size the last one needed, so a small search touches a few
// kilobytes and back-to-back searches of one size never rehash. Probing was a third of the solver's
// time while slots were 16 bytes and every search probed the table of the largest one seen.
class StateTable {
  public:
    static constexpr uint32_t kMissing = UINT32_MAX;
    static constexpr int kIndexBits = 26;
    // Indices from 0 to kMaxIndex fit; a search never holds more positions than that (64 million
    // would take gigabytes of search buffers anyway).
    static constexpr uint32_t kMaxIndex = (uint32_t{1} << kIndexBits) - 2;

    // Forgets every entry; keeps the memory. The next search starts at the size the last one ended
    // needing: back-to-back searches are mostly alike, and growing costs a rehash each time.
    void Clear() {
        size_t slots = kFirstSlots;
        while (slots < mCount * kSpread) slots *= 2;
        Reset(slots);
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

    // The same in two steps for a search that probes many keys at once: make room for `more` new keys
    // (so homes taken before stay valid), take each key's home and fetch its slot, then look them up.
    void Reserve(size_t more) {
        while ((mCount + more) * kSpread > mSlots.size()) Grow();
    }
    size_t Home(StateKey key) const { return Slot(key); }
    void Prefetch(size_t home) const { __builtin_prefetch(&mSlots[home]); }
    [[gnu::always_inline]] uint32_t FindOrInsert(StateKey key, size_t home, uint32_t index) {
        const uint64_t wanted = key << kIndexBits;
        for (size_t slot = home;; slot = (slot + 1) & mMask) {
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
    size_t MemoryBytes() const { return (mSlots.capacity() + mSpare.capacity()) * sizeof(uint64_t); }

  private:
    static constexpr size_t kFirstSlots = size_t{1} << 12;
    // Slots per entry at least. Measured on the generator's clusters: a table kept a quarter full
    // probes about twice as fast as one grown twice on the way to half full.
    static constexpr size_t kSpread = 4;
    static constexpr uint64_t kIndexMask = (uint64_t{1} << kIndexBits) - 1;
    // No key reaches 2^38, so no entry is all ones.
    static constexpr uint64_t kEmpty = ~uint64_t{0};

    size_t Slot(StateKey key) const {
        // Fibonacci hashing: the top bits of the product mix every digit of the key, and neighbouring
        // positions differ by one piece's radix, an arithmetic step the golden ratio spreads evenly.
        key ^= key >> 31;
        key *= 0x9e3779b97f4a7c15ull;
        key ^= key >> 29;
        return static_cast<size_t>(key * 0xbf58476d1ce4e5b9ull >> mShift);
    }

    void Reset(size_t slots) {
        mSlots.assign(slots, kEmpty);
        mMask = slots - 1;
        mShift = 64 - __builtin_ctzll(slots);
        mCount = 0;
    }

    [[gnu::noinline]] void Grow() {
        if (mSlots.empty()) {
            Reset(kFirstSlots);
            return;
        }
        mSpare.swap(mSlots);
        Reset(mSpare.size() * 2);
        for (const uint64_t entry : mSpare) {
            if (entry == kEmpty) continue;
            size_t slot = Slot(entry >> kIndexBits);
            while (mSlots[slot] != kEmpty) slot = (slot + 1) & mMask;
            mSlots[slot] = entry;
            ++mCount;
        }
    }

    std::vector<uint64_t> mSlots;
    std::vector<uint64_t> mSpare;  // the previous table while growing; kept for its memory
    size_t mMask = 0;
    int mShift = 64;
    size_t mCount = 0;
};

}  // namespace ChallengeUnblockPuzzleEscape
