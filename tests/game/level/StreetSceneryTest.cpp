/*
 * Launches the game and checks the scrolling street: a fixed set of pieces moves toward negative z
 * at the scene manager's speed, and a piece that falls behind is put back 60 in front of the
 * leading one. The scene manager and its static record of the leading piece carry state between
 * frames, so tests that place a piece by hand set the speed to 0 first. Other tests cover which
 * parts of a piece are shown, the easing of the speed, and how rays and trigger volumes meet the
 * road.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/level/StreetLayout.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/ShellFixture.h"
#include "game/level/Runner_Chunk.h"
#include "game/level/Runner_SceneManager.h"

namespace ravel::game::test {
namespace {

// The treadmill of the main scene, as the game launches it.
class StreetSceneryTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Launch();
        scenery = core->sceneManager.get();
        ASSERT_NE(scenery, nullptr);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // scene manager and index its pieces without checking again.
        ASSERT_EQ(scenery->Pieces().size(), 4u);
    }
    // Gives the positions in list order, not in order along the street; the two differ once a
    // piece has been recycled.
    std::vector<float> PieceZs() const {
        std::vector<float> zs;
        for (Runner_Chunk* piece : scenery->Pieces()) zs.push_back(piece->transform().localPosition().z);
        return zs;
    }
    Runner_SceneManager* scenery = nullptr;
};

TEST_F(StreetSceneryTest, PiecesTravelAtTheSpeedAndComeBackInFrontSixtyApart) {
    // Laid 60 apart from 0 (the launch's first frame has moved them by a frame
    // at the street's speed, 20 / 60).
    const std::vector<float> laid = PieceZs();
    for (size_t i = 0; i < laid.size(); ++i) EXPECT_NEAR(laid[i], 60.0f * static_cast<float>(i), 0.4f);
    EXPECT_EQ(Runner_SceneManager::get.get(), scenery);
    // At launch the last piece in the list is the leading one, about 180 ahead of the first.
    // Recycling measures from this piece.
    EXPECT_EQ(Runner_SceneManager::lastChunk.get(), &scenery->Pieces().back()->object());

    scenery->speed = 20;
    Frames(180);  // 3 s
    const std::vector<float> after = PieceZs();
    // Measured from the recorded start, so the launch frame's own movement cancels out and the
    // tolerance can be tight: 3 s at 20 is 60.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], laid[i] - 60, 0.01f);

    // Past -100 the first piece goes to the front; the rest keep their places.
    Frames(130);
    Runner_Chunk* first = scenery->Pieces().front();
    EXPECT_EQ(Runner_SceneManager::lastChunk.get(), &first->object());
    std::vector<float> zs = PieceZs();
    // The recycled piece is still first in the list but now has the largest z, so the gaps can
    // only be compared after sorting.
    std::sort(zs.begin(), zs.end());
    for (size_t i = 1; i < zs.size(); ++i) EXPECT_NEAR(zs[i] - zs[i - 1], 60, 0.01f);
    EXPECT_GT(zs.front(), -100);
}

// Recycling happens on the physics step once a piece is below -100, not at it.
TEST_F(StreetSceneryTest, APieceIsRecycledOnlyOnceBelowMinusOneHundred) {
    struct Case {
        float z;
        bool recycled;
    };
    // The recycled case has to come last: it leaves this piece as the leading one, and the check
    // below that the two differ would stop a case after it.
    for (const Case c : {Case{-99.99f, false}, Case{-100, false}, Case{-100.01f, true}}) {
        SCOPED_TRACE(c.z);
        // With no travel, only recycling can change a z, which lets the positions below be
        // compared exactly.
        scenery->speed = 0;
        Runner_Chunk* piece = scenery->Pieces().front();
        Object* front = Runner_SceneManager::lastChunk;
        ASSERT_NE(front, &piece->object());
        piece->transform().SetLocalPosition({0, 0, c.z});
        // A frame is 1/60 s and a physics step 0.02 s, so one frame may hold no step; two frames,
        // about 0.033 s, hold at least one.
        Frames(2);
        const float frontZ = front->transform().localPosition().z;
        EXPECT_EQ(piece->transform().localPosition().z, c.recycled ? frontZ + 60 : c.z);
        EXPECT_EQ(Runner_SceneManager::lastChunk.get() == &piece->object(), c.recycled);
        piece->transform().SetLocalPosition({0, 0, frontZ + (c.recycled ? 60.0f : 0.0f)});
        Runner_SceneManager::lastChunk = c.recycled ? &piece->object() : front;
    }
}

// What each screen's switch leaves shown on every piece.
TEST_F(StreetSceneryTest, SidesBuildingsAndSkySwitchOnEveryPiece) {
    using Steps = std::function<void(Runner_SceneManager&)>;
    struct Case {
        const char* name;
        Steps steps;
        bool left, right, buildings, sky;
    };
    const Case cases[] = {
        {"as built", [](Runner_SceneManager&) {}, true, true, true, false},
        {"ClearSides", [](Runner_SceneManager& s) { s.ClearSides(); }, false, true, true, false},
        {"ClearSidesAll", [](Runner_SceneManager& s) { s.ClearSidesAll(); }, false, false, true, false},
        {"ClearSidesAll, OnSides",
         [](Runner_SceneManager& s) {
             s.ClearSidesAll();
             s.OnSides();
         },
         true, true, true, false},
        // Buildings switched off keep their cleared sides hidden through OnSides.
        {"buildings off, ClearSidesAll, OnSides",
         [](Runner_SceneManager& s) {
             s.ToggleAllBuildings(false);
             s.ClearSidesAll();
             s.OnSides();
         },
         false, false, false, false},
        {"buildings off and on",
         [](Runner_SceneManager& s) {
             s.ToggleAllBuildings(false);
             s.ToggleAllBuildings(true);
             s.OnSides();
         },
         true, true, true, false},
        {"sky on", [](Runner_SceneManager& s) { s.ToggleSky(true); }, true, true, true, true},
        {"sky on and off",
         [](Runner_SceneManager& s) {
             s.ToggleSky(true);
             s.ToggleSky(false);
         },
         true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from this state, even the one without steps, since the previous case
        // may have left things hidden. Buildings come on before OnSides because sides cleared
        // while buildings are off stay hidden through it.
        scenery->ToggleAllBuildings(true);
        scenery->OnSides();
        scenery->ToggleSky(false);
        c.steps(*scenery);
        for (Runner_Chunk* piece : scenery->Pieces()) {
            // Counted so that a piece with no matching children fails instead of passing with
            // nothing checked.
            int left = 0, right = 0, buildings = 0;
            for (Object* child : piece->object().children()) {
                const bool isLeft = child->tag == Runner_Chunk::kClearSideTag;
                const bool isRight = child->tag == Runner_Chunk::kClearSideRightTag;
                const bool isBuilding = child->layer() == Runner_Chunk::kBuildingLayer;
                left += isLeft;
                right += isRight;
                buildings += isBuilding;
                // A building without a side tag is counted above, but its visibility is not
                // checked.
                if (!isLeft && !isRight) continue;
                // After ClearSides, for example, a left child is expected hidden, while a right
                // one is expected shown, building or not.
                const bool expected = (isLeft ? c.left : c.right) && (!isBuilding || c.buildings);
                EXPECT_EQ(child->activeSelf(), expected) << child->name;
            }
            EXPECT_GT(left, 0);
            EXPECT_GT(right, 0);
            EXPECT_GT(buildings, 0);
            ASSERT_TRUE(piece->skyBkgd);
            EXPECT_TRUE(piece->skyBkgd->IsChildOf(&piece->object()));
            EXPECT_EQ(piece->skyBkgd->activeSelf(), c.sky);
        }
    }
}

TEST_F(StreetSceneryTest, ANewerSpeedTweenReplacesARunningOne) {
    scenery->speed = 20;
    // Going from 20 to 0 in 1 s, the speed should be near 10 halfway through.
    scenery->TweenSpeed(0, 1);
    Seconds(0.5f);
    EXPECT_NEAR(scenery->speed, 10, 0.5f);
    scenery->TweenSpeed(20, 0.3f);
    // This ends 1.1 s after the first tween began, past its full length, so a first tween still
    // running would have pulled the speed down to 0.
    Seconds(0.6f);
    EXPECT_EQ(scenery->speed, 20);
}

// The road lies where the street's zombies stand, in front of the street camera,
// and shots see through the pieces' sticking volumes to it.
TEST_F(StreetSceneryTest, TheRoadIsWhereZombiesStandInFrontOfTheStreetCamera) {
    using content::level::kRoadY;
    Frames(1);
    // Street (x, y, z) is world (z, y, -x).
    for (float streetX : {-10.51221f, -40.0f, -80.0f}) {
        SCOPED_TRACE(streetX);
        // Street x is negative ahead of the vehicle, so -40 becomes world z 40.
        const Vec3 onRoad{0, kRoadY, -streetX};
        RaycastHit hit;
        // Cast straight down from 30 above the road; a hit on a sticking volume would give another
        // name or height than the road's.
        ASSERT_TRUE(Physics::Raycast(Ray{onRoad + Vec3{0, 30, 0}, {0, -1, 0}}, hit));
        ASSERT_NE(hit.object, nullptr);
        EXPECT_EQ(hit.object->name, "Road");
        EXPECT_NEAR(hit.point.y, kRoadY, 1e-3f);
        const Vec3 screen = core->mainCamera->WorldToScreenPoint(onRoad);
        // Positive depth means in front of the camera; without this check, a point behind it could
        // still project inside the screen bounds.
        EXPECT_GT(screen.z, 0);
        EXPECT_GT(screen.x, 0);
        EXPECT_LT(screen.x, static_cast<float>(Screen::width));
        EXPECT_GT(screen.y, 0);
        EXPECT_LT(screen.y, static_cast<float>(Screen::height));
    }
}

// Whatever stands on the road (a zombie, a corpse) is inside the piece's
// sticking volume, which tells it the piece.
class PieceSpotter : public Component {
    RAVEL_COMPONENT(PieceSpotter)
public:
    Runner_Chunk* seen = nullptr;
    // Colliders whose own object has no Runner_Chunk are ignored, so the last piece entered stays
    // recorded.
    void OnTriggerEnter(Collider& other) override {
        if (auto* piece = other.object().GetComponent<Runner_Chunk>()) seen = piece;
    }
};

TEST_F(StreetSceneryTest, SomethingOnTheRoadIsInsideItsPiece) {
    scenery->speed = 0;
    Runner_Chunk* piece = scenery->Pieces()[1];
    Object* rider = Object::Create("Rider");
    // The offset is in the piece's own space, so it holds wherever the launch has laid that piece.
    rider->transform().SetPosition(piece->transform().TransformPoint({2, 1, 5}));
    rider->AddComponent<BoxCollider>()->size = {0.6f, 1.8f, 0.6f};
    // Kinematic, so gravity does not pull the rider away from where it was placed.
    rider->AddComponent<Rigidbody>()->isKinematic = true;
    auto* spotter = rider->AddComponent<PieceSpotter>();
    Frames(2);
    EXPECT_EQ(spotter->seen, piece);
}

}  // namespace
}  // namespace ravel::game::test
