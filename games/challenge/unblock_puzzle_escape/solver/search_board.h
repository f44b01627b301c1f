// The board laid out for the best-first search's inner loop: every slide listed without a branch.
#pragma once

#include <array>
#include <cstdint>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "games/challenge/unblock_puzzle_escape/solver/board.h"

namespace ChallengeUnblockPuzzleEscape {

// kSlideList[length - 2][offset * 64 + occupied cells of the line]: every offset the piece can slide
// to, one 16-bit lane each in ForEachMove's order, and how many there are in bits 12-14 of the first.
// The range reads only the cells outside the piece, so the line may be taken with the piece's own cells
// in it: the search does, and saves clearing them for every piece of every position.
using SlideListTable = std::array<std::array<uint64_t, kBoardSide * 64>, 2>;
constexpr SlideListTable MakeSlideList() {
    SlideListTable table{};
    for (int length = 2; length <= 3; ++length) {
        for (int at = 0; at + length <= kBoardSide; ++at) {
            for (int line = 0; line < 64; ++line) {
                const uint8_t range = kSlideRange[length - 2][at][line];
                uint64_t lanes = 0;
                int count = 0;
                for (int o = at - 1; o >= (range & 7); --o) lanes |= uint64_t(o) << 16 * count++;
                for (int o = at + 1; o <= range >> 4; ++o) lanes |= uint64_t(o) << 16 * count++;
                table[length - 2][at * 64 + line] = lanes | uint64_t(count) << 12;
            }
        }
    }
    return table;
}
inline constexpr SlideListTable kSlideList = MakeSlideList();

// Copied from a Board once a search (a few kilobytes), so the inner loop reads one small record a
// piece instead of a handful of arrays. The results are Board's own: the same slides as ForEachMove,
// the same bound as LowerBound.
class SearchBoard {
  public:
    // Most slides one position has: four places a piece at most.
    static constexpr int kMaxSlides = 4 * Board::kMaxPieces;

    // A slide as ListSlides writes it: the piece's number in bits 8-11, its new offset in bits 0-2.
    using Slide = uint16_t;
    static int PieceOf(Slide slide) { return slide >> 8 & 15; }
    // The position the slide leads to from `state`.
    State After(State state, Slide slide) const {
        const int piece = PieceOf(slide);
        return (state & mPieces[piece].keep) | State(slide & 7) << (3 * piece);
    }

    static uint32_t Only(int piece) { return piece == Board::kNoPiece ? 0 : 1u << piece; }

    // The pieces a search may leave out after a slide of `piece` (kNoPiece: none): the piece itself,
    // and every lower-numbered piece lying along its direction on another line. Such a piece never
    // shares a cell of the other's line, so its slides and the last one commute; the search takes
    // those pairs only in the order higher piece last.
    uint32_t SkipAfter(int piece) const { return piece == Board::kNoPiece ? 0 : mSkipAfter[piece]; }

    explicit SearchBoard(const Board& board) {
        mCount = board.Count();
        mHorizontalCount = board.HorizontalCount();
        for (int i = 0; i < mCount; ++i) {
            Piece& p = mPieces[i];
            p.list = kSlideList[board.Length(i) - 2].data();
            p.lineShift = board.IsHorizontal(i) ? Board::kSide * board.Line(i) : board.Line(i);
            p.keep = ~(State{7} << (3 * i));
            p.tag = uint64_t(i) * 0x0100010001000100ull;
            for (int o = 0; o + board.Length(i) <= Board::kSide; ++o) p.masks[o] = board.Mask(i, o);
        }
        for (int i = 0; i < Board::kMaxPieces; ++i) {
            Lanes& l = mLanes;
            const bool real = i < mCount;
            const bool vertical = real && !board.IsHorizontal(i);
            l.atShift[i] = 3 * i;
            l.lineShift[i] = real ? mPieces[i].lineShift : 0;
            l.lineMask[i] = vertical ? kColumn : 63;
            l.lineMul[i] = vertical ? kGather : uint64_t{1} << 25;
            l.base[i] = real ? uint64_t(board.Length(i) - 2) * kSlideList[0].size() : 0;
            l.bit[i] = uint64_t{1} << i;
        }
        for (int i = 0; i < mCount; ++i) {
            mSkipAfter[i] = 1u << i;
            for (int j = 0; j < i; ++j) {
                if (board.IsHorizontal(j) == board.IsHorizontal(i) && board.Line(j) != board.Line(i))
                    mSkipAfter[i] |= 1u << j;
            }
        }
        mBeeShift = 3 * board.Bee();
        mBeeColumn = board.BeeColumn();
        for (int row = 0; row <= Board::kExitRow; ++row) mBelowBee[row] = board.BelowBee(row);
        // Only horizontal pieces below the bee's highest place can ever stand in its way. Pieces come
        // sorted by line, so those below the bee on a given row are the last ones.
        for (int i = 0; i < mHorizontalCount; ++i) {
            const int row = board.Line(i);
            if (row < 2) continue;
            Crossing& c = mCrossing[mCrossingCount++];
            c.shift = 3 * i;
            c.rowShift = Board::kSide * row;
            const CellMask cell = CellMask{1} << (c.rowShift + mBeeColumn);
            for (int o = 0; o + board.Length(i) <= Board::kSide; ++o) {
                // Where the piece misses the bee's column it blocks nothing: never stuck.
                if ((board.Mask(i, o) & cell) == 0) continue;
                c.stuck[o] = Meets((board.Escape(i, o, 0) >> c.rowShift) & 63) &
                             Meets((board.Escape(i, o, 1) >> c.rowShift) & 63);
            }
        }
        for (int row = 0; row <= Board::kExitRow; ++row) {
            int first = 0;
            while (first < mCrossingCount && mCrossing[first].rowShift < Board::kSide * (row + 2)) ++first;
            mFirstBelow[row] = first;
        }
    }

