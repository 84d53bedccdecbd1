#pragma once
// The roll serving stage: the cut pieces rain onto the level's dish, sauce drops onto it, and the dish is handed to
// the customer through GameStash::FinishDish before the level moves on.

#include "stations/cooking/dish_finish.h"
#include "stations/rolling/serving/sauce_server.h"

#include "platform/content/content.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

class RollsSurvingPhase : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override;

    /// Serves the pieces the cutting left in GameStash::RollsOnPlate.
    void Launch();
    /// The dish's own body: shown, or left out while a chosen plate stands in.
    void SetFinishDishMesh(bool on);
    /// Where the sauce goes: the dish's own sauce spots.
    std::vector<hearth::Handle<hearth::Object>> SouceSurvingTranforms() const;

    FinishDish* GetFinishDish() const { return _finishDish.Get(); }
    void SetFinishDish(FinishDish* dish) { _finishDish = dish; }
    bool IsServing() const { return serving_; }

    std::shared_ptr<hearth::Template> finishDishTemplate;  ///< A FinishDish.
    hearth::Handle<SouceSurving> _souceSurving;
    /// The dish's size on the customer's counter, against its size in the serving view: the board is laid out for
    /// the close serving view, and at full size it would hide the customer who takes it.
    float presentedScale = 1.f;
    hearth::Vec3 presentedShift{0.f};  ///< Where it then stands from its serving spot, so it is seen below the face.
    float presentSeconds = 1.f;        ///< Its shrink, while the camera pulls back to the customer.

private:
    hearth::Routine Serving(std::vector<hearth::Handle<hearth::Object>> pieces);

    hearth::Handle<FinishDish> _finishDish;
    bool serving_ = false;
};
