#pragma once
// The cross-promotion pieces a screen carries: the marker of the area the channel's box is laid over, and the
// channel's cross-promotion icon and video items, each shown only where the channel file allows it.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/sdk/xr.h"
#include "platform/ui/rect_transform.h"

namespace ZQ {

/// Marks where the cross-promotion box belongs; its own rectangle is the box's.
class AdHutui : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    /// The root whose space gives the box's coordinates; the outermost rectangle above when empty.
    hearth::Handle<hearth::ui::RectTransform> screen;
    hearth::Handle<hearth::Object> hutuiVideo;
    hearth::Handle<hearth::Object> hutuiIcon;
};

/// The channel's cross-promotion icon: hidden when set up, and shown only while the channel file's iconPush allows.
class AdHutuiIcon : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override { fields("pushItem", pushItem); }
    void Awake() override;
    void SetVisible(bool isShow);
    void SetEnable(bool isEnable);

    /// The channel's item; the first one on this object or below when not set.
    hearth::Handle<Xr::PushItem> pushItem;
};

/// The channel's cross-promotion video item, the same under the channel file's videoPush.
class AdHutuiVideo : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override { fields("pushItem", pushItem); }
    void Awake() override;
    void SetVisible(bool isShow);
    void SetEnable(bool isEnable);

    hearth::Handle<Xr::PushItem> pushItem;
};

}  // namespace ZQ
