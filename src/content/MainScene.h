#pragma once

namespace ravel {

class Object;

// The game's main scene: the camera rig ("CameraMover" with the main camera),
// the HUD, every screen and service, the covers (blackness, processing) and the
// white flash over everything, and the controller Core with every reference
// wired. Also registers the "City" template that Core::RemakeCity builds.
//
// Everything is built under one root, "Main", which is returned. Core starts
// the game on the first frame (its Start): the data folder and the events file
// must be set before that frame runs.
Object* BuildMainScene();

}  // namespace ravel
