#pragma once

namespace ravel {

// The shape of a tween over its normalised time u (0 at its start, 1 at its end).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, OutElastic };

// The eased fraction of the way from start to target at u, clamped into 0..1. Every
// ease gives exactly 0 at 0 and exactly 1 at 1; the back and elastic ones overshoot
// in between.
float EaseValue(Ease ease, float u);

}  // namespace ravel
