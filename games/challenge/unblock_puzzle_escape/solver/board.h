// The board as the exact search sees it: every piece's offset along its line, packed 3 bits a piece.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/solver/state_table.h"

namespace ChallengeUnblockPuzzleEscape {

using CellMask = uint64_t;  // bit 6 * row + column

// kSlideRange[length - 2][offset][occupied cells of the line, bit k at offset k]: the lowest offset a
// piece there can slide to (low nibble) and the highest (high nibble).
using SlideRangeTable = std::array<std::array<std::array<uint8_t, 64>, kBoardSide>, 2>;
constexpr SlideRangeTable MakeSlideRange() {
    SlideRangeTable table{};
    for (int length = 2; length <= 3; ++length) {
        for (int at = 0; at + length <= kBoardSide; ++at) {
            for (int line = 0; line < 64; ++line) {
                int low = at, high = at;
                while (low > 0 && !(line >> (low - 1) & 1)) --low;
                while (high + length < kBoardSide && !(line >> (high + length) & 1)) ++high;
                table[length - 2][at][line] = static_cast<uint8_t>(low | high << 4);
            }
        }
    }
    return table;
}
inline constexpr SlideRangeTable kSlideRange = MakeSlideRange();

// A piece as the caller numbers it: its first (leftmost or topmost) cell and its shape.
struct PiecePlace {
    bool horizontal = true;
    int length = 2;
    int x = 0;
    int y = 0;
    bool bee = false;

    bool operator==(const PiecePlace&) const = default;
};

// One slide in the stored-solution encoding: the block's number and the cell its first cell ends on.
// Pieces on one line can never pass each other, so a position is fully given by the offsets; keeping
// the pieces sorted by (axis, line, offset) makes the packed state the same for the same picture,
// whatever order the caller listed them in. That is what lets a cluster be named by its smallest state.
class Board {
  public:
    static constexpr int kSide = kBoardSide;
    static constexpr int kCells = kBoardCells;
    static constexpr int kMaxPieces = kMaxBlocks;
    // Row of the bee's first cell when it stands on the bottom of the board.
    static constexpr int kExitRow = kSide - 2;
    static constexpr int kNoPiece = -1;

    // Checks the pieces (shape, bounds, overlap, exactly one bee: a vertical two-cell piece) and
    // returns the board, or nothing with the reason in `error`.
    static std::optional<Board> Create(const std::vector<PiecePlace>& pieces, std::string* error = nullptr);

    int Count() const { return mCount; }
    int HorizontalCount() const { return mHorizontalCount; }
    int Length(int piece) const { return mLength[piece]; }
    int Line(int piece) const { return mLine[piece]; }
    int Bee() const { return mBee; }
    // The cells piece `piece` covers on `offset`.
    CellMask Mask(int piece, int offset) const { return mMask[piece][offset]; }
    // The cells of the bee's column below a bee whose first cell is on `row`.
    CellMask BelowBee(int row) const { return mBelowBee[row]; }
    // What a horizontal piece on `offset` must sweep to leave the bee's column to the left (side 0) or
    // the right (1); every cell when the board's edge leaves no room.
    CellMask Escape(int piece, int offset, int side) const { return mEscape[piece][offset][side]; }
    State Start() const { return mStart; }
    int BeeColumn() const { return mLine[mBee]; }
    int BeeExternal() const { return mExternal[mBee]; }  // the bee in the caller's numbering

    CellMask Occupancy(State state) const {
        CellMask occ = 0;
        for (int i = 0; i < mCount; ++i) occ |= mMask[i][Offset(state, i)];
        return occ;
    }

    // The game's pass test: no horizontal piece below the bee covers the bee's column. The bee need
    // not have moved.
    bool IsPassed(State state) const {
        CellMask horizontal = 0;
        for (int i = 0; i < mHorizontalCount; ++i) horizontal |= mMask[i][Offset(state, i)];
        return (horizontal & mBelowBee[Offset(state, mBee)]) == 0;
    }

