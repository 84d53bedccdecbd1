/*
 * Switches a tab between two fixed looks, both applied by Look in one step without a tween. Every
 * value is absolute, so repeating a call changes nothing more.
 */
#include "ui/buttons/tab_button.h"

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

HEARTH_COMPONENT(TabButton);

void TabButton::Describe(hearth::Fields& f) {
    CustomButton::Describe(f);
    f("selectedSprite", selectedSprite);
    f("deselectedSprite", deselectedSprite);
    f("tabButtonImage", tabButtonImage);
    f("tabNameRT", tabNameRT);
    f("activeTextColor", activeTextColor);
    f("disabledTextColor", disabledTextColor);
}

void TabButton::Select() { Look(selectedSprite, 1.f, -8.f, activeTextColor); }

// Squashes the image to 0.8 of its height and lowers the name from -8 to -15, so that the text
// follows the pressed face.
void TabButton::Deselect() { Look(deselectedSprite, 0.8f, -15.f, disabledTextColor); }

void TabButton::Look(const std::shared_ptr<hearth::ui::Sprite>& sprite, float height, float nameY,
                     hearth::Color color) {
    if (hearth::ui::Image* image = tabButtonImage.Get()) {
        image->sprite = sprite;
        image->Owner().SetLocalScale({1.f, height, 1.f});
    }
    if (hearth::ui::Label* name = tabNameRT.Get()) {
        // Only y is set; the name keeps its own x.
        if (hearth::ui::RectTransform* rect = hearth::ui::RectOf(name->Owner()))
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, nameY});
        name->color = color;
    }
}
