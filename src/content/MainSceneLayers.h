#pragma once

namespace ravel {
class Object;
}

namespace ravel::game {
class Core;
}

namespace ravel::content {

// The layers of the main scene that each subsystem's content builds into. A
// subsystem puts its screens and services in the right layer and wires its own
// references on the game controller.
struct MainSceneLayers {
    Object& main;      // the scene's root
    Object& services;  // services and machinery with no picture of their own
    Object& hud;       // the street's HUD canvas, under every screen
    Object& screens;   // every screen, in the order built (later ones on top)
    Object& overlay;   // adverts and purchases, over every screen
    Object& flash;     // the white flash's canvas, over everything
    game::Core& core;
};

}  // namespace ravel::content
