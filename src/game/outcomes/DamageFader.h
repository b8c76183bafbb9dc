#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The danger vignette: the screen's edges redden and a danger text blinks as
// the street runner's health (its death counter) falls while no survivor runs
// beside the vehicle.
class DamageFader : public Component {
    RAVEL_COMPONENT(DamageFader)
public:
    Ref<Image> damageLeft;  // the screen's edges
    Ref<Image> damageRight;
    Ref<Text> dangerTxt;
    Color edgeTint = Color::White();  // the edges' colour, alpha aside (white over a red picture)
    // A soft edge: each edge's child images, outermost first, take the edge's
    // alpha times these, so the colour fades toward the middle of the screen.
    std::vector<float> falloff;

    static void Reflect(TypeBuilder& t) {
        t.Reference("damageLeft", &DamageFader::damageLeft)
            .Reference("damageRight", &DamageFader::damageRight)
            .Reference("dangerTxt", &DamageFader::dangerTxt);
    }

    // At a street's start: shown, edges clear, no danger text.
    void Open();
    // Edge alpha 1 - max(0, (d - m/2) / (m/2)) for the runner's death counter d
    // of m: clear at full health, opaque from half down; the danger text above
    // alpha 0.6. Closes instead while the level-complete screen is shown.
    void SetFade();
    void Close();
    // Red, blinking between alpha 1 and 0.2 every 0.3 s; nothing while shown.
    void ShowDangerTxt();

    // The edges' alpha for a death counter d of m (m > 0); never below 0.
    static float EdgeAlpha(int d, int m);

private:
    void SetEdges(float alpha);
};

}  // namespace ravel::game
