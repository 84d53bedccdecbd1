/*
 * Shows a key's state by swapping two pictures, and records it in a flag that the widget's row
 * reads to find the next icon to open.
 */
#include "rewards/keys/key_display_item.h"

#include "platform/content/content.h"
#include "platform/scene/object.h"

HEARTH_COMPONENT(KeyDisplayItem);

void KeyDisplayItem::Describe(hearth::Fields& f) {
    f("_closedKey", _closedKey);
    f("_openedKey", _openedKey);
    f("_useEffect", _useEffect);
    f("_spawnUseEffectTransform", _spawnUseEffectTransform);
}

// The flag is set even when a picture is missing; otherwise NextToOpenKey would keep returning
// this same icon.
void KeyDisplayItem::Open() {
    if (_closedKey) _closedKey->Owner().SetActive(false);
    if (_openedKey) _openedKey->Owner().SetActive(true);
    _isOpened = true;
}

void KeyDisplayItem::Close() {
    if (_openedKey) _openedKey->Owner().SetActive(false);
    if (_closedKey) _closedKey->Owner().SetActive(true);
    _isOpened = false;
    SpawnUseEffect();
}

// The burst is made under the spawn object, then given its position and rotation. Without a
// template or spawn object nothing is made.
void KeyDisplayItem::SpawnUseEffect() {
    if (!_useEffect || !_spawnUseEffectTransform) return;
    hearth::Handle<hearth::Object> made = _useEffect->Instantiate(_spawnUseEffectTransform);
    if (!made) return;
    made->SetPosition(_spawnUseEffectTransform->Position());
    made->SetRotation(_spawnUseEffectTransform->Rotation());
}

hearth::ui::Image* KeyDisplayItem::OpenKeyImage() const {
    return _openedKey ? _openedKey->Owner().Get<hearth::ui::Image>() : nullptr;
}

// SpawnKeys tints this image and skips the tint on null.
hearth::ui::Image* KeyDisplayItem::ClosedKeyImage() const {
    return _closedKey ? _closedKey->Owner().Get<hearth::ui::Image>() : nullptr;
}
