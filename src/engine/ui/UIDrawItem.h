#pragma once
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Rect.h"

namespace ravel {

class Graphic;
class Image;
class MeshRenderer;
class Text;

// One graphic of a canvas, ready to draw: where its rectangle is in the world.
// For a screen-space canvas world units are screen pixels from the bottom-left
// (z 0 at the canvas); for a world-space canvas they are the 3D scene's.
struct UIDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;  // exactly one of image and text is set
    const Text* text = nullptr;
    // Only in a list asked for with its models: a mesh hung in the canvas (a
    // survivor's head on a button), drawn among the graphics in list order;
    // graphic, image and text are then null and matrix is the mesh's
    // local-to-world.
    const MeshRenderer* model = nullptr;
    Mat4 matrix;  // the element's local-to-world
    Rect rect;    // the element's rectangle in its local space
    // The rectangle's corners in world space: bottom-left, top-left, top-right,
    // bottom-right (as seen with no rotation).
    Vec3 corners[4];
    Color color;

    // Whether the point lies in the rectangle as seen straight along the world's
    // z axis, as a screen-space canvas is seen. A rectangle seen edge-on, or
    // squashed to nothing, contains nothing.
    bool ContainsScreenPoint(Vec2 screen) const;
};

}  // namespace ravel
