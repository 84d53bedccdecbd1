/*
 * Builds and updates a row of key icons. SpawnKeys replaces the whole row, and OpenNextKey then
 * opens one icon per call in the order they were made. Show grows the widget from nothing, while
 * Deactivate shrinks it and destroys it at the end. Icons are held by handle, so each is tested
 * before use.
 */
#include "rewards/keys/widget_key_progress.h"

#include "core/screens/display_key.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

HEARTH_COMPONENT(WidgetKeyProgress);

void IDisplayKey::DeactivateDisplayKey() {
    // The leading :: is needed because the interface has a member function of the same name, which
    // hides the class here.
    if (::WidgetKeyProgress* widget = WidgetKeyProgress().Get()) widget->Deactivate();
}

void WidgetKeyProgress::Describe(hearth::Fields& f) {
    f("_keyItemTemplate", _keyItemTemplate);
    f("_keySpawnPoint", _keySpawnPoint);
}

void WidgetKeyProgress::Show(bool) {
    Owner().SetLocalScale(0.f);
    Owner().SetActive(true);
    Owner().Scale(1.f, 0.3f).Ease(hearth::Easing::OutBack);
}

void WidgetKeyProgress::Hide(bool) { Owner().SetActive(false); }

void WidgetKeyProgress::Deactivate() {
    hearth::Handle<hearth::Object> self = OwnerHandle();
    // Ends running tweens first, so that Show's growth to 1 does not work against the shrink to 0.
    hearth::tween::Kill(self);
    Owner().Scale(0.f, 0.3f).OnComplete([self] {
        if (self) hearth::World::Current().Destroy(self);
    });
}

// The first openedCount icons start open: with count 3 and openedCount 1, index 0 is open and 1
// and 2 are closed. An openedCount above count simply opens the whole row.
void WidgetKeyProgress::SpawnKeys(hearth::Color closedColor, int count, int openedCount) {
    ClearKeys();
    if (!_keyItemTemplate || !_keySpawnPoint) {
        hearth::log::Error("WidgetKeyProgress: no key icon template or spawn point");
        return;
    }
    for (int i = 0; i < count; ++i) {
        hearth::Handle<hearth::Object> made = _keyItemTemplate->Instantiate(_keySpawnPoint->OwnerHandle());
        KeyDisplayItem* item = made ? made->Get<KeyDisplayItem>() : nullptr;
        if (!item) {
            if (made) hearth::World::Current().Destroy(made);
            hearth::log::Error("WidgetKeyProgress: the key icon template has no KeyDisplayItem");
            return;
        }
        if (hearth::ui::Image* closed = item->ClosedKeyImage()) closed->color = closedColor;
        if (i < openedCount)
            item->Open();
        else
            item->Close();
        _spawnedKeyItem.push_back(item);
    }
}

// The flag is reset with the icons, since it describes the row being removed.
void WidgetKeyProgress::ClearKeys() {
    for (const hearth::Handle<KeyDisplayItem>& item : _spawnedKeyItem)
        if (item) hearth::World::Current().Destroy(item->OwnerHandle());
    _spawnedKeyItem.clear();
    isAllKeysOpenned_ = false;
}

KeyDisplayItem* WidgetKeyProgress::NextToOpenKey() const {
    for (const hearth::Handle<KeyDisplayItem>& item : _spawnedKeyItem)
        if (item && !item->IsOpened()) return item.Get();
    return nullptr;
}

// The scale returns to 1 before the punch, so a pop starts from full size whatever the icon's
// scale was.
void WidgetKeyProgress::OpenNextKey() {
    if (_spawnedKeyItem.empty()) return;
    if (KeyDisplayItem* next = NextToOpenKey()) {
        next->Open();
        // A freshly opened key pops, so a pick-up is seen on the HUD.
        next->Owner().SetLocalScale(1.f);
        next->Owner().PunchScale({0.45f, 0.45f, 0.f}, 0.4f, 6);
        return;
    }
    // Reached on the call after the last icon opened: in a row of three with two open, the first
    // call opens the third and the next one sets this flag.
    isAllKeysOpenned_ = true;
    hearth::log::Info("All keys are opened!");
}
