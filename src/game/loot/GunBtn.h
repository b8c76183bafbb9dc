#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace ravel::game {

class GunBase;

// A price button with one model per gun of the catalogue under gunContainer,
// of which it shows one with its price.
class GunBtn : public Component {
    RAVEL_COMPONENT(GunBtn)
public:
    std::vector<Ref<GunBase>> gunModels;  // from the children of gunContainer, by child index
    Ref<Object> gunContainer;
    Ref<Text> costTxt;
    int cost = 0;

    static void Reflect(TypeBuilder& t) {
        t.References("gunModels", &GunBtn::gunModels)
            .Reference("gunContainer", &GunBtn::gunContainer)
            .Reference("costTxt", &GunBtn::costTxt);
    }

    // gunModels from the children of gunContainer, each model's id its child index.
    void MakeGuns();
    // The price of gun id and its model alone shown; an id outside the
    // catalogue costs 0 and shows no model.
    void SetDetails(int id);
};

}  // namespace ravel::game