    // The slides ForEachMove(state, occ, piece, ...) makes, in its order, written to `out` (room for
    // kMaxSlides + 3), leaving out every piece whose bit is set in `skip` (Only(piece) for just the one);
    // returns how many. Each piece stores all four slides it might have in one word and
    // counts only its real ones, so listing them takes no branch.
    [[gnu::always_inline]] int ListSlides(State state, CellMask occ, uint32_t skip, Slide* out) const {
        int n = 0;
        for (int i = 0; i < mHorizontalCount; ++i) {
            const Piece& p = mPieces[i];
            const unsigned at = (state >> (3 * i)) & 7;
            const unsigned line = (occ >> p.lineShift) & 63;
            n += Write(i, p, p.list[at * 64 + line], skip, out + n);
        }
        for (int i = mHorizontalCount; i < mCount; ++i) {
            const Piece& p = mPieces[i];
            const unsigned at = (state >> (3 * i)) & 7;
            // A column's cells stand six bits apart; one multiplication gathers them side by side.
            const unsigned line = (((occ >> p.lineShift) & kColumn) * kGather >> 25) & 63;
            n += Write(i, p, p.list[at * 64 + line], skip, out + n);
        }
        return n;
    }

#if defined(__x86_64__)
    // ListSlides four pieces at a time, for processors with 256-bit vectors: the same slides in the
    // same order. Each piece's place, line and table word are found side by side; only packing the
    // slides one piece after another is left to plain code.
    [[gnu::target("avx2")]] int ListSlidesWide(State state, CellMask occ, uint32_t skip, Slide* out) const {
        const __m256i st = _mm256_set1_epi64x(static_cast<long long>(state));
        const __m256i oc = _mm256_set1_epi64x(static_cast<long long>(occ));
        const __m256i sk = _mm256_set1_epi64x(skip);
        const __m256i seven = _mm256_set1_epi64x(7);
        const __m256i sixtyThree = _mm256_set1_epi64x(63);
        alignas(32) uint64_t index[Board::kMaxPieces];
        alignas(32) uint64_t keep[Board::kMaxPieces];
        for (int c = 0; c < mCount; c += 4) {
            const __m256i at = _mm256_and_si256(_mm256_srlv_epi64(st, Lane(c, mLanes.atShift)), seven);
            const __m256i cells =
                _mm256_and_si256(_mm256_srlv_epi64(oc, Lane(c, mLanes.lineShift)), Lane(c, mLanes.lineMask));
            const __m256i line = _mm256_and_si256(
                _mm256_srli_epi64(_mm256_mul_epu32(cells, Lane(c, mLanes.lineMul)), 25), sixtyThree);
            const __m256i at64 = _mm256_add_epi64(_mm256_slli_epi64(at, 6), line);
            _mm256_store_si256(reinterpret_cast<__m256i*>(index + c),
                               _mm256_add_epi64(Lane(c, mLanes.base), at64));
            const __m256i kept =
                _mm256_cmpeq_epi64(_mm256_and_si256(sk, Lane(c, mLanes.bit)), _mm256_setzero_si256());
            _mm256_store_si256(reinterpret_cast<__m256i*>(keep + c), _mm256_and_si256(kept, seven));
        }
        // The table words read one by one: a gathering load measured no faster.
        const uint64_t* table = kSlideList[0].data();
        int n = 0;
        for (int i = 0; i < mCount; ++i) {
            const uint64_t lanes = table[index[i]];
            const uint64_t slides = (lanes & ~uint64_t{0xf000}) | mPieces[i].tag;
            __builtin_memcpy(out + n, &slides, sizeof slides);
            n += static_cast<int>(lanes >> 12 & keep[i]);
        }
        return n;
    }
#endif

