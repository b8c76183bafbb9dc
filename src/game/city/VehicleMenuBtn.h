#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// One of the vehicle menu's two small displays (the vehicle now driven, the
// next one): the model of a vehicle placed as vehicleRef is, or the sign that
// more is coming past the last.
class VehicleMenuBtn : public Component {
    RAVEL_COMPONENT(VehicleMenuBtn)
public:
    Ref<Object> vehicleRef;  // the placement the model copies (parent, position, rotation, scale)
    Ref<Object> vehicle;     // the model shown; empty while none is
    Ref<Object> comingSoon;  // the sign shown past the last vehicle
    Ref<Text> nameTxt;       // the vehicle's name ("vehicleName" + its number), or the sign's words
    int shownID = -1;        // the vehicle shown (-1: none, the sign or no model)

    static void Reflect(TypeBuilder& t);

    // Shows vehicle id; any id past the last shows the sign instead.
    void SetVehicle(int id);
};

}  // namespace ravel::game
