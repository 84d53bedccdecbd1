#pragma once
// A named group of scene objects, for a review tool that shows them together.

#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <string>
#include <vector>

namespace hearth {
class Object;
}

struct Example {
    std::vector<hearth::Handle<hearth::Object>> objects;
    std::string name;

    void Describe(hearth::Fields& fields) {
        fields("objects", objects);
        fields("name", name);
    }
};
