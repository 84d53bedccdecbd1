/*
 * Ties a click to the channel's more-games page through whichever button component the object
 * carries, looking for the engine's own first. The object is destroyed when the channel shows no
 * such button.
 */
#include "services/channel/btn_more_game.h"

#include "core/screens/custom_button.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/xr.h"
#include "platform/ui/button.h"

namespace ZQ {

HEARTH_COMPONENT_NAMED(BtnMoreGame, "ZQ.BtnMoreGame");

void BtnMoreGame::Awake() {
    if (hearth::ui::Button* button = Get<hearth::ui::Button>()) {
        button->onClick.Subscribe(this, &BtnMoreGame::OnClick);
    } else if (CustomButton* custom = Get<CustomButton>()) {
        // The closure lives in the other component, so it holds a handle and tests it; once this
        // component is gone, only the earlier action runs.
        hearth::Handle<BtnMoreGame> self(this);
        custom->OnClickAction = [earlier = std::move(custom->OnClickAction), self] {
            if (earlier) earlier();
            if (self) self->OnClick();
        };
    }
    if (!Xr::PayManager::IsMoreGameBtn()) hearth::World::Current().Destroy(OwnerHandle());
}

void BtnMoreGame::OnClick() { Xr::PayManager::OpenMoreGame(); }

}  // namespace ZQ
