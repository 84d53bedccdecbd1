#pragma once
// How well a dish is decorated or grated: a green bar that passes two smiles and a blue one on top of it that reaches
// the special smile. The stations set the two targets; the images ease toward them and the bar's level (0 to 3) rises
// by itself, one step a frame, as they pass each smile. The level is what the stage's order turns into a score.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

class DecorateProgressBar : public hearth::Component {
public:
    /// One third, two thirds (less 0.01) and almost full: where the green fill reaches the first two smiles and the
    /// blue fill the special one.
    static constexpr float kFirstSmile = 1.f / 3.f - 0.01f;
    static constexpr float kSecondSmile = 2.f / 3.f - 0.01f;
    static constexpr float kSpecialSmile = 0.99f;

    void Describe(hearth::Fields& fields) override;
    void Update() override;

    /// At once, or growing in from nothing in 0.2 s. Neither showing nor hiding resets the level or the fills.
    void Show(bool immediately);
    /// At once, or shrinking away in 0.2 s.
    void Hide(bool immediately);
    /// Sets a target (0 to 1); with immediately the image takes it too.
    void SetGreenFill(float amount, bool immediately);
    void SetBlueFill(float amount, bool immediately);
    /// 0 none, 1 the first smile, 2 the second, 3 the special smile.
    int level() const { return level_; }

    hearth::Handle<hearth::ui::Image> greenFillImage;
    hearth::Handle<hearth::ui::Image> blueFillImage;
    hearth::Handle<hearth::ui::RectTransform> defaultSmile;
    hearth::Handle<hearth::ui::RectTransform> happySmile;
    hearth::Handle<hearth::ui::RectTransform> specialSmile;
    hearth::Handle<hearth::ui::Image> defaultSmileDamper;
    hearth::Handle<hearth::ui::Image> happySmileDamper;
    hearth::Handle<hearth::ui::Image> specialSmileDamper;
    hearth::Handle<hearth::Object> finalSmile;
    hearth::Handle<hearth::ui::RectTransform> parentTransform;

    float greenFillAmount = 0.f;
    float blueFillAmount = 0.f;

private:
    /// The smile pops and its grey cover fades away: it has been reached.
    static void Reach(hearth::ui::RectTransform* smile, hearth::ui::Image* damper, float punchSeconds,
                      float fadeSeconds);
    hearth::Object& Scaled();

    int level_ = 0;
};