    // Only a horizontal slide can change whether a position is passed: vertical blocks never count, and
    // the bee slides only over cells no horizontal block covers.
    bool IsHorizontal(int piece) const { return piece < mHorizontalCount; }

    bool BeeAtExit(State state) const { return Offset(state, mBee) == kExitRow; }

    // A vertical piece below the bee in its column stays there for good: the game would call such a
    // board passed once the horizontals are gone, yet the bee could never fly out.
    bool EscapeBarred(State state) const {
        CellMask vertical = 0;
        for (int i = mHorizontalCount; i < mCount; ++i) {
            if (i != mBee) vertical |= mMask[i][Offset(state, i)];
        }
        return (vertical & mBelowBee[Offset(state, mBee)]) != 0;
    }

    // Calls f(next, piece, offset) for every single slide, in internal piece numbering, until f
    // returns true; returns whether it was stopped. A callback that also takes a CellMask is given
    // the next position's occupancy. Pieces in order, each first toward its line's start, nearest
    // slide first, then toward its end: the cluster's order of positions, and so the generator's
    // choices, rest on this order.
    template <class F>
    bool ForEachMove(State state, F&& f) const {
        return ForEachMove(state, Occupancy(state), kNoPiece, std::forward<F>(f));
    }

    // The same from a position whose occupancy the caller already knows, leaving out the slides of
    // piece `skip`. A search skips the piece that brought it to the position: any slide of that
    // piece from here is one slide from the position before, so it was met one slide earlier.
    template <class F>
    bool ForEachMove(State state, CellMask occ, int skip, F&& f) const {
        for (int i = 0; i < mCount; ++i) {
            if (i == skip) continue;
            const int shift = 3 * i;
            const int at = Offset(state, i);
            const std::array<CellMask, kSide>& masks = mMask[i];
            const CellMask others = occ & ~masks[at];
            // How far the piece can go, read off its line's free cells in one lookup instead of a
            // walk that tests a cell mask per step.
            const uint8_t range = kSlideRange[mLength[i] - 2][at][LineCells(i, others)];
            const int lowest = range & 7, highest = range >> 4;
            const State base = state & ~(State{7} << shift);
            auto call = [&](int o) {
                if constexpr (std::is_invocable_v<F, State, int, int, CellMask>) {
                    return f(base | (State(o) << shift), i, o, others | masks[o]);
                } else {
                    return f(base | (State(o) << shift), i, o);
                }
            };
            for (int o = at - 1; o >= lowest; --o) {
                if (call(o)) return true;
            }
            for (int o = at + 1; o <= highest; ++o) {
                if (call(o)) return true;
            }
        }
        return false;
    }

    // The position's mixed-radix key (see StateKey): what the state tables store.
    StateKey KeyOf(State state) const {
        StateKey key = 0;
        for (int i = 0; i < mCount; ++i) key += static_cast<StateKey>(Offset(state, i)) * mRadix[i];
        return key;
    }
    // The key of the position `piece` reaches by sliding from `from` to `to`, given the key before.
    StateKey KeyAfter(StateKey key, int piece, int from, int to) const {
        return key + static_cast<StateKey>(static_cast<int64_t>(to - from)) * mRadix[piece];
    }
    const std::array<StateKey, kMaxPieces>& Radices() const { return mRadix; }

    // The stored-solution move that puts internal piece `piece` on `offset`.
    StoredMove ToMove(int piece, int offset) const {
        return {mExternal[piece],
                mHorizontal[piece] ? mLine[piece] * kSide + offset : offset * kSide + mLine[piece]};
    }
    // The final move: the bee to the bottom of its column.
    StoredMove EscapeMove() const { return ToMove(mBee, kExitRow); }

    // Applies a move given in the caller's numbering if it is a legal slide over free cells.
    std::optional<State> Apply(State state, StoredMove move, std::string* error = nullptr) const;

