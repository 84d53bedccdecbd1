#pragma once
// A UI rectangle that hosts the channel's native ad. Its image only marks the place while the screen is made, so it
// is switched off; the ad closes when the component is switched off.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ZQ {

class AdLoadMsg : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    /// Opens the native ad in the rectangle; `objFrom` names who asked, for the log.
    void ShowAd(const hearth::Component* objFrom);
    /// Closes it, if open.
    void CloseAd();

    hearth::Handle<hearth::ui::RectTransform> adRect;
    bool isOpened = false;
    hearth::Handle<hearth::ui::Image> img;
};

}  // namespace ZQ
