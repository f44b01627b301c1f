// Colliders: shapes in their object's space, bad shapes refused, layers, queries, static movers.
#include "engine/physics2d/physics_test_scene.h"
#include "engine/physics2d/polygon_pieces_2d.h"

using namespace engine;
using namespace engine::physics_test;

namespace {

// Two balls of the steel tray, 1.16 apart, on different layers.
class PointQueryTest : public ::testing::Test {
  protected:
    // The layers differ so that a mask can pick out one ball. Right has radius 0.5, so its edge is
    // at x 0.08 and the origin lies outside it.
    void SetUp() override {
        left = ps.Ball("Left", {-0.58f, 0});
        left->SetLayer(3);
        right = ps.Ball("Right", {0.58f, 0}, 0.5f, BodyType2D::Static);
        right->SetLayer(5);
        // Makes Right a sensor, so finding it shows that point queries do not skip triggers.
        right->GetComponent<Collider2D>()->SetTrigger(true);
    }
    PhysicsScene ps{{0, 0}};
    GameObject* left = nullptr;
    GameObject* right = nullptr;
};

TEST_F(PointQueryTest, FindsTheColliderUnderAPointAmongTheMaskedLayers) {
    struct Case {
        Vec2 point;
        uint32_t mask;
        const char* expected;  // nullptr: nothing
    } cases[] = {
        {{-0.58f, 0}, kAllLayers, "Left"},
        {{-0.3f, 0.2f}, LayerBit(3), "Left"},
        {{-0.58f, 0}, LayerBit(5), nullptr},                   // masked out
        {{0, 0}, kAllLayers, nullptr},                         // the gap between the two balls
        {{0.58f, 0.45f}, LayerBit(3) | LayerBit(5), "Right"},  // triggers count
        {{3, 3}, kAllLayers, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        // The point (-0.3, 0.2) is off centre on purpose: it lies 0.28 across and 0.2 up from
        // Left's middle, a distance of about 0.34.
        Collider2D* hit = ps.world->OverlapPoint(c.point, c.mask);
        // Comparing names instead of pointers lets a failure say which collider was hit, with
        // "nothing" standing for null.
        EXPECT_EQ(hit ? hit->gameObject()->name() : std::string("nothing"),
                  c.expected ? c.expected : "nothing");
    }
    EXPECT_EQ(ps.world->OverlapPoint({-0.58f, 0})->attachedRigidbody(), left->GetComponent<Rigidbody2D>());
    EXPECT_EQ(ps.world->OverlapPoint({0.58f, 0})->attachedRigidbody(), right->GetComponent<Rigidbody2D>());
}

TEST_F(PointQueryTest, FollowsLayerChangesAndPrefersTheColliderNearestTheCamera) {
    left->SetLayer(5);  // no step in between
    // The query has to go by the object's layer as it is now, not by the one PreStep last applied.
    EXPECT_EQ(ps.world->OverlapPoint({-0.58f, 0}, LayerBit(3)), nullptr);
    EXPECT_NE(ps.world->OverlapPoint({-0.58f, 0}, LayerBit(5)), nullptr);

    GameObject* front = ps.Ball("Front", {-0.58f, 0}, 0.3f, BodyType2D::Static);
    // Front shares Left's x and y, so only z can decide between them: -1 wins over 0.
    front->transform().SetPosition({-0.58f, 0, -1});
    EXPECT_EQ(ps.world->OverlapPoint({-0.58f, 0})->gameObject(), front);
    // OverlapPointAll still reports both, so the nearer collider does not hide the other.
    EXPECT_EQ(ps.world->OverlapPointAll({-0.58f, 0}).size(), 2u);

    // Two ways out of the queries, a disabled component and an inactive object. Both must work at
    // once, without a step.
    left->GetComponent<Collider2D>()->SetEnabled(false);
    front->SetActive(false);
    EXPECT_EQ(ps.world->OverlapPoint({-0.58f, 0}), nullptr);
}

TEST(Collider2DTest, ShapesTakeTheObjectsScaleAndPlacementUnderTheBody) {
    PhysicsScene ps({0, 0});
    GameObject* body = ps.Object("Body", {10, 0});
    body->AddComponent<Rigidbody2D>();
    body->transform().SetLocalEulerZ(90);
    GameObject* arm = ps.Object("Arm", {0, 0}, body);
    arm->transform().SetLocalPosition({2, 0, 0});  // at world (10, 2): the body is turned
    arm->transform().SetLocalScale({3, 1, 1});
    arm->AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{0.5f, 0});
    ps.Frames(1);
    // The box spans local x 0..1, scaled 3 along the arm: world y 2..5, x 9.5..10.5.
    for (Vec2 p : {Vec2{10, 2.2f}, Vec2{10.4f, 4.8f}}) EXPECT_NE(ps.world->OverlapPoint(p), nullptr) << p.y;
    // One point just past each of three sides: y 1.8 is short of 2, y 5.2 is beyond 5, and x 11 is
    // beyond 10.5.
    for (Vec2 p : {Vec2{10, 1.8f}, Vec2{10, 5.2f}, Vec2{11, 3}})
        EXPECT_EQ(ps.world->OverlapPoint(p), nullptr) << p.y;
    // The collider sits on the arm, but the body it reports is the one on the parent.
    EXPECT_EQ(ps.world->OverlapPoint({10, 3})->attachedRigidbody(), body->GetComponent<Rigidbody2D>());

    // Moving the child relative to its body moves the shape with it.
    arm->transform().SetLocalPosition({-2, 0, 0});
    // A move of the child is noticed only in PreStep, so a frame has to pass before the queries.
    ps.Frames(1);
    // The arm now starts at world y -2 and its box reaches 3 further, to y 1. That takes in -1.5
    // and leaves out 2.2.
    EXPECT_NE(ps.world->OverlapPoint({10, -1.5f}), nullptr);
    EXPECT_EQ(ps.world->OverlapPoint({10, 2.2f}), nullptr);
}

TEST(Collider2DTest, BadShapesAreRefusedWithAnErrorAndBuiltOnceFixed) {
    PhysicsScene ps;
    auto& errors = ps.CaptureErrors();
    struct Case {
        const char* name;
        std::function<Collider2D*(GameObject*)> add;
        std::function<void(Collider2D*)> fix;
    } cases[] = {
        {"FlatBox",
         [](GameObject* o) {
             return o->AddComponent<BoxCollider2D>(Vec2{0, 1});
         },
         [](Collider2D* c) {
             static_cast<BoxCollider2D*>(c)->SetSize({1, 1});
         }},
        {"NoRadius", [](GameObject* o) { return o->AddComponent<CircleCollider2D>(0.0f); },
         [](Collider2D* c) { static_cast<CircleCollider2D*>(c)->SetRadius(0.5f); }},
        {"NanRadius", [](GameObject* o) { return o->AddComponent<CircleCollider2D>(std::nanf("")); },
         [](Collider2D* c) { static_cast<CircleCollider2D*>(c)->SetRadius(0.5f); }},
        {"Collinear",
         [](GameObject* o) {
             return o->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
         },
         [](Collider2D* c) {
             static_cast<PolygonCollider2D*>(c)->SetPoints({{0, 0}, {1, 0}, {0, 1}});
         }},
        {"TwoPoints",
         [](GameObject* o) {
             return o->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 1}});
         },
         [](Collider2D* c) {
             static_cast<PolygonCollider2D*>(c)->SetPoints({{0, 0}, {1, 0}, {0, 1}});
         }},
        {"OnePointEdge",
         [](GameObject* o) {
             return o->AddComponent<EdgeCollider2D>(std::vector<Vec2>{{0, 0}});
         },
         [](Collider2D* c) {
             static_cast<EdgeCollider2D*>(c)->SetPoints({{0, 0}, {1, 0}});
         }},
        {"ZeroScale",
         [](GameObject* o) {
             // The scale is set before the collider is added, so the very first build already
             // meets it.
             o->transform().SetLocalScale({0, 0, 1});
             return o->AddComponent<BoxCollider2D>();
         },
         [](Collider2D* c) {
             c->transform().SetLocalScale({1, 1, 1});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all cases, so it is emptied to make the counts below belong to one
        // case.
        errors.clear();
        GameObject* o = ps.Object(c.name, {0, 0});
        o->AddComponent<Rigidbody2D>();
        Collider2D* col = c.add(o);
        // Adding the collider builds its shape at once, so the error is there before any step.
        ASSERT_EQ(errors.size(), 1u);
        // The message must hold the object's path, or nobody could tell which object has the bad
        // shape.
        EXPECT_NE(errors[0].find(std::string("/Game/") + c.name), std::string::npos) << errors[0];
        EXPECT_FALSE(col->hasShapes());
        ps.Frames(2);  // a shapeless body steps without harm
        c.fix(col);
        // The setters rebuild at once, but the ZeroScale fix goes through the transform and is
        // picked up only by PreStep.
        ps.Frames(1);
        EXPECT_TRUE(col->hasShapes());
        // Still one error: neither the two frames with the bad shape nor the repair may log again.
        EXPECT_EQ(errors.size(), 1u);
        Destroy(o);
    }
}

