#pragma once
// One key icon: closed or open. Closing it (a key used up) can leave a small burst where the key was.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <memory>

namespace hearth {
class Template;
}

class KeyDisplayItem : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    void Open();
    /// Shows the closed key and spawns the use effect.
    void Close();
    void SpawnUseEffect();

    bool IsOpened() const { return _isOpened; }
    hearth::ui::Image* OpenKeyImage() const;
    hearth::ui::Image* ClosedKeyImage() const;

    hearth::Handle<hearth::ui::RectTransform> _closedKey;
    hearth::Handle<hearth::ui::RectTransform> _openedKey;
    std::shared_ptr<hearth::Template> _useEffect;
    hearth::Handle<hearth::Object> _spawnUseEffectTransform;
    bool _isOpened = false;
};
