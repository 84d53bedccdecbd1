#pragma once
// The chainsaw's chain runs: its texture slides along the blade by game time.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

namespace hearth {
class MeshRenderer;
}

class ChainsawKnife : public hearth::Component {
public:
    static constexpr float kChainSpeed = 4.f;  ///< Texture widths per game second.

    void Describe(hearth::Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    float a = 0.f;
    hearth::Handle<hearth::MeshRenderer> chainsawMR;
};
