#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "game/combat/Gun.h"
#include "game/level/LevelRunner.h"
#include "game/loot/GunList.h"

// The gun and the ammunition meter over the first street, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery gun
// writes gun-pistol.png (12 rounds, four fired, a shot in flight), gun-repeater.png
// (30 rounds in two columns), gun-smg.png (35 thin rounds), gun-laser.png (the
// energy meter, firing) and gun-reload.png (the pistol emptied, mid-reload).
namespace ravel::game::test {
namespace {

using GunGallery = Gallery;

TEST_F(GunGallery, Pictures) {
    const struct {
        int gun;
        const char* file;
    } guns[] = {{GunList::kPistol, "gun-pistol.png"},
                {6, "gun-repeater.png"},
                {2, "gun-smg.png"},
                {GunList::kLaser, "gun-laser.png"}};
    for (const auto& g : guns) {
        Start();
        Seconds(1);
        pd::saveData().currentGun = g.gun;
        Gun& gun = *core->levelRunner->gun;
        gun.SetGunType();
        for (int i = 0; i < 4; ++i) {
            gun.Fire(false);
            Seconds(0.1f);
        }
        gun.Fire(false);
        Frames(2);
        Shoot(g.file);
    }
    Start();
    Seconds(1);
    Gun& gun = *core->levelRunner->gun;
    while (gv::bulletCount > 0) gun.Fire(false);
    Seconds(0.45f);
    Shoot("gun-reload.png");
}

}  // namespace
}  // namespace ravel::game::test
