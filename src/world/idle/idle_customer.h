#pragma once
// A guest in the idle room: the customer model walking its seat's path, facing the way it walks, and sitting down
// at its end. It rides on every customer template; in a level it does nothing.

#include "core/paths/distance_path.h"

#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

namespace Idle {

class Customer : public hearth::Component {
public:
    static constexpr const char* IS_WALK = "isWalk";
    static constexpr const char* SIT_DOWN = "sitDown";

    void Describe(hearth::Fields& fields) override;

    /// Places the guest that far along the path (clamped at its end), facing its way; at the end it sits.
    void MoveOnPath(const DistancePath& path, int direction, float distance);
    void OnSit();
    /// Shows the whole walking model (the animator's object) on the guest's own floor, with the level's standing
    /// model switched off: that one is sunk behind the order counter.
    void ShowInRoom();

    hearth::Handle<hearth::Animator> animator;
    hearth::Handle<hearth::Object> standingModel;
    int direction = 0;  ///< Nothing reads it.

private:
    bool seated_ = false;
};

}  // namespace Idle
