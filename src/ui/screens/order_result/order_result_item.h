#pragma once
// One row of the order result: the icon of a scored stage and the smile for how it went.

#include "core/level/game_phase.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

#include <memory>

class OrderResultItem : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    hearth::ui::Image* OrderPhaseImage() const { return _orderPhaseImage.Get(); }
    hearth::ui::Image* SmilePhaseImage() const { return _smilePhaseImage.Get(); }
    /// None hides the icon: a stage kind the palette does not know still gets its row.
    void InitializePhaseSprite(const std::shared_ptr<hearth::ui::Sprite>& sprite);
    void InitializeWithPhaseSprite(const std::shared_ptr<hearth::ui::Sprite>& sprite) { InitializePhaseSprite(sprite); }
    void UpdateSmileSprite(const std::shared_ptr<hearth::ui::Sprite>& sprite);

    hearth::Handle<hearth::ui::Image> _orderPhaseImage;
    hearth::Handle<hearth::ui::Image> _smilePhaseImage;
};

/// The icon of a stage kind.
struct OrderPhaseDisplay {
    OrderPhaseType _phaseType = OrderPhaseType::Rolling;
    std::shared_ptr<hearth::ui::Sprite> _phaseSprite;
    OrderPhaseType PhaseType() const { return _phaseType; }
    const std::shared_ptr<hearth::ui::Sprite>& PhaseSprite() const { return _phaseSprite; }
    void Describe(hearth::Fields& f) {
        f("_phaseType", _phaseType);
        f("_phaseSprite", _phaseSprite);
    }
};
