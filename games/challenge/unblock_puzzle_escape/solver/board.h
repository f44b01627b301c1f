// The board as the exact search sees it: every piece's offset along its line, packed 3 bits a piece.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "games/challenge/unblock_puzzle_escape/level_format.h"
#include "games/challenge/unblock_puzzle_escape/solver/state_table.h"

namespace ChallengeUnblockPuzzleEscape {

using CellMask = uint64_t;  // bit 6 * row + column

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

    // Checks the pieces (shape, bounds, overlap, exactly one bee: a vertical two-cell piece) and
    // returns the board, or nothing with the reason in `error`.
    static std::optional<Board> Create(const std::vector<PiecePlace>& pieces, std::string* error = nullptr);

    int Count() const { return mCount; }
    State Start() const { return mStart; }
    int BeeColumn() const { return mLine[mBee]; }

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
    // the next position's occupancy.
    template <class F>
    bool ForEachMove(State state, F&& f) const {
        const CellMask occ = Occupancy(state);
        for (int i = 0; i < mCount; ++i) {
            const int shift = 3 * i;
            const int at = Offset(state, i);
            const CellMask others = occ & ~mMask[i][at];
            const State base = state & ~(State{7} << shift);
            auto call = [&](int o) {
                if constexpr (std::is_invocable_v<F, State, int, int, CellMask>) {
                    return f(base | (State(o) << shift), i, o, others | mMask[i][o]);
                } else {
                    return f(base | (State(o) << shift), i, o);
                }
            };
            for (int o = at - 1; o >= 0 && (mMask[i][o] & others) == 0; --o) {
                if (call(o)) return true;
            }
            for (int o = at + 1; o <= mMaxOffset[i] && (mMask[i][o] & others) == 0; ++o) {
                if (call(o)) return true;
            }
        }
        return false;
    }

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
    std::array<std::array<CellMask, kSide>, kMaxPieces> mMask{};
    std::array<CellMask, kSide> mBelowBee{};
    // Cells a horizontal piece on the bee's column must sweep to leave it to the left [0] or the right
    // [1]; every cell when the board's edge leaves no room.
    std::array<std::array<std::array<CellMask, 2>, kSide>, kMaxPieces>
        mEscape{};  // cells of the bee's column below a bee whose first row is r
};

}  // namespace ChallengeUnblockPuzzleEscape
