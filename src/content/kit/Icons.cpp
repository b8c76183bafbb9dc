/*
 * Draws each pictogram as a small tree of UI images. MakeIcon creates one named object and hangs a
 * Piece on it for each stroke; Piece turns fractions of the picture's size into the parent's
 * units, with the origin at the centre and y up. The order of the Piece calls matters, since later
 * pieces have to lie over earlier ones: the coin's ring and the gear's hub come after their discs.
 */
#include "content/kit/Icons.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace ravel::kit {

Image* Piece(Object* parent, float size, Image::Shape shape, const Color& color, float x, float y, float w, float h,
             float degrees, float roundness) {
    auto* image = Object::Create("Piece", parent)->AddComponent<Image>();
    image->shape = shape;
    image->color = color;
    // The strokes let the pointer through, so an icon on a button does not take the press meant
    // for the button.
    image->raycastTarget = false;
    image->rect().size = {w * size, h * size};
    // At the default roundness of 0.5 a bar ends in half circles: w 1.0 and h 0.18 at size 100
    // give a 100 by 18 bar with radius 9.
    image->cornerRadius = std::min(w, h) * size * roundness;
    // Measured on the whole picture, not on the piece: at size 100 the coin's ring, 78 wide, and
    // the grenade's, 26 wide, are both 12 thick.
    image->ringThickness = size * 0.12f;
    image->transform().SetLocalPosition({x * size, y * size, 0});
    image->transform().SetLocalEulerAngles({0, 0, degrees});
    return image;
}

namespace {

constexpr auto kBar = Image::Shape::RoundedRectangle;

const char* NameOf(Icon icon) {
    switch (icon) {
        case Icon::Close:
            return "IconClose";
        case Icon::Check:
            return "IconCheck";
        case Icon::Plus:
            return "IconPlus";
        case Icon::Coin:
            return "IconCoin";
        case Icon::Play:
            return "IconPlay";
        case Icon::Arrow:
            return "IconArrow";
        case Icon::Heart:
            return "IconHeart";
        case Icon::Gear:
            return "IconGear";
        case Icon::Grenade:
            return "IconGrenade";
    }
    // Reached by a value with no case above; MakeIcon then returns an object without pieces, named
    // "Icon".
    return "Icon";
}

}  // namespace

// The coin and the grenade keep their own colours and ignore color; the play and gear icons use it
// but paint their centres a fixed dark.
Object* MakeIcon(Icon icon, Object* parent, float size, const Color& color) {
    Object* o = Object::Create(NameOf(icon), parent);
    const float s = size;
    switch (icon) {
        case Icon::Close:
            Piece(o, s, kBar, color, 0, 0, 1.0f, 0.18f, 45);
            Piece(o, s, kBar, color, 0, 0, 1.0f, 0.18f, -45);
            break;
        case Icon::Check:
            // Positive degrees turn counterclockwise, so the short stroke falls to the right and
            // the long one rises; their lower ends meet near y -0.26.
            Piece(o, s, kBar, color, -0.2f, -0.1f, 0.45f, 0.18f, -45);
            Piece(o, s, kBar, color, 0.12f, 0.04f, 0.8f, 0.18f, 50);
            break;
        case Icon::Plus:
            Piece(o, s, kBar, color, 0, 0, 0.9f, 0.2f);
            Piece(o, s, kBar, color, 0, 0, 0.2f, 0.9f);
            break;
        case Icon::Coin:
            Piece(o, s, Image::Shape::Circle, palette::kGold, 0, 0, 1, 1);
            Piece(o, s, Image::Shape::Ring, Hex(0xC98A12), 0, 0, 0.78f, 0.78f);
            Piece(o, s, kBar, Hex(0xC98A12), 0, 0, 0.14f, 0.46f);
            break;
        case Icon::Play: {
            // A triangle from three bars round its edges and one filling it.
            Piece(o, s, Image::Shape::Circle, color, 0, 0, 1, 1);
            const Color inner = Hex(0x1E2A38);
            Piece(o, s, kBar, inner, 0.05f, 0.13f, 0.42f, 0.12f, -30);
            Piece(o, s, kBar, inner, 0.05f, -0.13f, 0.42f, 0.12f, 30);
            Piece(o, s, kBar, inner, -0.12f, 0, 0.12f, 0.46f);
            Piece(o, s, Image::Shape::Rectangle, inner, -0.02f, 0, 0.2f, 0.3f);
            break;
        }
        case Icon::Arrow:
            Piece(o, s, kBar, color, -0.1f, 0, 0.75f, 0.18f);
            // The two head strokes cross near (0.33, 0), just past the shaft's right end at 0.275.
            Piece(o, s, kBar, color, 0.16f, 0.15f, 0.48f, 0.18f, -45);
            Piece(o, s, kBar, color, 0.16f, -0.15f, 0.48f, 0.18f, 45);
            break;
        case Icon::Heart:
            Piece(o, s, Image::Shape::Circle, color, -0.2f, 0.12f, 0.52f, 0.52f);
            Piece(o, s, Image::Shape::Circle, color, 0.2f, 0.12f, 0.52f, 0.52f);
            // The turned square's side equals the circles' diameter, 0.52, so the lobes run on
            // into its edges; its lowest corner is at about y -0.47.
            Piece(o, s, Image::Shape::Rectangle, color, 0, -0.1f, 0.52f, 0.52f, 45);
            break;
        case Icon::Gear:
            // Each bar passes through the centre and makes two teeth, so four bars 45 degrees
            // apart give eight; they stand 0.11 out of the 0.78 disc.
            for (int i = 0; i < 4; ++i) Piece(o, s, Image::Shape::Rectangle, color, 0, 0, 0.2f, 1.0f, 45.0f * i);
            Piece(o, s, Image::Shape::Circle, color, 0, 0, 0.78f, 0.78f);
            Piece(o, s, Image::Shape::Circle, Hex(0x1E2A38), 0, 0, 0.32f, 0.32f);
            break;
        case Icon::Grenade: {
            // An olive body with its grooves, the fuse cap, the lever and the pin's ring.
            const Color body = Hex(0x4E7A3A), groove = Hex(0x2F4D24), metal = Hex(0xB8BEC6);
            Piece(o, s, Image::Shape::Ring, metal, 0.3f, 0.36f, 0.26f, 0.26f);
            Piece(o, s, kBar, metal, 0.12f, 0.3f, 0.5f, 0.1f, -20);
            Piece(o, s, Image::Shape::Rectangle, metal, -0.02f, 0.3f, 0.24f, 0.16f);
            // Drawn after the cap, whose foot at y 0.22 is hidden behind the body's top at 0.27.
            Piece(o, s, Image::Shape::Circle, body, 0, -0.1f, 0.62f, 0.74f);
            Piece(o, s, kBar, groove, 0, -0.1f, 0.6f, 0.06f);
            Piece(o, s, kBar, groove, 0, 0.08f, 0.5f, 0.06f);
            Piece(o, s, kBar, groove, 0, -0.28f, 0.5f, 0.06f);
            Piece(o, s, kBar, groove, 0, -0.1f, 0.06f, 0.66f);
            Piece(o, s, Image::Shape::Circle, Hex(0x7FA866), -0.14f, 0.06f, 0.14f, 0.18f);
            break;
        }
    }
    return o;
}

}  // namespace ravel::kit
