#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/GalleryFixture.h"
#include "game/level/LevelRunner.h"

// Pictures of the street's events from the street camera, to look at, not checks:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_tests --gtest_also_run_disabled_tests --gtest_filter='*StreetGallery*'
// writes street-setup.png, street-wave.png, street-truck.png, street-window.png
// and street-hanging.png there.
namespace ravel::game::test {
namespace {

using StreetGallery = Gallery;

TEST_F(StreetGallery, DISABLED_Events) {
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
