#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "game/core/Util.h"

namespace ravel::game {

// A gun's power and speed grades as a player reads them, in the guns menu and
// on the gun shop's cards: a word (its localization key) in a colour. Green is
// good, orange middling, red poor; the red is each screen's own.
struct GunRating {
    enum class Tone { Low, Medium, High, Unchanged };
    const char* key;
    Tone tone;

    static constexpr const char* kHigh = "2FFF00";
    static constexpr const char* kMedium = "FF9200";

    // Power grades 1 to 3; a grade the catalogue does not use reads "low" and
    // keeps the colour the text had.
    static GunRating Power(int power) {
        switch (power) {
            case 3:
                return {"high", Tone::High};
            case 2:
                return {"medium", Tone::Medium};
            case 1:
                return {"low", Tone::Low};
            default:
                return {"low", Tone::Unchanged};
        }
    }
    // Speed grades from -4 (slowest) to 4 (fastest).
    static GunRating Speed(float rate) {
        if (rate < -3) return {"verySlow", Tone::Low};
        if (rate < 0) return {"slow", Tone::Low};
        if (rate < 2) return {"medium", Tone::Medium};
        if (rate < 3) return {"fast", Tone::Medium};
        if (rate < 4) return {"veryFast", Tone::High};
        return {"hyperFast", Tone::Unchanged};
    }

    // Colours txt (when there is one) by the tone, low in lowColour; returns the key.
    std::string Paint(Text* txt, const char* lowColour) const {
        const char* hex = tone == Tone::High ? kHigh : tone == Tone::Medium ? kMedium : lowColour;
        if (txt && tone != Tone::Unchanged) txt->color = Util::GetColor(hex, 1);
        return key;
    }
};

}  // namespace ravel::game
