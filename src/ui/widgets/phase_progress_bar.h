#pragma once
// The bar a scoring station fills while it plays, with a mark at the order result's bad border and two smiles: the
// first lights once the progress passes the border, the second once the bar is full.

#include "platform/content/content.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

#include <memory>

class PhaseProgressBar : public hearth::Component {
public:
    /// Where the good smile lights: the bar as good as full.
    static constexpr float GOOD_FILL = 0.98f;

    void Describe(hearth::Fields& fields) override;
    /// Made from its template, it waits switched off until its stage starts.
    void Awake() override;

    /// Shows the bar with its mark at the order result's bad border (the argument is not used).
    void Activate(float badBorderValue);
    /// Eases the fill toward the stage's progress (0 to 1) and lights or dims the smiles.
    void UpdatePgrogressBar(float barValue);
    void Hide();

    float FillAmount() const { return _progressImage ? _progressImage->fillAmount : 0.f; }
    float BadBorderValue() const { return _badBorderValue; }

    hearth::Handle<hearth::ui::Image> _progressImage;
    hearth::Handle<hearth::ui::Slider> _borderSlider;
    std::shared_ptr<hearth::Template> burstEffect;
    hearth::Handle<hearth::ui::RectTransform> _badSmileTransform;
    hearth::Handle<hearth::ui::RectTransform> _goodSmileTransform;
    hearth::Handle<hearth::ui::Image> _badSmileImage;
    hearth::Handle<hearth::ui::Image> _goodSmileImage;
    hearth::Handle<hearth::ui::Image> _badSmileBackground;
    hearth::Handle<hearth::ui::Image> _goodSmileBackground;
    hearth::Color _startColor{1.f};
    hearth::Color _targetColor{1.f};
    bool _isBadSmilePulsed = false;
    bool _isGoodSmilePulsed = false;
    float _badBorderValue = 0.5f;

private:
    hearth::Routine Showing();
    hearth::Routine Hiding();
    hearth::RoutineHandle hiding_;
    /// Lights (reached) or dims a smile.
    void Pulse(hearth::ui::RectTransform* smile, hearth::ui::Image* face, hearth::ui::Image* background,
               bool reached);
};
