#pragma once
#include <string>

namespace ravel {
class World;
}

namespace ravel::app {

// `--dump-scene FILE`: the world's object tree at the end of a run, as JSON,
//   {"frame": N, "objects": [{"path": "Main/Canvas/Hud", "active": true,
//     "local": [x, y, z], "world": [x, y, z], "euler": [x, y, z],
//     "components": ["Canvas", "Hud"]}, ...]}
// Objects depth first from the scene's roots, parents before children, children
// in sibling order. "active" is active in hierarchy; "local" is the position
// relative to the parent, "world" the world position, "euler" the local Euler
// angles in degrees as the transform reads them back (0..360); components are
// named by their class, in the order they were added. The templates' prototypes
// (the inactive holder they are built under) are not part of the scene and are
// left out.
std::string SceneDumpJson(const World& world, int frame);

// Writes SceneDumpJson to path. False, with *error saying why, when the file
// cannot be written.
bool WriteSceneDump(const World& world, int frame, const std::string& path, std::string* error);

}  // namespace ravel::app
