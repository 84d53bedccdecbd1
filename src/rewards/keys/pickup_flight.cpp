/*
 * Plays the flight of a picked-up picture as separate tweens that run side by side on one UI
 * object: a pop, a late fade and a rise. The rise lasts longest, so its completion removes the
 * picture and reports the landing.
 */
#include "rewards/keys/pickup_flight.h"

#include "core/camera/eye.h"
#include "core/screens/ui_screens.h"

#include "platform/content/content.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace pickup {

void Fly(const std::shared_ptr<hearth::Template>& picture, hearth::Vec3 world, std::function<void()> landed) {
    hearth::ui::Canvas* canvas = UIScreens::Instance().canvas.Get();
    hearth::Handle<hearth::Object> made = picture && canvas ? picture->Instantiate(canvas->OwnerHandle()) : nullptr;
    // Callers rely on the callback for their own updates, so it also runs when the picture could
    // not be instantiated.
    if (!made) {
        if (landed) landed();
        return;
    }
    hearth::Object& flying = *made;
    hearth::Vec2 local{0.f, 0.f};
    hearth::ui::RectTransform* rect = hearth::ui::RectOf(flying);
    hearth::Handle<hearth::ui::RectTransform> parent = rect ? rect->ParentRect() : nullptr;
    // Without a parent rect or a screen point, the picture starts at the parent's local origin.
    if (parent)
        if (std::optional<hearth::Vec2> point = Eye::Instance().PointIn(*parent, world)) local = *point;
    flying.SetLocalPosition({local.x, local.y, 0.f});
    // The fade ends at 1.4 seconds, just before the rise ends at 1.5.
    if (hearth::ui::CanvasGroup* group = flying.Get<hearth::ui::CanvasGroup>())
        hearth::ui::FadeAlpha(*group, 0.f, 0.4f).Delay(1.f);
    flying.SetLocalScale(0.f);
    hearth::Sequence pop;
    pop.Append(flying.Scale(1.1f, 0.2f)).Append(flying.Scale(1.f, 0.1f));
    // A start at local y -300 ends at -100.
    flying.MoveLocalY(local.y + kRise, 1.5f).OnComplete([made, landed = std::move(landed)] {
        if (made) hearth::World::Current().Destroy(made);
        if (landed) landed();
    });
}

}  // namespace pickup
