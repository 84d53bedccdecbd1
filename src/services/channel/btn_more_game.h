#pragma once
// A button that opens the channel's more-games page. Where the channel has no such page the button removes itself.

#include "platform/scene/component.h"

namespace ZQ {

class BtnMoreGame : public hearth::Component {
public:
    void Awake() override;
    void OnClick();
};

}  // namespace ZQ
