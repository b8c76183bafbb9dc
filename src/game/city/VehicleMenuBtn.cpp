/*
 * Fills one small display with a vehicle's model and name, or with the sign for an id past the
 * last. SetVehicle clears what was shown before it chooses, so it can be called again at each
 * refresh. Negative ids go through Vehicle::Valid.
 */
#include "game/city/VehicleMenuBtn.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/level/Vehicle.h"
#include "game/level/VehicleBase.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

void VehicleMenuBtn::Reflect(TypeBuilder& t) {
    t.Reference("vehicleRef", &VehicleMenuBtn::vehicleRef)
        .Reference("vehicle", &VehicleMenuBtn::vehicle)
        .Reference("comingSoon", &VehicleMenuBtn::comingSoon)
        .Reference("nameTxt", &VehicleMenuBtn::nameTxt);
}

void VehicleMenuBtn::SetVehicle(int id) {
    if (Object* old = vehicle.get()) Destroy(old);
    vehicle = nullptr;
    // Reset before either early return, so the sign and a failed model both leave -1.
    shownID = -1;
    if (comingSoon) comingSoon->SetActive(false);
    if (id > Vehicle::kLastVehicle) {
        if (comingSoon) comingSoon->SetActive(true);
        if (nameTxt) Localizer::str(nameTxt.get(), "vehicleComingSoon", "", false);
        return;
    }
    if (nameTxt) Localizer::str(nameTxt.get(), "vehicleName" + std::to_string(Vehicle::Valid(id)), "", false);
    Object* place = vehicleRef ? vehicleRef.get() : &object();
    // Made under the placement's parent, because the local values copied below are relative to
    // that parent.
    VehicleBase* model =
        Templates::Instantiate<VehicleBase>(Vehicle::TemplateName(Vehicle::Valid(id)), place->parent());
    if (!model) return;
    model->transform().SetLocalPosition(place->transform().localPosition());
    model->transform().SetLocalEulerAngles(place->transform().localEulerAngles());
    model->transform().SetLocalScale(place->transform().localScale());
    model->object().SetActive(true);
    vehicle = &model->object();
    shownID = Vehicle::Valid(id);
}

}  // namespace ravel::game
