// The board's geometry and physics through the real app: cells and coordinates, the snap, wild drags.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "games/challenge/unblock_puzzle_escape/puzzle_test.h"
#include "games/challenge/unblock_puzzle_escape/slide_range.h"

using namespace ChallengeUnblockPuzzleEscape;
using namespace ChallengeUnblockPuzzleEscape::testing;
using engine::Vec2;

namespace {

class PuzzleBoardTest : public PuzzleTest {
  protected:
    // The cells every block covers; a block off the board or on a taken cell fails the test.
    void ExpectBoardSound(const std::string& when) {
        std::set<int> taken;
        for (const auto& b : Board().blocks) {
            for (int k = 0; k < b->Length(); ++k) {
                const int x = b->pos.x + (b->IsHorizontal() ? k : 0),
                          y = b->pos.y + (b->IsHorizontal() ? 0 : k);
                ASSERT_TRUE(x >= 0 && x < 6 && y >= 0 && y < 6) << when;
                EXPECT_TRUE(taken.insert(y * 6 + x).second)
                    << when << ": two blocks on cell " << x << "," << y;
            }
        }
    }
    // The pieces' pictures, 3 units inside their cells on every side, may come close but never
    // overlap (two blocks pressed together stop about 100 units apart: their 98-unit shapes and
    // Box2D's skin of one unit each).
    void ExpectPiecesApart(const std::string& when) {
        struct Box {
            float x0, y0, x1, y1;
        };
        std::vector<Box> boxes;
        for (const auto& b : Board().blocks) {
            const Vec2 p = b->blockUnit->transform().localPosition().xy();
            const float along = (b->Length() - 1) * kCellSide;
            const float h = kCellSide / 2 - 3;
            boxes.push_back(b->IsHorizontal() ? Box{p.x - h, p.y - h, p.x + along + h, p.y + h}
                                              : Box{p.x - h, p.y - along - h, p.x + h, p.y + h});
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& c = boxes[j];
                const bool overlap = a.x0 < c.x1 && c.x0 < a.x1 && a.y0 < c.y1 && c.y0 < a.y1;
                EXPECT_FALSE(overlap)
                    << when << ": blocks " << i << " and " << j << " by "
                    << std::min(a.x1 - c.x0, c.x1 - a.x0) << " x " << std::min(a.y1 - c.y0, c.y1 - a.y0)
                    << (Board().blocks[i]->blockUnit->mBody->isDynamic() ? " (first held)" : "")
                    << (Board().blocks[j]->blockUnit->mBody->isDynamic() ? " (second held)" : "");
            }
    }
};

TEST_F(PuzzleBoardTest, CellsAndBoardCoordinatesConvertBothWays) {
    BootPuzzle();
    PlayLevel(1);
    const BlockUnit* unit = Piece(0);
    const struct {
        int x, y;
        Vec2 at;
    } cells[] = {{0, 0, {-260, 342}},
                 {5, 0, {260, 342}},
                 {0, 5, {-260, -178}},
                 {5, 5, {260, -178}},
                 {3, 2, {52, 134}}};
    for (const auto& c : cells) {
        EXPECT_EQ(unit->Position2Vector3(c.x, c.y).xy(), c.at) << c.x << "," << c.y;
        EXPECT_EQ(unit->Coord2PosX(c.at.x), c.x);
        EXPECT_EQ(unit->Coord2PosY(c.at.y), c.y);
    }
    // Nearest cell, and exactly halfway the even one.
    const struct {
        float x;
        int column;
    } columns[] = {{-104, 2}, {0, 2}, {104, 4}, {-208, 0}, {208, 4}, {-150, 1}, {-157, 1}, {-155, 1}};
    for (const auto& c : columns) EXPECT_EQ(unit->Coord2PosX(c.x), c.column) << c.x;
    const struct {
        float y;
        int row;
    } rows[] = {{82, 2}, {186, 2}, {-22, 4}, {290, 0}, {30, 3}, {31, 3}, {-126, 4}, {-127, 5}};
    for (const auto& r : rows) EXPECT_EQ(unit->Coord2PosY(r.y), r.row) << r.y;
}

TEST_F(PuzzleBoardTest, ADropExactlyHalfwayTakesTheEvenCellOtherwiseTheNearer) {
    BootPuzzle();
    PlayLevel(1);
    // Block 3 (H2, row 2) may take columns 0-4; block 4 (V3, column 1) rows 1-3.
    const struct {
        int block;
        float along;  // first-cell column or row the piece is let go at
        int cell;
    } drops[] = {{4, 1.5f, 2}, {4, 2.5f, 2}, {4, 1.2f, 1}, {4, 2.7f, 3},  // block 4 first: block 3 may
                 {3, 0.5f, 0}, {3, 1.5f, 2}, {3, 2.5f, 2}, {3, 3.5f, 4},  // end on its column
                 {3, 3.4f, 3}, {3, 0.6f, 1}};
    for (const auto& d : drops) {
        Block& b = BlockAt(d.block);
        BlockUnit* unit = b.blockUnit;
        // Held by a real touch, then let go with the piece right at the chosen spot.
        Down(CellCentre(b.pos.x, b.pos.y) + Vec2{10, -7});
        // The held block hangs on the finger's spring at the touched point; the others stay put.
        auto* joint = unit->GetComponent<engine::TargetJoint2D>();
        ASSERT_TRUE(joint);
        EXPECT_EQ(joint->dampingRatio(), 1);
        EXPECT_EQ(joint->frequency(), 5);
        EXPECT_EQ(joint->maxForce(), 20000);
        EXPECT_NEAR(joint->anchor().x, 10, 0.5f);
        EXPECT_NEAR(joint->anchor().y, -7, 0.5f);
        EXPECT_TRUE(unit->mBody->isDynamic());
        for (const auto& other : Board().blocks)
            EXPECT_TRUE(other.get() == &b || other->blockUnit->mBody->isKinematic());
        const engine::Vec3 p = unit->transform().localPosition();
        if (b.IsHorizontal())
            unit->transform().SetLocalPosition({(d.along - 2.5f) * kCellSide, p.y, p.z});
        else
            unit->transform().SetLocalPosition({p.x, (2.5f - d.along) * kCellSide + kBoardCentreY, p.z});
        unit->Drop();
        EXPECT_EQ(b.IsHorizontal() ? b.pos.x : b.pos.y, d.cell) << d.block << " at " << d.along;
        EXPECT_EQ(b.IsHorizontal() ? b.pos.y : b.pos.x, b.IsHorizontal() ? 2 : 1);
        EXPECT_TRUE(unit->mBody->isKinematic());
        EXPECT_EQ(unit->GetComponent<engine::TargetJoint2D>(), nullptr);
        // Then it glides onto its cell at 200 units a second.
        const Vec2 before = unit->transform().localPosition().xy();
        Up(CellCentre(0, 5));
        EXPECT_NEAR(Vec2::Distance(before, unit->transform().localPosition().xy()), 200 / 60.0f, 1e-3f);
        app->StepSeconds(0.4f);
        EXPECT_TRUE(unit->AtRest()) << d.block << " at " << d.along;
    }
}

TEST_F(PuzzleBoardTest, BlocksStopAtTheirNeighboursAndTheFrameAndKeepToTheirLine) {
    BootPuzzle();
    PlayLevel(1);
    const struct {
        int block;
        Vec2 finger;  // where the finger ends, far beyond what the block can reach
        GridPos lands;
    } drags[] = {
        {3, {-700, 134}, {0, 2}},  // left into the frame
        {3, {700, 300}, {4, 2}},   // right and up: the frame on the right, the line keeps its row
        {2, {-700, 238}, {4, 1}},  // left into the bee
        {4, {-156, 900}, {1, 1}},  // up into block 0 above it
        {4, {300, -900}, {1, 3}},  // down into the frame, sideways pull ignored
        {5, {-700, -74}, {2, 4}},  // left into block 4, which is back at the bottom
    };
    for (const auto& d : drags) {
        const GridPos from = BlockAt(d.block).pos;
        DragWorld(CellCentre(from.x, from.y), d.finger, 6);
        EXPECT_EQ(BlockAt(d.block).pos, d.lands) << d.block;
        EXPECT_TRUE(Piece(d.block)->AtRest()) << d.block;
        ExpectBoardSound("after a drag of block " + std::to_string(d.block));
    }
}

TEST_F(PuzzleBoardTest, AFastDiagonalDragNeverMakesTwoBlocksOverlap) {
    BootPuzzle();
    PlayLevel(997);  // eleven blocks, little free room
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> anywhere(-520, 600);
    for (int drag = 0; drag < 30 && !HasFailure(); ++drag) {
        Block& b = BlockAt((int)(rng() % Board().blocks.size()));
        const std::string what = "drag " + std::to_string(drag);
        // However the finger flies, the block stays between the neighbours it started between.
        const SlideRange range = GetSlideRange(Board(), b, b.pos);
        Down(CellCentre(b.pos.x, b.pos.y));
        for (int jump = 0; jump < 6; ++jump) {
            // Diagonally and across the whole board, a jump a frame.
            Move({anywhere(rng), anywhere(rng)});
            ExpectPiecesApart(what);
            const engine::Vec3 p = b.blockUnit->transform().localPosition();
            const float along =
                b.IsHorizontal() ? p.x / kCellSide + 2.5f : 2.5f - (p.y - kBoardCentreY) / kCellSide;
            // (Pressed against a neighbour a block is a few units past its last cell: the seam.)
            EXPECT_GE(along, range.first - 0.1f) << what;
            EXPECT_LE(along, range.last + 0.1f) << what;
        }
        Up({anywhere(rng), anywhere(rng)});
        ExpectBoardSound(what);
        app->StepSeconds(0.3f);
        ExpectPiecesApart("after " + what);
        for (const auto& each : Board().blocks) EXPECT_TRUE(each->blockUnit->AtRest()) << what;
    }
    // The drops never needed the safety net that puts a block back on its own run.
    EXPECT_FALSE(app->Logged("left its line"));
}

}  // namespace
