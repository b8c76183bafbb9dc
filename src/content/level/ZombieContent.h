#pragma once

// The zombies' templates: the ten zombie models ("Zombie_" + kind name), the
// zombie truck ("ZombieCar"), the hanging group ("ZombieHangers"), the death
// burst and hit spray ("ExplodeZombieParticle", "HitZombieParticle"), the gore
// piece ("ExplodeFragment") and the bullet's impact mark ("BulletHitTest").
namespace ravel::content::level::zombies {

void RegisterTemplates();

}  // namespace ravel::content::level::zombies
