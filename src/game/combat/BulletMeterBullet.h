#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace ravel::game {

// One icon of the ammunition meter: a look per bullet picture of the
// catalogue (ammoImage), of which one is shown. Child 1 of each look is the
// part shown while the bullet is loaded; the rest is the empty casing.
class BulletMeterBullet : public Component {
    RAVEL_COMPONENT(BulletMeterBullet)
public:
    std::vector<Ref<Object>> bullets;  // the looks, by picture id
    int bulletType = 0;                // the look in use

    static void Reflect(TypeBuilder& t) { t.References("bullets", &BulletMeterBullet::bullets); }

    // Shows look id alone.
    void SetType(int id);
    // Loaded or spent.
    void SetActive(bool on);
};

}  // namespace ravel::game
