#pragma once

namespace ravel {
class Object;
}

namespace ravel::kit {

// Front views of the survivor animals' heads, drawn from the UI's own shapes in
// the coats of their figures, for portraits where a person shows their head:
// the dog with floppy ears and a muzzle, the kitten with pointed ears, green
// eyes and whiskers. size is the picture's width and height in the parent's
// units; the object returned is centred on the face and named after the animal.
Object* DogFace(Object* parent, float size);
Object* CatFace(Object* parent, float size);

}  // namespace ravel::kit
