// The exact searches over packed states: best-first on a lower bound, and plain breadth-first.
#include "games/challenge/unblock_puzzle_escape/solver/solver.h"

#include <algorithm>

#include "games/challenge/unblock_puzzle_escape/solver/search_board.h"

namespace ChallengeUnblockPuzzleEscape {

bool Solver::Trivial(const Board& board, State from, std::optional<Solution>& answer) {
    mStats = {};
    answer.reset();
    if (board.EscapeBarred(from)) return true;
    if (!board.IsPassed(from)) return false;
    answer.emplace();
    if (!board.BeeAtExit(from)) answer->moves.push_back(board.EscapeMove());
    return true;
}

namespace {

constexpr uint8_t kNoPiece = UINT8_MAX;

// A best-first open entry's word: the packed state, then the piece that moved last, then the depth.
constexpr int kSkipShift = 48;
constexpr int kDepthShift = 53;
// Deeper than any cluster of a 6 x 6 board reaches by far; a search that gets there gives up, as one
// out of room does, rather than let the depth run out of its bits.
constexpr unsigned kMaxDepth = (1u << (64 - kDepthShift)) - 1;
constexpr uint64_t kNoSkip = 31;
constexpr uint64_t kStateMask = (uint64_t{1} << kSkipShift) - 1;

int SkipOf(uint8_t piece) {
    return piece == kNoPiece ? Board::kNoPiece : piece;
}

}  // namespace

void Solver::Start(const Board& board, State from) {
    mSeen.Clear();
    mNodes.clear();
    const CellMask occupancy = board.Occupancy(from);
    const StateKey key = board.KeyOf(from);
    mNodes.push_back({from, occupancy, key, 0, kNoPiece, 0});
    mSeen.FindOrInsert(key, 0);
}

std::optional<Solution> Solver::PathTo(const Board& board, uint32_t goal) {
    mStats.memoryBytes = mSeen.MemoryBytes() + mNodes.capacity() * sizeof(Node);
    if (goal == StateTable::kMissing) return std::nullopt;
    Solution solution;
    for (uint32_t at = goal; at != 0; at = mNodes[at].parent) {
        solution.moves.push_back(board.ToMove(mNodes[at].piece, mNodes[at].offset));
    }
    std::reverse(solution.moves.begin(), solution.moves.end());
    solution.clearingMoves = static_cast<int>(solution.moves.size());
    // A passed position never has the bee on the bottom unless it started there: the bee can only
    // reach the bottom over a column that is already clear.
    solution.moves.push_back(board.EscapeMove());
    return solution;
}

bool Solver::WideSlidesAvailable() {
#if defined(__x86_64__)
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
#else
    return false;
#endif
}

std::optional<Solution> Solver::Solve(const Board& board, State from) {
#if defined(__x86_64__)
    if (mWide) return SolveWide(board, from);
#endif
    return SolveNarrow(board, from);
}

// One search, compiled twice: flattening inlines the body, and with it the vector listing, under each
// function's own instruction set.
#if defined(__x86_64__)
[[gnu::target("avx2"), gnu::flatten]] std::optional<Solution> Solver::SolveWide(const Board& board,
                                                                                State from) {
    return SolveBestFirst<true>(board, from);
}
#endif
[[gnu::flatten]] std::optional<Solution> Solver::SolveNarrow(const Board& board, State from) {
    return SolveBestFirst<false>(board, from);
}

template <bool kWide>
std::optional<Solution> Solver::SolveBestFirst(const Board& board, State from) {
    std::optional<Solution> answer;
    if (Trivial(board, from, answer)) return answer;
    const SearchBoard search(board);
    mDepths.Clear();
    for (auto& bucket : mOpen) bucket.clear();
    auto push = [&](size_t bound, uint64_t word, CellMask occupancy) {
        if (bound >= mOpen.size()) mOpen.resize(bound + 1);
        mOpen[bound].push_back({word, occupancy});
    };
    const CellMask occupancy = board.Occupancy(from);
    mDepths.Lower(from, 0);
    push(search.LowerBound(from, occupancy), from | kNoSkip << kSkipShift, occupancy);

    // The bound never drops by more than the one slide made, so positions leave the buckets in the
    // order of their best totals, each with its fewest slides, and an expanded position is never met
    // again at fewer. A position is passed exactly when its bound is 0; a passed child of a position
    // in bucket f costs at most f slides, and any cheaper goal would have come from an earlier
    // bucket. So the first passed position generated is an optimal one. Within a bucket the newest
    // goes first: that follows one line down to a pass instead of widening the whole layer.
    //
    // A position's slides leave out the lower pieces that commute with the slide that brought it there
    // (SearchBoard::SkipAfter), which loses no position at its fewest slides. Say X, at d slides, were
    // generated from none of its parents at d - 1; take the parent Y from which X is reached by the
    // highest piece m. Y was expanded after a slide of some piece r that leaves m out. Not m itself: X
    // would be one slide from the position before Y, nearer than d. So r is higher than m and its line
    // does not touch m's. Then X is also the parent Y-before-r plus m (at d - 1 slides, no more: X is
    // one slide away) plus r: a parent reaching X by a piece higher than m, against the choice of Y.
    // Every parent of X at d - 1 has a total no higher than X's, so it is expanded before X is needed.
    State goal = 0;
    unsigned goalDepth = DepthTable::kMissing;
    bool stop = false;
    for (size_t f = 0; f < mOpen.size() && !stop; ++f) {
        while (!mOpen[f].empty() && !stop) {
            const Open open = mOpen[f].back();
            mOpen[f].pop_back();
            const State state = open.word & kStateMask;
            const unsigned depth = static_cast<unsigned>(open.word >> kDepthShift);
            // A copy left behind when the position was reached again at fewer slides: that copy came
            // out of an earlier bucket and was expanded already.
            if (mDepths.Depth(state) < depth) continue;
            ++mStats.expanded;
            const unsigned skip = static_cast<unsigned>(open.word >> kSkipShift) & kNoSkip;
            const unsigned next = depth + 1;
            SearchBoard::Slide slides[SearchBoard::kMaxSlides + 3];
            State children[SearchBoard::kMaxSlides];
            size_t homes[SearchBoard::kMaxSlides];
            const int last = skip == kNoSkip ? Board::kNoPiece : static_cast<int>(skip);
            int count = 0;
#if defined(__x86_64__)
            if constexpr (kWide)
                count = search.ListSlidesWide(state, open.occupancy, search.SkipAfter(last), slides);
#endif
            if constexpr (!kWide)
                count = search.ListSlides(state, open.occupancy, search.SkipAfter(last), slides);
            mStats.generated += count;
            mDepths.Reserve(count);
            // Every probe's slot asked for first, so their waits overlap. One child at a time: the
            // listing packs the slides with overlapping stores, and reading four of them back as one
            // vector waited for those stores and measured slower than these plain reads.
            for (int k = 0; k < count; ++k) {
                children[k] = search.After(state, slides[k]);
                homes[k] = mDepths.Home(children[k]);
                mDepths.Prefetch(homes[k]);
            }
            for (int k = 0; k < count; ++k) {
                const State child = children[k];
                if (!mDepths.Lower(child, homes[k], next)) continue;
                const int piece = SearchBoard::PieceOf(slides[k]);
                const CellMask occupancy = search.OccupancyAfter(open.occupancy, state, child, piece);
                const int bound = search.LowerBound(child, occupancy);
                if (bound == 0) {
                    goal = child;
                    goalDepth = next;
                    stop = true;
                    break;
                }
                push(next + bound, child | uint64_t(piece) << kSkipShift | uint64_t(next) << kDepthShift,
                     occupancy);
            }
            if (mDepths.Size() > DepthTable::kMaxEntries || next == kMaxDepth) stop = true;
        }
    }
    size_t buckets = 0;
    for (const auto& bucket : mOpen) buckets += bucket.capacity() * sizeof(Open);
    mStats.memoryBytes = mDepths.MemoryBytes() + buckets;
    if (goalDepth == DepthTable::kMissing) return std::nullopt;

    // Walk back from the goal through positions known at fewer slides. Every depth stored is the
    // length of a real path, set from a neighbour then stored one less (or less still later), so such a
    // neighbour always exists; the depths fall at every step, so the walk takes at most goalDepth
    // slides, and no path to the goal is shorter than that.
    Solution solution;
    State at = goal;
    for (unsigned depth = goalDepth; depth > 0;) {
        const State here = at;
        const bool stepped = board.ForEachMove(here, [&](State before, int piece, int) {
            const unsigned known = mDepths.Depth(before);
            if (known >= depth) return false;
            solution.moves.push_back(board.ToMove(piece, board.Offset(here, piece)));
            at = before;
            depth = known;
            return true;
        });
        if (!stepped) return std::nullopt;  // cannot happen: see above
    }
    std::reverse(solution.moves.begin(), solution.moves.end());
    solution.clearingMoves = static_cast<int>(solution.moves.size());
    solution.moves.push_back(board.EscapeMove());
    return solution;
}

[[gnu::flatten]] std::optional<Solution> Solver::SolveBreadthFirst(const Board& board, State from) {
    std::optional<Solution> answer;
    if (Trivial(board, from, answer)) return answer;
    Start(board, from);
    const SearchBoard search(board);
    const std::array<StateKey, Board::kMaxPieces>& radix = board.Radices();
    // Goal tested when a position is first generated: breadth-first order makes that optimal. The
    // slides come in ForEachMove's order and take their numbers in it, so the parents, the path and
    // the count of expanded positions are the plain search's, only sooner.
    uint32_t goal = StateTable::kMissing;
    bool full = false;
    for (size_t head = 0; head < mNodes.size() && goal == StateTable::kMissing && !full; ++head) {
        ++mStats.expanded;
        const uint32_t parent = static_cast<uint32_t>(head);
        const Node here = mNodes[head];
        // Only a horizontal slide can pass a position, and it leaves the bee where it stands; below the
        // bee in its column stand only horizontal pieces (Trivial turned away a vertical one there).
        const CellMask below = board.BelowBee(board.Offset(here.state, board.Bee()));
        SearchBoard::Slide slides[SearchBoard::kMaxSlides + 3];
        StateKey keys[SearchBoard::kMaxSlides];
        size_t homes[SearchBoard::kMaxSlides];
        const int count =
            search.ListSlides(here.state, here.occupancy, SearchBoard::Only(SkipOf(here.piece)), slides);
        mSeen.Reserve(count);
        for (int k = 0; k < count; ++k) {
            const int piece = SearchBoard::PieceOf(slides[k]);
            const int step = (slides[k] & 7) - board.Offset(here.state, piece);
            keys[k] = here.key + static_cast<StateKey>(static_cast<int64_t>(step)) * radix[piece];
            homes[k] = mSeen.Home(keys[k]);
            mSeen.Prefetch(homes[k]);
        }
        for (int k = 0; k < count; ++k) {
            ++mStats.generated;
            const uint32_t index = static_cast<uint32_t>(mNodes.size());
            if (mSeen.FindOrInsert(keys[k], homes[k], index) != StateTable::kMissing) continue;
            const int piece = SearchBoard::PieceOf(slides[k]);
            const State next = search.After(here.state, slides[k]);
            const CellMask occupancy = search.OccupancyAfter(here.occupancy, here.state, next, piece);
            mNodes.push_back({next, occupancy, keys[k], parent, static_cast<uint8_t>(piece),
                              static_cast<uint8_t>(slides[k] & 7)});
            if (board.IsHorizontal(piece) && (occupancy & below) == 0) {
                goal = index;
                break;
            }
            if (index == StateTable::kMaxIndex) {  // out of room
                full = true;
                break;
            }
        }
    }
    return PathTo(board, goal);
}

}  // namespace ChallengeUnblockPuzzleEscape
