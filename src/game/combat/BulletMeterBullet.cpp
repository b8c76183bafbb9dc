/*
 * Switches an icon between its looks, and between loaded and spent through child 1 of the look
 * that SetType chose last.
 */
#include "game/combat/BulletMeterBullet.h"

namespace ravel::game {

void BulletMeterBullet::SetType(int id) {
    bulletType = id;
    for (size_t i = 0; i < bullets.size(); ++i)
        if (bullets[i]) bullets[i]->SetActive(static_cast<int>(i) == id);
}

void BulletMeterBullet::SetActive(bool on) {
    if (bulletType < 0 || bulletType >= static_cast<int>(bullets.size()) || !bullets[bulletType]) return;
    if (Object* loaded = bullets[bulletType]->GetChild(1)) loaded->SetActive(on);
}

}  // namespace ravel::game
