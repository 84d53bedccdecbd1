#pragma once
// A tab of the shop: raised and lit when selected, pressed down and dimmed when not.

#include "core/screens/custom_button.h"

#include "platform/math/types.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

#include <memory>

class TabButton : public CustomButton {
public:
    void Describe(hearth::Fields& fields) override;

    void Select();
    void Deselect();

    std::shared_ptr<hearth::ui::Sprite> selectedSprite;
    std::shared_ptr<hearth::ui::Sprite> deselectedSprite;
    hearth::Handle<hearth::ui::Image> tabButtonImage;
    hearth::Handle<hearth::ui::Label> tabNameRT;
    hearth::Color activeTextColor{1.f};
    hearth::Color disabledTextColor{1.f};

private:
    void Look(const std::shared_ptr<hearth::ui::Sprite>& sprite, float height, float nameY, hearth::Color color);
};
