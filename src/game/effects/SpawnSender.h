#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// One icon flying to the moral meter after an answer to the save question:
// it bursts out around its start, dives to its destination, then turns into a
// rising number and is destroyed. Positions are canvas units of the overlay.
class SpawnSender : public Component {
    RAVEL_COMPONENT(SpawnSender)
public:
    Ref<Image> bkgdImage;   // Editor
    Ref<Image> mainImage;   // Editor
    Ref<Text> numberSpawn;  // Editor. Shown at the destination
    Vec3 _dest;             // canvas units
    int _mod = 0;           // 0 the good bar (blue), 1 the bad bar (red); other values keep the template's colours

    static constexpr Color kGoodColor{0, 172 / 255.0f, 1, 1};  // "00ACFF"
    static constexpr Color kBadColor{1, 0, 23 / 255.0f, 1};    // "FF0017"

    static void Reflect(TypeBuilder& t);

    void SendMe();
    void GiveNumber();
    void FinishDestroy();
};

}  // namespace ravel::game
