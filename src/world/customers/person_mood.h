#pragma once
// A mood as data: the clip that plays it and its faces. Kept for content that names moods this way.

#include "platform/content/content.h"
#include "platform/scene/fields.h"

#include <memory>
#include <string>
#include <vector>

class PersonMood : public hearth::Asset {
public:
    void Describe(hearth::Fields& f) override {
        f("animationClipName", animationClipName);
        f("faces", faces);
    }

    std::string animationClipName;
    std::vector<std::shared_ptr<hearth::Template>> faces;
};
