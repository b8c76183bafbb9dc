#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GalleryFixture.h"
#include "engine/core/Templates.h"
#include "game/combat/Grenade.h"
#include "game/level/LevelRunner.h"
#include "game/level/Zombie.h"
#include "game/level/ZombieCar.h"
#include "game/level/ZombieTypes.h"

// Pictures of the grenade from the street camera, to look at:
//   RAVEL_GALLERY=/tmp xvfb-run -a ravel_gallery grenade
// writes grenade-charging.png (the button three kills into its charge),
// grenade-ready.png (the button and the bomb, charged), grenade-tutorial.png
// (the pointer), grenade-throw.png (in flight), grenade-blast.png (the player's grenade on the zombie truck)
// and grenade-bomber.png (a bomber's blast among zombies) there.
namespace ravel::game::test {
namespace {

using GrenadeGallery = Gallery;

TEST_F(GrenadeGallery, Pictures) {
    const struct {
        const char* file;
        std::function<void(LevelRunner&)> act;
        float seconds;
    } shots[] = {
        {"grenade-charging.png",
         [](LevelRunner& r) {
             for (int i = 0; i < 3; ++i) r.grenadeExplode->FillBomb();
         },
         0.3f},
        {"grenade-ready.png", [](LevelRunner& r) { r.grenadeExplode->MaxBomb(); }, 0.3f},
        {"grenade-tutorial.png",
         [](LevelRunner& r) {
             r.grenadeExplode->MaxBomb();
             r.grenadeExplode->ShowTutorial();
         },
         0.1f},
        {"grenade-throw.png",
         [](LevelRunner& r) {
             r.grenadeExplode->MaxBomb();
             r.grenadeExplode->Throw();
         },
         0.6f},
        {"grenade-blast.png",
         [](LevelRunner& r) {
             r.SendVehicleZombies();
             r.zombieCar->transform().SetLocalPosition({-24, -5.1f, 0});
             r.grenadeExplode->MaxBomb();
             r.grenadeExplode->Throw();
         },
         1.32f},
        {"grenade-bomber.png",
         [](LevelRunner& r) {
             auto* bomber = Templates::Instantiate<Zombie>("Zombie_exploder", r.zombieHolder.get());
             bomber->transform().SetLocalPosition({-14, LevelRunner::kZombieY, 0.5f});
             bomber->InitMe(ZombieTypes::zombies[ZombieTypes::kExploder]);
             r.zombies.emplace_back(bomber);
             bomber->ExplodeMe();
         },
         0.12f},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        Start();
        ASSERT_TRUE(core->levelRunner);
        LevelRunner& street = *core->levelRunner;
        street.grenadeExplode->bomb->SetActive(true);  // a first street keeps it hidden
        Seconds(1);
        shot.act(street);
        Seconds(shot.seconds);
        Shoot(shot.file);
    }
}

}  // namespace
}  // namespace ravel::game::test
