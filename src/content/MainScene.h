#pragma once

namespace ravel {

class Object;

// The game's main scene: the controller Core, the camera rig ("CameraMover"
// with the main camera), the music, and the layers (services, HUD, screens,
// overlay, flash) into which each subsystem's content builds its screens and
// services, wiring them on Core. Also registers every template the game builds
// by name.
//
// Everything is built under one root, "Main", which is returned. Core starts
// the game on the first frame (its Start): the data folder and the events file
// must be set before that frame runs.
Object* BuildMainScene();

}  // namespace ravel
