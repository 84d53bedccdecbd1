#pragma once
// The small row of key icons on the start screen and the stage HUDs: one icon per key the loot boxes take, the
// held ones open. The key collector makes it on its host and opens the next icon when a key is picked up.

#include "rewards/keys/key_display_item.h"

#include "core/screens/screen_element.h"

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

namespace hearth {
class Template;
}

class WidgetKeyProgress : public hearth::Component, public IScreenElement {
public:
    void Describe(hearth::Fields& fields) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    bool IsShowing() const override { return Owner().ActiveSelf(); }

    /// Shrinks away, then is gone.
    void Deactivate();
    void SpawnKeys(hearth::Color closedColor, int count, int openedCount);
    void ClearKeys();
    void OpenNextKey();

    KeyDisplayItem* NextToOpenKey() const;
    bool IsAllKeysOpenned() const { return isAllKeysOpenned_; }
    const std::vector<hearth::Handle<KeyDisplayItem>>& SpawnedKeys() const { return _spawnedKeyItem; }

    std::shared_ptr<hearth::Template> _keyItemTemplate;
    hearth::Handle<hearth::ui::RectTransform> _keySpawnPoint;

private:
    std::vector<hearth::Handle<KeyDisplayItem>> _spawnedKeyItem;
    bool isAllKeysOpenned_ = false;
};
