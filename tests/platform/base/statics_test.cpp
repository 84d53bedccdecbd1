/*
 * Checks that registered resets run in the order written: 7 becomes 0, then 100.
 */
#include "platform/base/statics.h"

#include <gtest/gtest.h>

namespace {
int counter = 0;
HEARTH_STATIC_RESET([] { counter = 0; });
HEARTH_STATIC_RESET([] { counter += 100; });
}  // namespace

TEST(Statics, ResetAllRunsEveryResetInOrder) {
    counter = 7;
    hearth::statics::ResetAll();
    EXPECT_EQ(counter, 100);
}
