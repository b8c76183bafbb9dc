#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using ravel::Ease;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float at[5];  // at u = 0, 0.25, 0.5, 0.75, 1
};

// s = 1.70158, so s + 1 = 2.70158; p = 0.3.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
    // u(2 - u): .25 * 1.75, .5 * 1.5, .75 * 1.25
    {Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    // 2u^2 below the middle; 1 - (2 - 2u)^2 / 2 from it: 1 - 1/2, 1 - .25/2
    {Ease::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
    // u^2 (2.70158u - 1.70158): .0625 * -1.026185, .25 * -.35079, .5625 * .324605
    {Ease::InBack, "InBack", {0, -0.0641365625f, -0.0876975f, 0.1825903125f, 1}},
    // w = u - 1: w^2 (2.70158w + 1.70158) + 1: 1 - .5625 * .324605, 1 + .25 * .35079, 1 + .0625 * 1.026185
    {Ease::OutBack, "OutBack", {0, 0.8174096875f, 1.0876975f, 1.0641365625f, 1}},
    // 2^(-10u) sin((u - .075) 2pi / .3) + 1; the sine's argument is 7pi/6, 2pi + 5pi/6, 4pi + pi/2:
    // 1 - 2^-2.5 / 2, 1 + 2^-5 / 2, 1 + 2^-7.5
    {Ease::OutElastic, "OutElastic", {0, 0.9116116524f, 1.015625f, 1.0055242717f, 1}},
};

TEST(Ease, ValuesAtFixedPoints) {
    const float u[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(ravel::EaseValue(c.ease, u[i]), c.at[i], 1e-5f) << "u = " << u[i];
        // The ends are exact, whatever the formula rounds to.
        EXPECT_EQ(ravel::EaseValue(c.ease, 0), 0.0f);
        EXPECT_EQ(ravel::EaseValue(c.ease, 1), 1.0f);
        // Outside 0..1 the time is clamped.
        EXPECT_EQ(ravel::EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(ravel::EaseValue(c.ease, 1.5f), 1.0f);
    }
}

}  // namespace
