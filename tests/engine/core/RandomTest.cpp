/*
 * Checks the bounds of int and float draws and that a seed repeats its sequence. Each test seeds
 * the shared generator itself, so its draws don't depend on test order.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

using ravel::Random;

TEST(Random, IntegerDrawsExcludeTheUpperBound) {
    Random::InitState(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
    }
    EXPECT_TRUE(sawLow);
    // With equal bounds no value lies below the upper one, so the bound itself is returned.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(-360, 360);
        ASSERT_GE(v, -360);
        ASSERT_LT(v, 360);
    }
}

TEST(Random, FloatDrawsStayWithinBothBounds) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(0.5f, 1.0f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    int a[8];
    for (int& v : a) v = Random::Range(0, 1000000);
    Random::InitState(42);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000000), v);
}
