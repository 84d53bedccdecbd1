/*
 * Checks that asking for a window under an unknown video driver returns null and fills the error
 * string with a single line.
 */
#include "platform/render/window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace hearth;

TEST(Window, NoDisplayIsAOneLineError) {
    // In a fresh process: SDL picks its video driver once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only for a null window and a one-line error, and its stderr must also
    // contain "no display".
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            std::string error;
            auto window = Window::Create({.hidden = true}, &error);
            bool oneLine = !error.empty() && error.find('\n') == std::string::npos;
            std::fprintf(stderr, "[%s]\n", error.c_str());
            std::exit(!window && oneLine ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "no display");
}
