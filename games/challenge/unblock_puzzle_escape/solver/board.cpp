// Building the packed board from a piece list, and the slow but careful operations on it.
#include "games/challenge/unblock_puzzle_escape/solver/board.h"

#include <algorithm>
#include <tuple>

namespace ChallengeUnblockPuzzleEscape {

namespace {

// Checks a piece list, sorts it into the internal order and precomputes the masks, key radices and
// start state that the search reads through the header's inline methods. Create does this once;
// Apply, StateOf, Place and ToBoardString then translate between the caller's piece numbers and
// the packed state through the two index tables. The methods that can reject input report through
// one helper, whose empty result converts to whichever optional is returned and whose message is
// dropped when no error string was passed.
std::nullopt_t Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

CellMask PieceMask(bool horizontal, int length, int line, int offset) {
    CellMask mask = 0;
    for (int k = 0; k < length; ++k) {
        const int x = horizontal ? offset + k : line;
        const int y = horizontal ? line : offset + k;
        mask |= CellMask{1} << (y * Board::kSide + x);
    }
    return mask;
}

}  // namespace

std::optional<Board> Board::Create(const std::vector<PiecePlace>& pieces, std::string* error) {
    if (pieces.empty()) return Fail(error, "no blocks");
    if (pieces.size() > kMaxPieces) {
        return Fail(error, std::to_string(pieces.size()) + " blocks, at most 16 fit the packed state");
    }
    int bees = 0;
    CellMask occ = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PiecePlace& p = pieces[i];
        const std::string name = "block " + std::to_string(i);
        // ForEachMove indexes its slide table with length - 2, and that table has entries for
        // these two lengths only.
        if (p.length != 2 && p.length != 3) {
            return Fail(error, name + " has length " + std::to_string(p.length));
        }
        const int endX = p.horizontal ? p.x + p.length - 1 : p.x;
        const int endY = p.horizontal ? p.y : p.y + p.length - 1;
        if (p.x < 0 || p.y < 0 || endX >= kSide || endY >= kSide) {
            return Fail(error, name + " runs off the board");
        }
        const CellMask mask =
            PieceMask(p.horizontal, p.length, p.horizontal ? p.y : p.x, p.horizontal ? p.x : p.y);
        if (occ & mask) return Fail(error, name + " overlaps another block");
        occ |= mask;
        if (p.bee) {
            ++bees;
            if (p.horizontal || p.length != 2) {
                return Fail(error, "the bee must be a vertical two-cell piece");
            }
        }
    }
    if (bees != 1) return Fail(error, bees == 0 ? "no bee" : "more than one bee");