TEST(Collider2DTest, ConcaveOutlinesKeepTheirNotch) {
    PhysicsScene ps({0, 0});
    GameObject* stone = ps.Object("Stone", {0, 0});
    stone->AddComponent<Rigidbody2D>(BodyType2D::Static);
    // An L, clockwise, and a 12-sided round pebble beside it.
    auto* l = stone->AddComponent<PolygonCollider2D>(
        std::vector<Vec2>{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    GameObject* pebble = ps.Object("Pebble", {5, 0});
    std::vector<Vec2> round;
    // Corners every 30 degrees on a unit circle, counter-clockwise, while the L above runs
    // clockwise; both orders must work.
    for (int i = 0; i < 12; ++i) round.push_back({std::cos(i * kPi / 6), std::sin(i * kPi / 6)});
    auto* p = pebble->AddComponent<PolygonCollider2D>(round);
    // A Box2D polygon is convex, so the L cannot be a single shape.
    EXPECT_GE(l->shapeCount(), 2);
    EXPECT_GE(p->shapeCount(), 2);  // more than Box2D's 8 points per shape
    EXPECT_NE(ps.world->OverlapPoint({0.5f, 1.5f}), nullptr);
    EXPECT_NE(ps.world->OverlapPoint({1.5f, 0.5f}), nullptr);
    EXPECT_EQ(ps.world->OverlapPoint({1.5f, 1.5f}), nullptr);  // the notch
    // This point lies 0.9 from the centre, towards the corner at (6, 0). With the centre below, it
    // checks both the rim and the middle of the split outline.
    EXPECT_NE(ps.world->OverlapPoint({5.9f, 0}), nullptr);
    EXPECT_NE(ps.world->OverlapPoint({5, 0}), nullptr);

    auto& errors = ps.CaptureErrors();
    l->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // a bow tie: logged, its hull used
    EXPECT_EQ(errors.size(), 1u);
    // The hull is the whole square from 0 to 2. This point is above the crossing and outside both
    // halves of the bow tie, so a hit proves that the hull was used.
    EXPECT_NE(ps.world->OverlapPoint({1, 1.9f}), nullptr);
}

TEST(PolygonPiecesTest, ConvexPiecesCoverThePolygonExactly) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // The radius alternates between 1 and 0.4 every 36 degrees, which makes each inner corner
        // a concave one.
        float r = i % 2 ? 0.4f : 1.0f, a = i * kPi / 5;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<Vec2> comb{{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1},
                           {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    for (const auto& poly : {star, comb, clockwiseL}) {
        std::vector<std::vector<Vec2>> pieces;
        ASSERT_TRUE(ConvexPieces(poly, 8, 1e-6f, pieces));
        float area = 0;
        for (const auto& piece : pieces) {
            EXPECT_TRUE(IsConvex(piece));
            EXPECT_LE(piece.size(), 8u);
            EXPECT_GT(SignedArea(piece), 0);  // counter-clockwise
            // The areas are summed to compare with the whole: an overlap would add to the total
            // and a gap would take from it. The comb, for example, must come to 8, a base of 5 and
            // three teeth of 1.
            area += SignedArea(piece);
        }
        // The clockwise L has a signed area of -3, while its pieces are counter-clockwise and add
        // up to 3, hence the absolute value.
        EXPECT_NEAR(area, std::fabs(SignedArea(poly)), 1e-4f);
    }
    std::vector<std::vector<Vec2>> pieces;
    // An outline that crosses itself cannot be split this way, and the function must say so by
    // returning false.
    EXPECT_FALSE(ConvexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, 1e-6f, pieces));
}

TEST(PolygonPiecesTest, CleaningDropsDuplicatesAndStraightPoints) {
    // With a tolerance of 0.001, the second point merges with the first, and so does the last one,
    // across the end of the list. (1, 0) goes because it lies on the straight line from (0, 0) to
    // (2, 0).
    auto clean = CleanPolygon({{0, 0}, {0.0001f, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0.00005f}}, 0.001f);
    EXPECT_EQ(clean, (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    // (1, 1) and (1, 0.5) lie inside the square, so only its four corners remain.
    EXPECT_EQ(ConvexHull({{0, 0}, {1, 1}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}).size(), 4u);
}

TEST(Collider2DTest, LayerMatrixDecidesWhatCollides) {
    struct Case {
        bool collide;               // layers 1 and 2
        int ballLayer, laterLayer;  // the ball moves to `laterLayer` once it rests
        bool fallsThrough;
    } cases[] = {{true, 1, 1, false}, {false, 1, 1, true}, {false, 3, 1, true}};
    // The floor is on layer 2. The first ball rests on it, the second falls from the start, and
    // the third rests on layer 3 and then drops when moved to layer 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.collide << " " << c.ballLayer << "->" << c.laterLayer);
        PhysicsScene ps;
        ps.world->SetLayerCollision(1, 2, c.collide);
        // The layers are swapped on purpose: a pair set as (1, 2) must read the same as (2, 1).
        EXPECT_EQ(ps.world->GetLayerCollision(2, 1), c.collide);
        ps.Floor()->SetLayer(2);
        GameObject* ball = ps.Ball("Ball", {0, 1});
        ball->SetLayer(c.ballLayer);
        ps.Frames(100);  // long enough to fall asleep where it lies
        if (c.ballLayer != c.laterLayer) {
            EXPECT_FALSE(ball->GetComponent<Rigidbody2D>()->isAwake());
        }
        // The change has to wake the ball as well as drop its contact, because a sleeping body
        // would stay in place with nothing under it.
        ball->SetLayer(c.laterLayer);
        ps.Frames(50);
        if (c.fallsThrough) {
            EXPECT_LT(ball->transform().position().y, -2);
        } else {
            EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
        }
    }
    PhysicsScene ps;
    auto& errors = ps.CaptureErrors();
    // Layers run from 0 to 31, so 40 must be refused with one error.
    ps.world->SetLayerCollision(1, 40, false);
    EXPECT_EQ(errors.size(), 1u);
    ps.world->SetLayerCollisionMask(4, ~LayerBit(7));
    // The mask was set on layer 4 only, yet the pair has to be off when asked from layer 7. The
    // next line checks that layer 7 still meets the others.
    EXPECT_FALSE(ps.world->GetLayerCollision(7, 4));
    EXPECT_TRUE(ps.world->GetLayerCollision(7, 5));
}

TEST(Collider2DTest, StaticCollidersFollowTheirObjectAndWakeWhatRestsOnThem) {
    PhysicsScene ps;
    GameObject* floor = ps.Floor(0);
    GameObject* ball = ps.Ball("Ball", {0, 0.6f});
    ps.Frames(120);
    ASSERT_FALSE(ball->GetComponent<Rigidbody2D>()->isAwake());  // settled and asleep
    floor->transform().SetPosition({0, -3.5f, 0});               // the floor drops by 3
    ps.Frames(60);
    // The floor's top is now at -3, and the ball's centre rests one radius of 0.5 above it.
    EXPECT_NEAR(ball->transform().position().y, -2.5f, 0.02f);
    // Point queries must find the floor at its new place too, away from the ball.
    EXPECT_NE(ps.world->OverlapPoint({5, -3.2f}), nullptr);
}

TEST(Collider2DTest, ABodyAddedLaterCarriesTheCollidersAndLeavesThemStaticWhenRemoved) {
    PhysicsScene ps;
    ps.Floor(0);
    GameObject* crate = ps.Object("Crate", {0, 5});
    crate->AddComponent<BoxCollider2D>();
    // The lid is 0.5 thick and centred at 5.75, so it lies exactly on the crate's top at 5.5.
    GameObject* lid = ps.Object("Lid", {0, 5.75f}, crate);
    lid->AddComponent<BoxCollider2D>(Vec2{1, 0.5f});
    ps.Frames(10);
    EXPECT_EQ(crate->transform().position().y, 5);  // static so far
    auto* rb = crate->AddComponent<Rigidbody2D>();
    // Checked without a step: adding the body must take over the child's collider at once, not
    // only the crate's own.
    EXPECT_EQ(ps.world->OverlapPoint({0, 5.75f})->attachedRigidbody(), rb);
    ps.Frames(150);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(lid->transform().position().y, 1.25f, 0.02f);  // carried along as one body

    crate->RemoveComponent(rb);
    ps.Frames(1);
    EXPECT_EQ(ps.world->OverlapPoint({0, 1.25f})->attachedRigidbody(), nullptr);
    GameObject* ball = ps.Ball("Ball", {0, 4});
    ps.Frames(100);
    // The lid's top is at 1.25 + 0.25 = 1.5, and the ball's radius of 0.5 brings its centre to 2.
    EXPECT_NEAR(ball->transform().position().y, 2, 0.02f);  // lands on the lid, now static
}

TEST(Collider2DTest, EdgesStopBallsFromEitherSide) {
    for (float dir : {-1.0f, 1.0f}) {
        // The sign flips both gravity and the starting side, so the ball meets the edge from above
        // in one run and from below in the other.
        PhysicsScene ps({0, 10 * dir});
        GameObject* wall = ps.Object("Wall", {0, 0});
        wall->AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-5, 0}, {0, 0}, {5, 0}});
        GameObject* ball = ps.Ball("Ball", {0.3f, -2 * dir});
        ps.Frames(100);
        // The ball stops one radius short of the line on the side it came from: 0.5 when dir is
        // -1, and -0.5 when it is 1.
        EXPECT_NEAR(ball->transform().position().y, -0.5f * dir, 0.02f) << "falling " << dir;
    }
}

