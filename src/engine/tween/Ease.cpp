/*
 * Maps a tween's normalised time to its eased fraction by a closed formula for each ease, with no
 * state. Both ends are settled before the switch, so the formulas only see values strictly between
 * 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace ravel {

namespace {
constexpr float kBack = 1.70158f;       // the overshoot of the back eases (about 10 %)
constexpr float kElasticPeriod = 0.3f;  // in normalised time
}  // namespace

float EaseValue(Ease ease, float u) {
    if (!(u > 0)) return 0;  // NaN counts as the start
    if (u >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::InQuad:
            return u * u;
        case Ease::OutQuad:
            return u * (2 - u);
        case Ease::InOutQuad: {
            if (u < 0.5f) return 2 * u * u;
            const float w = -2 * u + 2;
            // Both halves meet at 0.5. At u = 0.75, w is 0.5 and the result 0.875.
            return 1 - w * w / 2;
        }
        case Ease::InBack:
            // Dips below 0 first: u = 0.5 gives about -0.088.
            return u * u * ((kBack + 1) * u - kBack);
        case Ease::OutBack: {
            const float w = u - 1;
            // InBack turned around, 1 - InBack(1 - u), so it overshoots above 1 near the end.
            return w * w * ((kBack + 1) * w + kBack) + 1;
        }
        case Ease::OutElastic: {
            constexpr float p = kElasticPeriod;
            // The quarter-period shift starts the sine at -1, so the curve leaves from 0. It peaks
            // near u = 0.15 at about 1.35. At u = 1 a small remainder would be left, which the
            // early return avoids.
            return std::exp2(-10 * u) * std::sin((u - p / 4) * (2 * std::numbers::pi_v<float>) / p) + 1;
        }
    }
    return u;
}

}  // namespace ravel
