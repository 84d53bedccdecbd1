#pragma once
// Small UI markers: a centring mark with no behaviour, and the pictures of icons (a level's order icon among them).

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/ui/sprite.h"

#include <memory>

class UICentering : public hearth::Component {};

namespace UIElements {

class Icon : public hearth::Asset {
public:
    void Describe(hearth::Fields& f) override { f("iconSprite", iconSprite); }
    std::shared_ptr<hearth::ui::Sprite> iconSprite;
};

/// The icon of a level's order.
class OrderIcon : public Icon {};

}  // namespace UIElements
