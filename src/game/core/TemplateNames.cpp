#include "game/core/TemplateNames.h"

namespace ravel::game {

std::vector<std::string> TemplateNames() {
    return {
        "City",  // Core::RemakeCity
        // LevelRunner's senders, the truck and the hanging group
        "Zombie_basic", "Zombie_among", "Zombie_stick", "Zombie_ghoul", "Zombie_bomb", "Zombie_bat", "Zombie_blob",
        "Zombie_mini", "Zombie_king", "Zombie_exploder",
        "ZombieCar",                                   // LevelRunner::SendVehicleZombies
        "ZombieHangers",                               // LevelRunner::SendHanger
        "ExplodeZombieParticle", "HitZombieParticle",  // Zombie::SetupParticles
        "ExplodeFragment",                             // Zombie::ExplodeMe
        "BulletHitTest",                               // the gun's impact mark
    };
}

}  // namespace ravel::game