    std::vector<int> order(pieces.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    auto key = [&](int i) {
        const PiecePlace& p = pieces[i];
        return std::tuple(p.horizontal ? 0 : 1, p.horizontal ? p.y : p.x, p.horizontal ? p.x : p.y);
    };
    // Axis comes first in the key, so horizontal pieces fill indices below mHorizontalCount, which
    // IsPassed and LowerBound rely on. No two keys are equal, because such pieces would overlap
    // and were rejected above, so the unstable sort still gives one order.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });

    Board board;
    board.mCount = static_cast<int>(pieces.size());
    for (int i = 0; i < board.mCount; ++i) {
        const PiecePlace& p = pieces[order[i]];
        // The two tables are inverses: mExternal leads from sorted index to caller's number,
        // mInternal back.
        board.mExternal[i] = order[i];
        board.mInternal[order[i]] = i;
        board.mHorizontal[i] = p.horizontal;
        board.mLength[i] = p.length;
        board.mLine[i] = p.horizontal ? p.y : p.x;
        board.mMaxOffset[i] = kSide - p.length;
        for (int o = 0; o <= board.mMaxOffset[i]; ++o) {
            board.mMask[i][o] = PieceMask(p.horizontal, p.length, board.mLine[i], o);
        }
        if (p.horizontal) ++board.mHorizontalCount;
        if (p.bee) board.mBee = i;
        // Three bits suffice, as the largest offset is 4. Piece 2 at offset 4 adds 4 << 6 = 256.
        board.mStart |= State(p.horizontal ? p.x : p.y) << (3 * i);
    }
    // Each piece is a digit with as many values as it has offsets: 5 for length 2, 4 for length 3.
    // With lengths 2, 3, 2 the radices are 1, 5, 20, so offsets 3, 2, 1 give the key 3 + 10 + 20 =
    // 33.
    StateKey radix = 1;
    for (int i = 0; i < board.mCount; ++i) {
        board.mRadix[i] = radix;
        radix *= static_cast<StateKey>(board.mMaxOffset[i] + 1);
    }
    const int column = board.mLine[board.mBee];
    for (int r = 0; r <= kExitRow; ++r) {
        // The bee covers rows r and r + 1, so the cells below start at r + 2. At kExitRow none are
        // left, and the empty mask makes IsPassed true.
        for (int y = r + 2; y < kSide; ++y) board.mBelowBee[r] |= CellMask{1} << (y * kSide + column);
    }
    for (int i = 0; i < board.mHorizontalCount; ++i) {
        const int length = board.mLength[i], row = board.mLine[i];
        auto sweep = [&](int from, int to) {  // columns from..to of the piece's row
            CellMask m = 0;
            for (int x = from; x <= to; ++x) m |= CellMask{1} << (row * kSide + x);
            return m;
        };
        for (int o = 0; o <= board.mMaxOffset[i]; ++o) {
            const int left = column - length, right = column + 1;
            // Only the cells the piece would newly cover are kept, up to the nearest offset that
            // clears the column. With the bee in column 2, a two-cell piece at offset 1 needs
            // column 0 to go left, or columns 3 and 4 to go right.
            board.mEscape[i][o][0] = left >= 0 ? sweep(left, o - 1) : ~CellMask{0};
            board.mEscape[i][o][1] =
                right + length <= kSide ? sweep(o + length, right + length - 1) : ~CellMask{0};
        }
    }
    return board;
}

std::optional<State> Board::Apply(State state, StoredMove move, std::string* error) const {
    if (move.block < 0 || move.block >= mCount) {
        return Fail(error, "no block " + std::to_string(move.block));
    }
    if (move.cell < 0 || move.cell >= kCells) return Fail(error, "no cell " + std::to_string(move.cell));
    const int i = mInternal[move.block];
    const int x = move.cell % kSide;
    const int y = move.cell / kSide;
    if ((mHorizontal[i] ? y : x) != mLine[i]) {
        return Fail(error, "block " + std::to_string(move.block) + " cannot leave its line");
    }
    // Cell 15 is column 3, row 2: a horizontal piece must lie on row 2 and goes to offset 3, a
    // vertical one in column 3 goes to offset 2.
    const int target = mHorizontal[i] ? x : y;
    if (target > mMaxOffset[i]) {
        return Fail(error, "block " + std::to_string(move.block) + " would run off the board");
    }
    const int at = Offset(state, i);
    const CellMask others = Occupancy(state) & ~mMask[i][at];
    const int step = target > at ? 1 : -1;
    // Every offset on the way is tested, so a piece cannot jump over another. A move to the
    // present offset skips the loop and returns the state unchanged.
    for (int o = at; o != target; o += step) {
        if (mMask[i][o + step] & others) {
            return Fail(error, "block " + std::to_string(move.block) + " is blocked on its way to cell " +
                                   std::to_string(move.cell));
        }
    }
    return (state & ~(State{7} << (3 * i))) | (State(target) << (3 * i));
}

// Places must be listed in the numbering given to Create, since entry e is compared with the piece
// that had number e there.
std::optional<State> Board::StateOf(const std::vector<PiecePlace>& places, std::string* error) const {
    if (static_cast<int>(places.size()) != mCount) {
        return Fail(error,
                    std::to_string(places.size()) + " blocks where the level has " + std::to_string(mCount));
    }
    State state = 0;
    CellMask occ = 0;
    for (int e = 0; e < mCount; ++e) {
        const PiecePlace& p = places[e];
        const int i = mInternal[e];
        const std::string name = "block " + std::to_string(e);
        if (p.horizontal != mHorizontal[i] || p.length != mLength[i] || p.bee != (i == mBee)) {
            return Fail(error, name + " changed its shape");
        }
        if ((p.horizontal ? p.y : p.x) != mLine[i]) return Fail(error, name + " left its line");
        const int o = p.horizontal ? p.x : p.y;
        // This has to come before the mask lookup, which uses the offset as an index.
        if (o < 0 || o > mMaxOffset[i]) return Fail(error, name + " runs off the board");
        if (occ & mMask[i][o]) return Fail(error, name + " overlaps another block");
        occ |= mMask[i][o];
        state |= State(o) << (3 * i);
    }
    return state;
}

// The reverse of StateOf for one piece. `external` is used as an index unchecked, so it must lie
// in 0..Count() - 1.
PiecePlace Board::Place(State state, int external) const {
    const int i = mInternal[external];
    const int o = Offset(state, i);
    PiecePlace p;
    p.horizontal = mHorizontal[i];
    p.length = mLength[i];
    p.x = p.horizontal ? o : mLine[i];
    p.y = p.horizontal ? mLine[i] : o;
    p.bee = i == mBee;
    return p;
}

std::string Board::ToBoardString(State state) const {
    std::string cells(kCells, kEmptyCellCode);
    for (int i = 0; i < mCount; ++i) {
        const char code = CellCodeOf(mHorizontal[i], mLength[i], i == mBee);
        const CellMask mask = mMask[i][Offset(state, i)];
        for (int c = 0; c < kCells; ++c) {
            // Bit number and string index are the same, row by row from the top left.
            if (mask >> c & 1) cells[c] = code;
        }
    }
    return cells;
}

}  // namespace ChallengeUnblockPuzzleEscape
