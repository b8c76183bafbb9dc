#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/TemplateRegistry.h"
#include "content/level/StreetLayout.h"
#include "content/level/VehicleContent.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/controller/FreshLaunch.h"
#include "game/core/SaveData.h"
#include "game/core/pd.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"
#include "game/level/Wheel.h"
#include "support/ContentWorld.h"

namespace ravel::game {
namespace {

// A street root with the street vehicle on it, in a world of its own.
class VehicleTest : public ravel::test::ContentWorldTest {
protected:
    void SetUp() override {
        ContentWorldTest::SetUp();
        street = Object::Create("Level6");
        vehicle = content::level::AddStreetVehicle(*street);
    }
    void Frames(int n) { HeadlessDriver(*engine).AdvanceFrames(n); }
    void Seconds(float s) { HeadlessDriver(*engine).AdvanceSeconds(s); }

    Object* street = nullptr;
    Vehicle* vehicle = nullptr;
};

TEST_F(VehicleTest, BeginShowsTheOwnedModelWithItsWheelsTurning) {
    for (int id = 0; id < content::level::VehicleModelCount(); ++id) {
        SCOPED_TRACE(id);
        pd::saveData().currentVehicle = id;
        const Ref<VehicleBase> before = vehicle->currentVehicle;
        vehicle->Begin();
        Frames(1);
        EXPECT_FALSE(before);  // the previous model is gone
        VehicleBase* model = vehicle->currentVehicle;
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->object().name, Vehicle::TemplateName(id));
        EXPECT_EQ(model->object().parent(), &vehicle->object());
        EXPECT_TRUE(model->object().activeInHierarchy());
        ASSERT_GE(model->wheels.size(), 4u);
        for (Wheel* wheel : model->wheels) {
            ASSERT_NE(wheel, nullptr);
            EXPECT_TRUE(wheel->object().IsChildOf(&model->object()));
            EXPECT_TRUE(wheel->isMoving);
            EXPECT_EQ(wheel->moveAmt, 10);
        }
        EXPECT_TRUE(vehicle->IsInvoking(&Vehicle::ShakeTractor));
    }
}

// On the street each model faces the way the street drives (street +x, world -z)
// and stands on the road.
TEST_F(VehicleTest, EveryModelStandsOnTheRoadFacingTheWayTheStreetDrives) {
    street->transform().SetLocalEulerAngles(content::level::kStreetRootRotation);
    for (int id = 0; id < content::level::VehicleModelCount(); ++id) {
        SCOPED_TRACE(id);
        pd::saveData().currentVehicle = id;
        vehicle->RefreshVehicle();
        VehicleBase* model = vehicle->currentVehicle;
        ASSERT_NE(model, nullptr);
        const Vec3 forward = model->transform().forward();
        EXPECT_NEAR(forward.z, -1, 1e-4f);
        float lowest = INFINITY;
        for (Wheel* wheel : model->wheels)
            lowest = std::min(lowest, wheel->object().GetComponent<MeshRenderer>()->worldBounds().min.y);
        EXPECT_NEAR(lowest, content::level::kRoadY, 0.01f);
    }
}

// A saved number past either end (an edited save) shows the nearest vehicle,
// and a vehicle shown again replaces its model rather than adding one.
TEST_F(VehicleTest, AnOutOfRangeVehicleShowsTheNearest) {
    for (const auto& [saved, shown] : {std::pair{9, "Vehicle_2"}, std::pair{-3, "Vehicle_0"}}) {
        SCOPED_TRACE(saved);
        pd::saveData().currentVehicle = 0;
        vehicle->Begin();
        pd::saveData().currentVehicle = saved;
        vehicle->Begin();
        Frames(1);
        ASSERT_NE(vehicle->currentVehicle.get(), nullptr);
        EXPECT_EQ(vehicle->currentVehicle->object().name, shown);
        EXPECT_EQ(vehicle->object().childCount(), 1);
        EXPECT_TRUE(vehicle->IsInvoking(&Vehicle::ShakeTractor));
        vehicle->StopMoving();
    }
    for (const Log::Line& line : Log::Lines()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
}

// The jolts stay within 0.03 of the rest point on each axis, one every 0.11 s
// however often driving starts, and a stopped vehicle settles at rest with
// nothing left to run.
TEST_F(VehicleTest, TheShakeStaysNearTheRestPointAndStopsThere) {
    vehicle->Begin();
    Frames(3);
    vehicle->Begin();  // the city screen and then the street start it
    EXPECT_EQ(vehicle->savedTractorPos, Vehicle::kTractorPos);
    // Between jolts the vehicle slides straight back to rest: a jolt is a change
    // of direction.
    int jolts = 0;
    Vec3 last;
    for (int frame = 0; frame < 66; ++frame) {  // 1.1 s
        Frames(1);
        const Vec3 off = vehicle->transform().localPosition() - Vehicle::kTractorPos;
        for (float d : {off.x, off.y, off.z}) EXPECT_LE(std::fabs(d), 0.03f + 1e-5f);
        const float turn = Vec3::Cross(last, off).Length();
        const bool atRest = off.SqrLength() == 0;
        if (!atRest && (turn > 1e-4f * last.Length() * off.Length() || Vec3::Dot(last, off) <= 0)) ++jolts;
        last = off;
    }
    EXPECT_GE(jolts, 9);
    EXPECT_LE(jolts, 11);

    vehicle->StopMoving();
    EXPECT_FALSE(vehicle->IsInvoking(&Vehicle::ShakeTractor));
    Seconds(0.2f);
    EXPECT_EQ(vehicle->transform().localPosition(), Vehicle::kTractorPos);
    EXPECT_EQ(Tweens::count(), 0);
}

// 10 degrees a frame while driving; once stopped 0.075 less each frame, still
// turning on the 133rd frame and standing on the 134th; driving again is full speed.
TEST_F(VehicleTest, StoppedWheelsRunDownFrameByFrame) {
    vehicle->Begin();
    Frames(1);
    Wheel* wheel = vehicle->currentVehicle->wheels.front();
    Transform& t = wheel->transform();
    const auto turnOfOneFrame = [&] {
        const Vec3 before = t.TransformDirection(Vec3::Up());
        Frames(1);
        const Vec3 after = t.TransformDirection(Vec3::Up());
        return std::acos(std::clamp(Vec3::Dot(before, after), -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    };
    EXPECT_NEAR(turnOfOneFrame(), 10, 0.05f);

    vehicle->StopMoving();
    for (int frame = 1; frame <= 134; ++frame) {
        Frames(1);
        if (frame < 134) {
            ASSERT_GT(wheel->moveAmt, 0) << "frame " << frame;
        }
    }
    EXPECT_EQ(wheel->moveAmt, 0);
    const Vec3 standing = t.localEulerAngles();
    Frames(1);
    EXPECT_EQ(t.localEulerAngles(), standing);
    for (Wheel* w : vehicle->currentVehicle->wheels) EXPECT_EQ(w->moveAmt, 0);

    vehicle->StartMoving();
    EXPECT_EQ(wheel->moveAmt, 10);
    EXPECT_TRUE(wheel->isMoving);
}

}  // namespace
}  // namespace ravel::game
