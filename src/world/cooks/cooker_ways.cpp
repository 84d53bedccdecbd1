/*
 * Puts one cook on each usable way when the component starts. Start picks the way's template
 * through TemplateIndex, instantiates it, stands the cook at a random distance along the path and
 * hands the path to PersonCook::Launch, after which the cook walks by itself.
 */
#include "world/cooks/cooker_ways.h"

#include "platform/base/log.h"
#include "platform/math/math.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

#include <cmath>

HEARTH_COMPONENT(CookerWays);

void CookerWays::Describe(hearth::Fields& fields) {
    fields("_cookerWays", _cookerWays);
    fields("_cookers", _cookers);
}

std::size_t CookerWays::TemplateIndex(int way, int count) {
    if (count <= 1) return 0;  // back and forth over one template has no length to go over
    // With 3 templates the span is 2: way 2 gives 2, way 3 turns back to 1, way 4 gives 0.
    return static_cast<std::size_t>(
        std::floor(hearth::PingPong(static_cast<float>(way), static_cast<float>(count - 1))));
}

void CookerWays::Start() {
    if (_cookers.empty()) {
        if (!_cookerWays.empty()) hearth::log::Error("CookerWays: no cook template for {} ways", _cookerWays.size());
        return;
    }
    for (std::size_t i = 0; i < _cookerWays.size(); ++i) {
        const CookerWay& way = _cookerWays[i];
        const std::shared_ptr<hearth::Template>& made =
            _cookers[TemplateIndex(static_cast<int>(i), static_cast<int>(_cookers.size()))];
        if (!way.pathCreator || !made) continue;
        const float length = way.pathCreator->Length();
        const float start = hearth::Rng().Value() * length;  // from 0 up to, not at, the end
        hearth::Handle<hearth::Object> cook = made->Instantiate(OwnerHandle());
        PersonCook* person = cook ? cook->Get<PersonCook>() : nullptr;
        if (!person) {
            if (cook) hearth::World::Current().Destroy(cook);
            hearth::log::Error("CookerWays: a cook template without a PersonCook");
            continue;
        }
        // Placed before Launch, because the cook's first step comes only after a wait of several
        // seconds.
        cook->SetPosition(way.pathCreator->PointAtDistance(start));
        cook->SetRotation(hearth::LookRotation(way.pathCreator->DirectionAtDistance(start)));
        _activeCookers.push_back(hearth::Handle<PersonCook>(person));
        // The exit flag goes before the start flag, the reverse of their order in CookerWay; both
        // are bool, so a swap would still compile.
        person->Launch(way.pathCreator, start, way.cookOnExit, way.cookOnStart);
    }
}