TEST(Collider2DTest, DisabledOrRemovedCollidersStopColliding) {
    PhysicsScene ps;
    GameObject* floor = ps.Floor(0);
    GameObject* a = ps.Ball("A", {-2, 0.5f});
    GameObject* b = ps.Ball("B", {2, 0.5f});
    ps.Frames(5);
    floor->GetComponent<Collider2D>()->SetEnabled(false);
    ps.Frames(20);
    EXPECT_LT(a->transform().position().y, 0);
    floor->GetComponent<Collider2D>()->SetEnabled(true);
    for (GameObject* o : {a, b}) {
        // Both balls have picked up speed in the fall. Moving them back without clearing it would
        // drive them straight into the floor again.
        o->GetComponent<Rigidbody2D>()->SetVelocity({});
        o->transform().SetPosition({o->transform().position().x, 0.5f, 0});
    }
    ps.Frames(10);
    EXPECT_NEAR(a->transform().position().y, 0.5f, 0.02f);
    // Only B loses its collider; its body stays and falls through. A remains as the control that
    // the floor still holds.
    b->RemoveComponent(b->GetComponent<Collider2D>());
    ps.Frames(20);
    EXPECT_LT(b->transform().position().y, 0);
    EXPECT_NEAR(a->transform().position().y, 0.5f, 0.02f);
}

}  // namespace
