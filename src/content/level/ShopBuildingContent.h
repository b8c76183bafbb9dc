#pragma once

namespace ravel {
class Object;
}

// The buildings of the stops at a road's end, which the street runner makes
// beside the stopping vehicle: "GunShop" (the gun shop and the storage, with a
// sign for each) and "SafeHouse".
namespace ravel::content::level {

void RegisterShopBuildingTemplates();

}  // namespace ravel::content::level
