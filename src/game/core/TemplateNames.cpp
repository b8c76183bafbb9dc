#include "game/core/TemplateNames.h"

#include "game/core/SurvivorKinds.h"

namespace ravel::game {

std::vector<std::string> TemplateNames() {
    std::vector<std::string> names = {
        "City",             // Core::RemakeCity
        "RunnerHealthBar",  // RunningMan::Awake
        "SalarySpam",       // RunningMan::FireSalary
        "Level6",           // LevelManager::InitLevel: "Level" + the record's currentLevel, always 6
        "GunContainer",     // the gun models of the street's gun, the gun screens and the offer
        "GunMenu",          // the city's guns button: the guns menu
        "VehicleMenu",      // the city's vehicles button: the vehicle menu
        // Runner_SceneManager::chunks, the street's treadmill
        "StreetChunk_0", "StreetChunk_1", "StreetChunk_2", "StreetChunk_3",
        // Vehicle::RefreshVehicle, the city map's car and the vehicle menu
        "Vehicle_0", "Vehicle_1", "Vehicle_2",
        // LevelRunner's senders, the truck and the hanging group
        "Zombie_basic", "Zombie_among", "Zombie_stick", "Zombie_ghoul", "Zombie_bomb", "Zombie_bat", "Zombie_blob",
        "Zombie_mini", "Zombie_king", "Zombie_exploder",
        "ZombieCar",                                   // LevelRunner::SendVehicleZombies
        "ZombieBoss",                                  // LevelRunner::BossIntro
        "ZombieHangers",                               // LevelRunner::SendHanger
        "ExplodeZombieParticle", "HitZombieParticle",  // Zombie::SetupParticles
        "ExplodeFragment",                             // Zombie::ExplodeMe
        "BulletHitTest",                               // the gun's impact mark
        "UITextSpam",                                  // TouchDragger::FireTextSpam, a damage number
        "MessageSpawn",                                // MessageManager::SendMsg, the head-shot message
        "MoralSender",                                 // SpawnOverlay::SpawnSenders, a moral fly-in
        "StorageShop",                                 // StorageUI::Open, the storage room
        "Treasure",                                    // the boss's chest, made with the boss
        "GunShop", "SafeHouse",                        // LevelRunner::EnterGunShop, the stop's building
        "GunShop3D",                                   // GunShopUI::PrepareScene, the counter
        "SafeHouse3D",                                 // SafeHouseUI::PrepareScene, the intake's room
    };
    // RunningMan::Load: the street's survivor, the crowd, the choice runners and
    // the safe house's people.
    names.insert(names.end(), kSurvivorKinds.begin(), kSurvivorKinds.end());
    return names;
}

}  // namespace ravel::game
