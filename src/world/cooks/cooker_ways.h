#pragma once
// The kitchen behind the order table: one background cook on each of its ways, started somewhere along it. The
// cook templates are dealt out along the ways back and forth (0, 1, 2, 1, 0, 1, ...), so neighbours differ.

#include "world/cooks/person_cook.h"

#include "core/paths/distance_path.h"

#include "platform/content/content.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/handle.h"

#include <cstddef>
#include <memory>
#include <vector>

class CookerWays : public hearth::Component {
public:
    struct CookerWay {
        hearth::Handle<DistancePath> pathCreator;
        bool cookOnStart = false;
        bool cookOnExit = false;
        void Describe(hearth::Fields& f) {
            f("pathCreator", pathCreator);
            f("cookOnStart", cookOnStart);
            f("cookOnExit", cookOnExit);
        }
    };

    void Describe(hearth::Fields& fields) override;
    void Start() override;

    /// The template of way `way` among `count` templates: back and forth over them; 0 for a single one.
    static std::size_t TemplateIndex(int way, int count);

    std::vector<CookerWay> _cookerWays;
    std::vector<std::shared_ptr<hearth::Template>> _cookers;  ///< Each carries a PersonCook.
    std::vector<hearth::Handle<PersonCook>> _activeCookers;
};
