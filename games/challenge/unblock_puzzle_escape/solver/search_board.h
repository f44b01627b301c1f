// The board laid out for the best-first search's inner loop: every slide listed without a branch.
#pragma once

#include <array>
#include <cstdint>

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
        // Only horizontal pieces below the bee's highest place can ever stand in its way.
        for (int i = 0; i < mHorizontalCount; ++i) {
            if (board.Line(i) < 2) continue;
            Crossing& c = mCrossing[mCrossingCount++];
            c.shift = 3 * i;
            c.cell = CellMask{1} << (Board::kSide * board.Line(i) + mBeeColumn);
            for (int o = 0; o + board.Length(i) <= Board::kSide; ++o) {
                // Where the piece misses the bee's column it blocks nothing: no escape to test.
                const bool covers = (board.Mask(i, o) & c.cell) != 0;
                c.escape[o][0] = covers ? board.Escape(i, o, 0) : 0;
                c.escape[o][1] = covers ? board.Escape(i, o, 1) : 0;
            }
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

    // The occupancy after `piece` slid from its place in `from` to its place in `to`.
    CellMask OccupancyAfter(CellMask occ, State from, State to, int piece) const {
        const Piece& p = mPieces[piece];
        return (occ ^ p.masks[(from >> (3 * piece)) & 7]) | p.masks[(to >> (3 * piece)) & 7];
    }

    // Board::LowerBound(state, occ).
    int LowerBound(State state, CellMask occ) const {
        const CellMask below = mBelowBee[(state >> mBeeShift) & 7];
        const CellMask blocked = occ & below;
        if (blocked == 0) return 0;
        bool stuck = false;
        for (int k = 0; k < mCrossingCount; ++k) {
            const Crossing& c = mCrossing[k];
            const unsigned at = (state >> c.shift) & 7;
            stuck |=
                ((c.cell & below) != 0) & ((occ & c.escape[at][0]) != 0) & ((occ & c.escape[at][1]) != 0);
        }
        return kBits[((blocked >> mBeeColumn) & kColumn) * kGather >> 25 & 63] + stuck;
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
        int shift;
        CellMask cell;  // where its row crosses the bee's column
        CellMask escape[Board::kSide][2];
    };

    [[gnu::always_inline]] static int Write(int i, const Piece& p, uint64_t lanes, uint32_t skip,
                                            Slide* out) {
        const uint64_t slides = (lanes & ~uint64_t{0xf000}) | p.tag;
        __builtin_memcpy(out, &slides, sizeof slides);
        return static_cast<int>(lanes >> 12 & 7) & (static_cast<int>(skip >> i & 1) - 1);
    }

    int mCount = 0;
    int mHorizontalCount = 0;
    int mBeeShift = 0;
    int mBeeColumn = 0;
    int mCrossingCount = 0;
    std::array<Piece, Board::kMaxPieces> mPieces{};
    std::array<uint32_t, Board::kMaxPieces> mSkipAfter{};
    std::array<CellMask, Board::kSide> mBelowBee{};
    std::array<Crossing, Board::kMaxPieces> mCrossing{};
};

}  // namespace ChallengeUnblockPuzzleEscape
