#pragma once
// The emotion set every customer shares. A customer whose template holds none takes a copy of the packaged
// "NewEmotions" under its head anchor. The set scales its parent back to a world scale of 1, so it wants an empty
// anchor of its own.

#include "world/customers/emotion.h"

#include "platform/scene/component.h"

#include <vector>

class NewEmotions : public hearth::Component {
public:
    /// The packaged set's template.
    static constexpr const char* RESOURCE = "world/customers/NewEmotions";

    void Describe(hearth::Fields& f) override { f("emotions", emotions); }
    /// Starts with every face of the set hidden.
    void Awake() override;

    std::vector<PersonEmotion> emotions;
};
