#pragma once
#include "content/kit/Palette.h"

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

// The icon, size canvas units (or scene units) square, centred on its object,
// which is returned and named after the icon.
Object* MakeIcon(Icon icon, Object* parent, float size, const Color& color = palette::kText);

}  // namespace ravel::kit
