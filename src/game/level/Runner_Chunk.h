#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace ravel::game {

// One piece of the street's treadmill (see Runner_SceneManager): it slides along
// its own -z at the manager's speed every frame and asks to be recycled once it
// has fallen behind. Objects that stick to it (corpses, gore, zombies riding the
// road) travel with it as its children.
//
// Its direct children may be side decorations that the screens clear ("ClearSide"
// on the left of the road, "ClearSideRight" on the right) and buildings (layer
// kBuildingLayer); skyBkgd is its sky backdrop.
class Runner_Chunk : public Component {
    RAVEL_COMPONENT(Runner_Chunk)
public:
    static constexpr std::string_view kClearSideTag = "ClearSide";
    static constexpr std::string_view kClearSideRightTag = "ClearSideRight";
    static constexpr int kBuildingLayer = 18;

    bool buildingsOff = false;  // the buildings of this piece are switched off
    Ref<Object> skyBkgd;        // the sky backdrop; may be empty

    static void Reflect(TypeBuilder& t);

    void Update() override;       // slides
    void FixedUpdate() override;  // recycles once fallen behind

    void ToggleSky(bool on);
    void ToggleBuilding(bool on);
    void ClearSide();
    void ClearSideAll();
    void OnSide();
    void ToggleInterior() {}  // pieces have no interiors

private:
    // Shows or hides the direct children with the tag (or, with the second tag, either).
    void ShowTagged(bool show, std::string_view tag, std::string_view orTag = {});
};

}  // namespace ravel::game
