/*
 * Dims a room's meshes and the scene's UI graphics, then brings one focus object back to its own
 * colours and pulses it. SetupObjects fills pairs of lists, handles beside remembered colours, and
 * Exclude thins them, so it has to follow SetupObjects and precede the focus. FocusOnItem and
 * ResetAllObjects then move the lists through BlendAll, at once or by tween, and the focus through
 * BlendFocus. Blends start from the colour now on the graphic, so the remembered colours are the
 * way back; dimmed_ keeps SetupObjects from replacing them with half-dark ones.
 */
#include "ui/tutorials/room/object_focuser.h"

#include "core/saves/player_data.h"

#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <unordered_map>

HEARTH_COMPONENT(ObjectFocuser);

namespace {
constexpr float kPulseStartDelay = 0.5f;  ///< Real time.
constexpr float kPunchStrength = 0.08f;
constexpr float kPunchSeconds = 0.6f;
constexpr float kPulseRest = 1.5f;  ///< Real time.
const hearth::Color kWhite{1.f};

// The walk starts at the object itself, so a root counts as under itself; it ends at the first
// object without a parent.
bool UnderOrAt(const hearth::Object& object, const hearth::Object& root) {
    for (const hearth::Object* o = &object; o; o = o->Parent().Get())
        if (o == &root) return true;
    return false;
}

// A graphic and its colour are paired by index alone, so both lists lose the same position.
// Handles already dead are left in: the blends deal with them.
template <class T, class C>
void DropUnder(std::vector<hearth::Handle<T>>& list, std::vector<C>& colors, const hearth::Object& root) {
    // Backwards, so that an erase shifts only entries already looked at. The test comes before the
    // decrement: a size of 3 visits 2, 1, 0, and an empty list is never entered.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (!list[i] || !UnderOrAt(list[i]->Owner(), root)) continue;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

/// The colours a set remembers, by graphic, for those still there.
template <class T, class C>
std::unordered_map<const T*, C> Remembered(const std::vector<hearth::Handle<T>>& list, const std::vector<C>& colors) {
    std::unordered_map<const T*, C> by;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const T* graphic = list[i].Get()) by.emplace(graphic, colors[i]);
    return by;
}

/// What a graphic is to go back to: while the room is dimmed, the colour remembered before the dimming; a graphic
/// new to the set, or any while nothing is dimmed, as it is now.
template <class T, class C>
C DefaultOf(const T& graphic, const std::unordered_map<const T*, C>& kept, C now) {
    auto found = kept.find(&graphic);
    return found == kept.end() ? now : found->second;
}

// Rebuilds one set from the whole scene, not just from this component's children as the meshes
// are.
template <class T>
void Take(std::vector<hearth::Handle<T>>& list, std::vector<hearth::Color>& colors, bool keep) {
    // Copied out before the lists are cleared, since they are its source. Without `keep` the map
    // is empty and each graphic is remembered as it looks now.
    const std::unordered_map<const T*, hearth::Color> kept =
        keep ? Remembered(list, colors) : std::unordered_map<const T*, hearth::Color>{};
    list.clear();
    colors.clear();
    for (T* graphic : hearth::World::Current().FindAll<T>()) {
        list.emplace_back(graphic);
        colors.push_back(DefaultOf(*graphic, kept, graphic->color));
    }
}

/// Blends each graphic of a UI set from its colour now toward its remembered colour times `share`.
template <class T>
void Blend(const std::vector<hearth::Handle<T>>& list, const std::vector<hearth::Color>& colors, float share, float t) {
    // The start is the colour now, not the one at the tween's beginning, so a fade runs ahead of
    // its `t`. For a channel of 1 and a share of 0.3, a call at t 0.5 gives 0.65, a next one at
    // 0.75 gives 0.3875, and t 1 lands on 0.3 whatever came before.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T* graphic = list[i].Get()) graphic->color = hearth::Lerp(graphic->color, colors[i] * share, t);
}

/// Blends a renderer's slots from their colours now toward the given ones times `share`.
void BlendMesh(hearth::MeshRenderer& renderer, const ObjectFocuser::SlotColors& colors, float share, float t) {
    // The material list may have changed length since the colours were taken: slots past the
    // remembered ones are written back as they were read.
    ObjectFocuser::SlotColors now = ObjectFocuser::CurrentColors(renderer);
    for (std::size_t s = 0; s < now.size() && s < colors.size(); ++s)
        now[s] = hearth::Lerp(now[s], colors[s] * share, t);
    ObjectFocuser::WriteColors(renderer, now);
}

/// A renderer gone since its colours were taken is dropped: a plain mesh quietly (buying an item replaces its
/// model), a skinned one named once, so that every blend frame does not say it again.
template <class R>
void BlendMeshes(std::vector<hearth::Handle<R>>& list, std::vector<ObjectFocuser::SlotColors>& colors, float share,
                 float t, const char* reportAs) {
    // The index moves on only past a live renderer; after an erase the next entry already stands
    // at `i`.
    for (std::size_t i = 0; i < list.size();) {
        if (R* renderer = list[i].Get()) {
            BlendMesh(*renderer, colors[i], share, t);
            ++i;
            continue;
        }
        // The index is the one in the list as shortened so far: if entries 2 and 3 are both gone,
        // each is reported as 2.
        if (reportAs) hearth::log::Error("{}[{}] = null", reportAs, i);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        colors.erase(colors.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
}  // namespace

void ObjectFocuser::Describe(hearth::Fields& f) {
    f("_hideItemsMultip", _hideItemsMultip);
    f("_hideDuration", _hideDuration);
    f("_showDuration", _showDuration);
    f("_hideCurve", _hideCurve);
}

ObjectFocuser::SlotColors ObjectFocuser::CurrentColors(const hearth::MeshRenderer& renderer) {
    static const hearth::PropertyId kColor = hearth::PropertyIdOf("_Color");
    // Sized by the materials, with empty slots filled in, so that an index here is the material's
    // slot everywhere the colours are used.
    SlotColors colors(renderer.materials.size(), hearth::Color(0.f));
    for (std::size_t s = 0; s < colors.size(); ++s) {
        if (!renderer.materials[s]) continue;
        const hearth::PropertyValue* value = renderer.PropertiesFor(s).Find(kColor);
        colors[s] = value ? value->vector : renderer.materials[s]->color;
    }
    return colors;
}

void ObjectFocuser::WriteColors(hearth::MeshRenderer& renderer, const SlotColors& colors) {
    const std::size_t slots = std::min(colors.size(), renderer.materials.size());
    if (slots == 0) return;
    // One slot: the shared value serves every submesh. More: each slot its own, and the shared one takes the last,
    // which the material list lends to the submeshes past its end.
    if (renderer.materials.size() == 1) {
        if (renderer.materials[0]) renderer.SetColor(colors[0]);
        return;
    }
    for (std::size_t s = 0; s < slots; ++s)
        if (renderer.materials[s]) renderer.SubmeshProperties(s).SetColor("_Color", colors[s]);
    // With three slots coloured A, B and C, each slot gets its own and the shared value becomes C.
    if (renderer.materials.back()) renderer.SetColor(colors[slots - 1]);
}

void ObjectFocuser::SetupObjects() {
    // Taken while a dimming holds or a fade still runs, the colours now are half dark: those would stay as the
    // defaults, and the room with them, so the graphics already known keep what they had before.
    const bool keep = dimmed_;
    using Kept = std::unordered_map<const hearth::MeshRenderer*, SlotColors>;
    // Both kinds of mesh go into one map keyed by the base pointer, so the lookup below needs no
    // knowledge of which list a renderer came from.
    Kept kept;
    if (keep) {
        for (auto& [graphic, colors] : Remembered(_allObjectsMeshs, _allObjectsDefaultColors))
            kept.emplace(graphic, colors);
        for (auto& [graphic, colors] : Remembered(_allSkinedMeshs, _allSkinedDefaultColors))
            kept.emplace(graphic, colors);
    }
    _allObjectsMeshs.clear();
    _allObjectsDefaultColors.clear();
    _allSkinedMeshs.clear();
    _allSkinedDefaultColors.clear();
    for (hearth::MeshRenderer* renderer : Owner().GetAllInChildren<hearth::MeshRenderer>()) {
        SlotColors colors = DefaultOf<hearth::MeshRenderer>(*renderer, kept, CurrentColors(*renderer));
        // A renderer goes into one list only; in both it would be blended twice a frame and darken
        // faster than the rest.
        if (auto* skinned = dynamic_cast<hearth::SkinnedMeshRenderer*>(renderer)) {
            _allSkinedMeshs.emplace_back(skinned);
            _allSkinedDefaultColors.push_back(std::move(colors));
        } else {
            _allObjectsMeshs.emplace_back(renderer);
            _allObjectsDefaultColors.push_back(std::move(colors));
        }
    }
    Take(texts2, _texts2Colors, keep);
    Take(texts, _textsColors, keep);
    Take(images, _imagesColors, keep);
    Take(rImages, _rImagesColors, keep);
}

// Only the lists change, not the colours on screen: a graphic dropped while dark is no longer
// brought back by BlendAll. SetupObjects takes the subtree in again, so this has to be repeated
// after it.
void ObjectFocuser::Exclude(const hearth::Object& subtree) {
    DropUnder(_allObjectsMeshs, _allObjectsDefaultColors, subtree);
    DropUnder(_allSkinedMeshs, _allSkinedDefaultColors, subtree);
    DropUnder(texts2, _texts2Colors, subtree);
    DropUnder(texts, _textsColors, subtree);
    DropUnder(images, _imagesColors, subtree);
    DropUnder(rImages, _rImagesColors, subtree);
}

// The focus is normally in these lists too and darkens with the room, which is why BlendFocus has
// to come after a dimming.
void ObjectFocuser::BlendAll(float share, float t) {
    BlendMeshes(_allObjectsMeshs, _allObjectsDefaultColors, share, t, nullptr);
    BlendMeshes(_allSkinedMeshs, _allSkinedDefaultColors, share, t, "_allSkinedMeshs");
    Blend(texts2, _texts2Colors, share, t);
    Blend(texts, _textsColors, share, t);
    Blend(images, _imagesColors, share, t);
    Blend(rImages, _rImagesColors, share, t);
}

// Dead handles are skipped, not erased, so the focus lists stay paired with their colours. The
// additional image has no remembered colour and goes to white.
void ObjectFocuser::BlendFocus(float t) {
    for (std::size_t i = 0; i < _focusMeshRenderers.size(); ++i)
        if (hearth::MeshRenderer* renderer = _focusMeshRenderers[i].Get())
            BlendMesh(*renderer, _defaultFocusObjectColor[i], 1.f, t);
    Blend(_focusImages, _defaultFocusImageColor, 1.f, t);
    Blend(_focusRawImages, _defaultFocusRawImageColor, 1.f, t);
    Blend(_focusLabels, _defaultFocusLabelColor, 1.f, t);
    if (hearth::ui::Image* extra = _additionalFocusObject.Get()) extra->color = hearth::Lerp(extra->color, kWhite, t);
}

// All three write the same colours, and a finished dimming starts the showing, so one left running
// would work against whatever comes next.
void ObjectFocuser::StopTweens() {
    dimming_.Kill();
    showing_.Kill();
    resetting_.Kill();
}

// The routine goes first, as it is what starts the punches; the punch is then completed rather
// than killed, so the object is not left in mid-scale.
void ObjectFocuser::StopPulse() {
    StopRoutine(pulse_);
    tweener.Complete();
}

// Stopping first keeps it to one pulse at a time, since a focus can ask for it twice: at once and
// after the showing.
void ObjectFocuser::StartPulse() {
    StopPulse();
    pulse_ = StartRoutine(Pulse());
}

hearth::Routine ObjectFocuser::Pulse() {
    co_await hearth::WaitRealtime(kPulseStartDelay);
    // The flags are read afresh on every round: the saved record is not held across waits.
    auto done = [] {
        const PlayerData::Tutorals& flags = PlayerData::Instance().tutorials.Value();
        return flags.isShowedIdleMoneyFocus && flags.isShowedIdleMoneyFocusExit;
    };
    // After the first delay a round takes 0.6 + 0.6 + 1.5 = 2.7 seconds. The saved flags are
    // checked between rounds, the focus before each punch too, so setting the flags lets the
    // current round finish.
    while (_focusedObject && !done()) {
        for (int punch = 0; punch < 2 && _focusedObject; ++punch) {
            tweener = _focusedObject->PunchScale(hearth::Vec3(kPunchStrength), kPunchSeconds, 0, 1.f).RealTime();
            co_await tweener;
        }
        co_await hearth::WaitRealtime(kPulseRest);
    }
}

void ObjectFocuser::FocusOnItem(hearth::Object* focusObject, hearth::ui::Image* additionalObject, bool immediatly,
                                std::function<void()> OnHideObjects, bool extraPulse) {
    // 1. A clean start: no pulse, no tween of an earlier focus still writing, every colour as it was.
    StopPulse();
    StopTweens();
    // The focus colours below are read from what is drawn: after an earlier dimming to 0.3 they
    // would otherwise be remembered at 0.3.
    BlendAll(1.f, 1.f);

    // 2. The focus and its colours.
    _focusedObject = hearth::Handle<hearth::Object>(focusObject);
    _additionalFocusObject = hearth::Handle<hearth::ui::Image>(additionalObject);
    _focusMeshRenderers.clear();
    _defaultFocusObjectColor.clear();
    _focusImages.clear();
    _defaultFocusImageColor.clear();
    _focusRawImages.clear();
    _defaultFocusRawImageColor.clear();
    _focusLabels.clear();
    _defaultFocusLabelColor.clear();
    if (focusObject) {
        // One mesh anywhere under the focus makes it a mesh focus, and its UI graphics are not
        // collected. With neither a mesh nor a RectTransform, or with no object at all, the lists
        // stay empty and the room just goes dark.
        if (focusObject->GetInChildren<hearth::MeshRenderer>()) {
            for (hearth::MeshRenderer* renderer : focusObject->GetAllInChildren<hearth::MeshRenderer>()) {
                _focusMeshRenderers.emplace_back(renderer);
                _defaultFocusObjectColor.push_back(CurrentColors(*renderer));
            }
        } else if (focusObject->Get<hearth::ui::RectTransform>()) {
            for (hearth::ui::Image* image : focusObject->GetAllInChildren<hearth::ui::Image>()) {
                _focusImages.emplace_back(image);
                _defaultFocusImageColor.push_back(image->color);
            }
            for (hearth::ui::RawImage* image : focusObject->GetAllInChildren<hearth::ui::RawImage>()) {
                _focusRawImages.emplace_back(image);
                _defaultFocusRawImageColor.push_back(image->color);
            }
            for (hearth::ui::Label* label : focusObject->GetAllInChildren<hearth::ui::Label>()) {
                _focusLabels.emplace_back(label);
                _defaultFocusLabelColor.push_back(label->color);
            }
        }
    }

    // 3. Dim, then bring the focus back: at once, or after the dimming, animated.
    dimmed_ = true;
    // Here the callback runs while the focus is still as dark as the room; BlendFocus below lifts
    // it out.
    if (immediatly) {
        BlendAll(_hideItemsMultip, 1.f);
        if (OnHideObjects) OnHideObjects();
    } else {
        // The callbacks run on later frames, when the component may be gone, so they go through a
        // handle and check it.
        hearth::Handle<ObjectFocuser> self(this);
        const float share = _hideItemsMultip;
        dimming_ = hearth::tween::Value(0.f, 1.f, _hideDuration,
                                        [self, share](float s) {
                                            if (self) self->BlendAll(share, s);
                                        })
                       .Target(hearth::TweenTarget(this))
                       .OnComplete([self, OnHideObjects] {
                           if (!self) return;
                           self->showing_ = hearth::tween::Value(0.f, 1.f, self->_showDuration,
                                                                 [self](float v) {
                                                                     if (self) self->BlendFocus(v);
                                                                 })
                                                .Target(hearth::TweenTarget(self.Get()))
                                                .OnComplete([self] {
                                                    if (self) self->StartPulse();
                                                });
                           // Called as the showing starts, not when it ends: with the default
                           // durations, 2 seconds after the call, while the focus is fully back at
                           // 2.5.
                           if (OnHideObjects) OnHideObjects();
                       });
        if (!_hideCurve.Empty()) dimming_.Ease(_hideCurve);
    }
    if (additionalObject) additionalObject->color = kWhite;
    BlendFocus(1.f);
    // An immediate focus pulses only if asked to here; an animated one also starts its pulse after
    // the showing.
    if (extraPulse) StartPulse();
}

// Returns the room to its remembered colours from any stage of a dimming. The focus lists and the
// focused object are not cleared.
void ObjectFocuser::ResetAllObjects(bool immediatly) {
    StopTweens();
    StopPulse();
    if (immediatly) {
        BlendAll(1.f, 1.f);
        dimmed_ = false;
        return;
    }
    hearth::Handle<ObjectFocuser> self(this);
    resetting_ = hearth::tween::Value(0.f, 1.f, _showDuration,
                                      [self](float v) {
                                          if (self) self->BlendAll(1.f, v);
                                      })
                     .Target(hearth::TweenTarget(this))
                     .OnComplete([self] {
                         if (!self) return;
                         self->StopPulse();
                         // Lowered only once the colours are back, so a SetupObjects during the
                         // fade still keeps the old ones. A new focus that cuts the fade short
                         // leaves it raised.
                         self->dimmed_ = false;
                     });
}
