#pragma once
// Two small records of a present's kind and model. A stage may hold one (the noodles stage keeps its mechanic's);
// nothing reads their values yet.

#include "platform/content/content.h"
#include "platform/scene/fields.h"

#include <memory>
#include <string>

class Present : public hearth::Asset {
public:
    enum class PresentTypes { None = 0, Mechanic = 1, Knife = 2 };
    void Describe(hearth::Fields& fields) override;
    PresentTypes PresentType() const { return presentTypes; }

    PresentTypes presentTypes = PresentTypes::None;
    std::shared_ptr<hearth::Template> model;
};

class PresentKnife : public hearth::Asset {
public:
    void Describe(hearth::Fields& fields) override;
    std::shared_ptr<hearth::Template> knife;
    std::string knifeName;
};

HEARTH_ENUM_NAMES(Present::PresentTypes, None, Mechanic, Knife);
