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

/// What the icon and the video item share: their push item, hidden when set up, and switching on and off.
class AdHutuiItem : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override { fields("pushItem", pushItem); }
    void Awake() override;
    virtual void SetVisible(bool isShow) = 0;
    void SetEnable(bool isEnable);

    /// The channel's item; the first one on this object or below when not set.
    hearth::Handle<Xr::PushItem> pushItem;

protected:
    /// Shows or hides the push item (when there is one), shown only where the channel file allows.
    void ShowPushItem(bool isShow, bool allowed);
};

/// The channel's cross-promotion icon, shown only while the channel file's iconPush allows.
class AdHutuiIcon : public AdHutuiItem {
public:
    void SetVisible(bool isShow) override;
};

/// The channel's cross-promotion video item, the same under the channel file's videoPush.
class AdHutuiVideo : public AdHutuiItem {
public:
    void SetVisible(bool isShow) override;
};

}  // namespace ZQ