    // The occupancy after `piece` slid from its place in `from` to its place in `to`.
    CellMask OccupancyAfter(CellMask occ, State from, State to, int piece) const {
        const Piece& p = mPieces[piece];
        return (occ ^ p.masks[(from >> (3 * piece)) & 7]) | p.masks[(to >> (3 * piece)) & 7];
    }

    // The word whose bit k is set when the row's cells k meet `cells` (a row's six bits).
    static uint64_t Meets(unsigned cells) {
        // Bit k of kMisses[b] is set when cell b is free in k.
        constexpr uint64_t kMisses[Board::kSide] = {0x5555555555555555ull, 0x3333333333333333ull,
                                                    0x0f0f0f0f0f0f0f0full, 0x00ff00ff00ff00ffull,
                                                    0x0000ffff0000ffffull, 0x00000000ffffffffull};
        uint64_t misses = ~uint64_t{0};
        for (int b = 0; b < Board::kSide; ++b) {
            if (cells >> b & 1) misses &= kMisses[b];
        }
        return ~misses;
    }

    // Board::LowerBound(state, occ). A blocker's sweeps to either side lie on its own row, so whether
    // it is stuck is one bit of a table read by its place and its row's cells.
    int LowerBound(State state, CellMask occ) const {
        const unsigned beeRow = (state >> mBeeShift) & 7;
        const CellMask blocked = occ & mBelowBee[beeRow];
        if (blocked == 0) return 0;
        uint64_t stuck = 0;
        for (int k = mFirstBelow[beeRow]; k < mCrossingCount; ++k) {
            const Crossing& c = mCrossing[k];
            stuck |= c.stuck[(state >> c.shift) & 7] >> ((occ >> c.rowShift) & 63);
        }
        return kBits[((blocked >> mBeeColumn) & kColumn) * kGather >> 25 & 63] + static_cast<int>(stuck & 1);
    }

  private:
    static constexpr CellMask kColumn = 0x041041041041ull;
    static constexpr CellMask kGather = 0x2108421ull;  // 2^25 + 2^20 + ... + 2^0
    static constexpr std::array<uint8_t, 64> kBits = [] {
        std::array<uint8_t, 64> bits{};
        for (int m = 0; m < 64; ++m) bits[m] = static_cast<uint8_t>(__builtin_popcount(m));
        return bits;
    }();

    struct Piece {
        const uint64_t* list;  // kSlideList of its length
        unsigned lineShift;    // where its line starts in a CellMask
        State keep;            // every offset but its own
        uint64_t tag;          // its number in every lane of a ListSlides word
        CellMask masks[Board::kSide];
    };
    struct Crossing {
        int shift;     // of its offset in a state
        int rowShift;  // of its row in a CellMask
        // stuck[offset] bit k: with the row's cells k, the piece on `offset` covers the bee's column
        // and cannot leave it to either side.
        uint64_t stuck[Board::kSide];
    };

    [[gnu::always_inline]] static int Write(int i, const Piece& p, uint64_t lanes, uint32_t skip,
                                            Slide* out) {
        const uint64_t slides = (lanes & ~uint64_t{0xf000}) | p.tag;
        __builtin_memcpy(out, &slides, sizeof slides);
        return static_cast<int>(lanes >> 12 & 7) & (static_cast<int>(skip >> i & 1) - 1);
    }

    // Per-piece fields laid out one array each, for ListSlidesWide; pieces past the count read as
    // unmoving lines of nothing.
    struct Lanes {
        alignas(32) uint64_t atShift[Board::kMaxPieces];
        alignas(32) uint64_t lineShift[Board::kMaxPieces];
        alignas(32) uint64_t lineMask[Board::kMaxPieces];
        alignas(32) uint64_t lineMul[Board::kMaxPieces];  // gathers a column's cells as kGather does
        alignas(32) uint64_t base[Board::kMaxPieces];     // where its length's part of kSlideList starts
        alignas(32) uint64_t bit[Board::kMaxPieces];
    };

#if defined(__x86_64__)
    [[gnu::target("avx2")]] static __m256i Lane(int first, const uint64_t* field) {
        return _mm256_load_si256(reinterpret_cast<const __m256i*>(field + first));
    }
#endif

    int mCount = 0;
    int mHorizontalCount = 0;
    int mBeeShift = 0;
    int mBeeColumn = 0;
    int mCrossingCount = 0;
    std::array<Piece, Board::kMaxPieces> mPieces{};
    std::array<uint32_t, Board::kMaxPieces> mSkipAfter{};
    Lanes mLanes{};
    std::array<CellMask, Board::kSide> mBelowBee{};
    std::array<Crossing, Board::kMaxPieces> mCrossing{};
    std::array<int, Board::kSide> mFirstBelow{};  // by the bee's row: the first crossing below it
};

}  // namespace ChallengeUnblockPuzzleEscape
