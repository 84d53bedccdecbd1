#include "platform/app/engine.h"

#include <gtest/gtest.h>

using namespace hearth;

// Every file under content/ loads without an error: unknown fields, wrong types and dead references would be named.
TEST(GameContent, EveryFileLoads) {
    World world;
    Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    std::vector<std::string> errors = content.CheckAll();
    for (const std::string& error : errors) ADD_FAILURE() << error;
}
