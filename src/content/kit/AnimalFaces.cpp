#include "content/kit/AnimalFaces.h"

#include "content/kit/Icons.h"
#include "content/kit/Palette.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace ravel::kit {

namespace {

using Shape = Image::Shape;

// One shape of the face, its corners a little squarer than an icon's.
Image* FacePiece(Object* face, float size, Shape shape, const Color& color, float x, float y, float w, float h,
                 float degrees = 0) {
    return kit::Piece(face, size, shape, color, x, y, w, h, degrees, 0.35f);
}

// Two eyes: white (or the iris colour) with a dark pupil, a spark of light in each.
void Eyes(Object* face, float s, float x, float y, float d, const Color& iris, float pupilW, float pupilH) {
    for (float side : {-1.0f, 1.0f}) {
        FacePiece(face, s, Shape::Circle, iris, side * x, y, d, d);
        FacePiece(face, s, Shape::Circle, Hex(0x1E1E26), side * x, y - d * 0.05f, pupilW, pupilH);
        FacePiece(face, s, Shape::Circle, Hex(0xFFFFFF), side * x + d * 0.18f, y + d * 0.2f, d * 0.25f, d * 0.25f);
    }
}

}  // namespace

Object* DogFace(Object* parent, float size) {
    Object* face = Object::Create("DogFace", parent);
    const float s = size;
    const Color coat = Hex(0xC98B4F), ears = Hex(0x7A4A26), muzzle = Hex(0xF4E3C8), dark = Hex(0x1E1E26);
    FacePiece(face, s, Shape::Circle, coat, 0, 0.02f, 0.7f, 0.68f);            // the head
    FacePiece(face, s, Shape::RoundedRectangle, coat, 0, 0.3f, 0.36f, 0.16f);  // the flat crown
    FacePiece(face, s, Shape::Circle, muzzle, 0, 0.22f, 0.16f, 0.3f);          // the blaze
    FacePiece(face, s, Shape::Circle, muzzle, 0, -0.16f, 0.46f, 0.34f);        // the muzzle
    Eyes(face, s, 0.15f, 0.1f, 0.14f, Hex(0xFFFFFF), 0.085f, 0.1f);
    for (float side : {-1.0f, 1.0f})  // the floppy ears, over the sides of the head
        FacePiece(face, s, Shape::Circle, ears, side * 0.36f, 0.02f, 0.22f, 0.52f, side * 16);
    FacePiece(face, s, Shape::RoundedRectangle, dark, 0, -0.07f, 0.17f, 0.11f);  // the nose
    FacePiece(face, s, Shape::Rectangle, dark, 0, -0.15f, 0.02f, 0.08f);
    FacePiece(face, s, Shape::RoundedRectangle, dark, 0, -0.2f, 0.18f, 0.025f);         // the mouth
    FacePiece(face, s, Shape::Circle, Hex(0xF27B8B), 0.03f, -0.27f, 0.1f, 0.12f);       // the tongue
    FacePiece(face, s, Shape::RoundedRectangle, Hex(0xE84A5F), 0, -0.4f, 0.5f, 0.08f);  // the collar
    FacePiece(face, s, Shape::Circle, Hex(0xFFC93C), 0, -0.46f, 0.09f, 0.09f);          // its tag
    return face;
}

Object* CatFace(Object* parent, float size) {
    Object* face = Object::Create("CatFace", parent);
    const float s = size;
    const Color coat = Hex(0xF08A3C), stripe = Hex(0xC8641E), pale = Hex(0xFFF1DC), pink = Hex(0xF27BB8);
    for (float side : {-1.0f, 1.0f}) {  // pointed ears: turned squares, their lower half behind the head
        FacePiece(face, s, Shape::Rectangle, coat, side * 0.24f, 0.26f, 0.26f, 0.26f, side * 30 + 45);
        FacePiece(face, s, Shape::Rectangle, pink, side * 0.235f, 0.25f, 0.14f, 0.14f, side * 30 + 45);
    }
    FacePiece(face, s, Shape::Circle, coat, 0, -0.02f, 0.74f, 0.62f);  // the head
    for (int i = -1; i <= 1; ++i)                                      // the tabby's stripes
        FacePiece(face, s, Shape::RoundedRectangle, stripe, 0.08f * static_cast<float>(i), 0.2f, 0.04f, 0.14f,
                  -12.0f * static_cast<float>(i));
    for (float side : {-1.0f, 1.0f})
        FacePiece(face, s, Shape::RoundedRectangle, stripe, side * 0.33f, -0.02f, 0.1f, 0.035f, side * 10);
    FacePiece(face, s, Shape::Circle, pale, -0.07f, -0.16f, 0.2f, 0.16f);  // the cheeks
    FacePiece(face, s, Shape::Circle, pale, 0.07f, -0.16f, 0.2f, 0.16f);
    Eyes(face, s, 0.15f, 0.05f, 0.16f, Hex(0x9BE36B), 0.04f, 0.13f);
    FacePiece(face, s, Shape::RoundedRectangle, pink, 0, -0.09f, 0.08f, 0.05f, 0);  // the nose
    FacePiece(face, s, Shape::Rectangle, Hex(0x8B2E3A), 0, -0.14f, 0.015f, 0.05f);
    for (float side : {-1.0f, 1.0f})  // the whiskers
        for (float tilt : {-8.0f, 8.0f})
            FacePiece(face, s, Shape::Rectangle, Hex(0xFFFFFF), side * 0.3f, -0.13f - tilt * 0.004f, 0.24f, 0.012f,
                      side * tilt);
    return face;
}

}  // namespace ravel::kit
