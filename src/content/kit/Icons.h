#pragma once
#include "content/kit/Palette.h"
#include "engine/ui/Image.h"

namespace ravel {
class Object;
}

namespace ravel::kit {

// Small pictograms drawn from the UI's own shapes, for buttons and popups.
enum class Icon {
    Close,    // a cross: close a popup
    Check,    // a tick: done, owned
    Plus,     // more, an upgrade
    Coin,     // money
    Play,     // an advert to watch, go
    Arrow,    // pointing right: next
    Heart,    // a survivor, the good moral bar
    Gear,     // settings
    Grenade,  // the grenade button
};

// One stroke or blob of a drawn picture (an icon, a face): a shape of size
// (w, h) at (x, y), turned by degrees, all as fractions of the picture's size;
// its corners rounded by roundness of its shorter side.
Image* Piece(Object* parent, float size, Image::Shape shape, const Color& color, float x, float y, float w, float h,
             float degrees = 0, float roundness = 0.5f);

// The icon, size canvas units (or scene units) square, centred on its object,
// which is returned and named after the icon.
Object* MakeIcon(Icon icon, Object* parent, float size, const Color& color = palette::kText);

}  // namespace ravel::kit