    // The state of these same pieces placed elsewhere: each piece keeps its shape and line. Nothing,
    // with the reason in `error`, when the list does not fit this board or pieces overlap.
    std::optional<State> StateOf(const std::vector<PiecePlace>& places, std::string* error = nullptr) const;

    // The caller's piece `external` as placed in `state`.
    PiecePlace Place(State state, int external) const;
    // The position as a 36-character board in the level format ("2", "3", "B", "C", "X", ".").
    std::string ToBoardString(State state) const;

    int Offset(State state, int piece) const { return static_cast<int>((state >> (3 * piece)) & 7); }

    // Every piece's shape and line in internal order, the bee marked: boards of one layout pack their
    // positions alike, so a state (and a key) of one means the same picture on the other.
    std::string Layout() const {
        std::string layout(static_cast<size_t>(mCount), '\0');
        for (int i = 0; i < mCount; ++i) {
            layout[static_cast<size_t>(i)] = static_cast<char>(
                1 + (mHorizontal[i] ? 32 : 0) + (i == mBee ? 16 : 0) + mLine[i] * 2 + mLength[i] - 2);
        }
        return layout;
    }

    // A lower bound of the slides still needed to pass: the horizontal pieces standing in the bee's
    // way (each covers one cell of its column at most, and each must slide), plus one when any of
    // them cannot leave the column on either side before some other piece has moved. One slide
    // lowers the bound by one at most: it frees one blocker, or changes what stands beside some.
    int LowerBound(State state) const { return LowerBound(state, Occupancy(state)); }
    // The same given the position's occupancy. Below the bee in its column stand only horizontal
    // pieces: a vertical one there could never leave, and the search never starts from such a board.
    int LowerBound(State state, CellMask occ) const {
        const CellMask below = mBelowBee[Offset(state, mBee)];
        const int blockers = __builtin_popcountll(occ & below);
        if (blockers == 0) return 0;
        for (int i = 0; i < mHorizontalCount; ++i) {
            const int at = Offset(state, i);
            if ((mMask[i][at] & below) == 0) continue;
            if ((occ & mEscape[i][at][0]) != 0 && (occ & mEscape[i][at][1]) != 0) return blockers + 1;
        }
        return blockers;
    }

  private:
    Board() = default;

    // The six cells of piece i's line in `cells`, bit k for offset k along the line.
    int LineCells(int i, CellMask cells) const {
        if (mHorizontal[i]) return static_cast<int>((cells >> (kSide * mLine[i])) & 63);
        // A column's cells stand six bits apart; one multiplication gathers them side by side.
        constexpr CellMask kColumn = 0x041041041041ull;
        constexpr CellMask kGather = 0x2108421ull;  // 2^25 + 2^20 + ... + 2^0
        return static_cast<int>(((((cells >> mLine[i]) & kColumn) * kGather) >> 25) & 63);
    }

    int mCount = 0;
    int mHorizontalCount = 0;  // horizontal pieces come first internally
    int mBee = 0;
    State mStart = 0;
    std::array<int, kMaxPieces> mExternal{};
    std::array<int, kMaxPieces> mInternal{};
    std::array<bool, kMaxPieces> mHorizontal{};
    std::array<int, kMaxPieces> mLength{};
    std::array<int, kMaxPieces> mLine{};
    std::array<int, kMaxPieces> mMaxOffset{};
    std::array<StateKey, kMaxPieces> mRadix{};  // places of the pieces before this one, multiplied
    std::array<std::array<CellMask, kSide>, kMaxPieces> mMask{};
    std::array<CellMask, kSide> mBelowBee{};  // cells of the bee's column below a bee whose first row is r
    // Cells a horizontal piece on the bee's column must sweep to leave it to the left [0] or the right
    // [1]; every cell when the board's edge leaves no room.
    std::array<std::array<std::array<CellMask, 2>, kSide>, kMaxPieces> mEscape{};
};

}  // namespace ChallengeUnblockPuzzleEscape
