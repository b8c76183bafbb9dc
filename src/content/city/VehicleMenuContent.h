#pragma once

// The vehicle menu's template, "VehicleMenu" (VehicleMenuContent.cpp).
namespace ravel::content::city {

void RegisterVehicleMenu();

}  // namespace ravel::content::city
