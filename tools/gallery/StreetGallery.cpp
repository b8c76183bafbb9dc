#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GalleryFixture.h"
#include "engine/core/Templates.h"
#include "engine/platform/HeadlessDriver.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieTypes.h"

// Pictures of the street's events from the street camera, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery street
// writes street-setup.png, street-wave.png, street-truck.png, street-window.png
// street-hanging.png and street-bats-down.png (shot-down bats on the road) there.
namespace ravel::game::test {
namespace {

using StreetGallery = Gallery;

// Bats flown in close and shot down, lying on the road the street carries off.
void FellBats(LevelRunner& street) {
    const ZombieType& bat = ZombieTypes::zombies[ZombieTypes::kBat];
    std::vector<Zombie*> bats;
    for (const float z : {-2.5f, 0.0f, 2.5f}) {
        auto* b = Templates::Instantiate<Zombie>("Zombie_bat", street.zombieHolder.get());
        b->object().SetActive(true);
        b->transform().SetLocalPosition({-16, LevelRunner::kZombieY, z});
        b->InitMe(bat);
        street.zombies.emplace_back(b);
        street.aliveZombies += 1;
        bats.push_back(b);
    }
    HeadlessDriver(Engine::Current()).AdvanceSeconds(1.6f);
    for (Zombie* b : bats) b->ExplodeMe();
    HeadlessDriver(Engine::Current()).AdvanceSeconds(1.2f);
}

TEST_F(StreetGallery, Events) {
    const struct {
        const char* file;
        std::function<void(LevelRunner&)> send;
        float seconds;
    } shots[] = {
        {"street-setup.png", [](LevelRunner&) {}, 2},
        {"street-wave.png", [](LevelRunner& r) { r.SendWave(); }, 4.5f},
        {"street-truck.png", [](LevelRunner& r) { r.SendVehicleZombies(); }, 3},
        {"street-window.png", [](LevelRunner& r) { r.SendWindowZombies(); }, 2.2f},
        {"street-hanging.png", [](LevelRunner& r) { r.SendHangingZombies(); }, 2},
        {"street-bats-down.png", [](LevelRunner& r) { FellBats(r); }, 0},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        Start();
        ASSERT_TRUE(core->levelRunner);
        shot.send(*core->levelRunner);
        Seconds(shot.seconds);
        Shoot(shot.file);
    }
}

}  // namespace
}  // namespace ravel::game::test
