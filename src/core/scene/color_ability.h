#pragma once
// A colour that travels with an object: roll cutting gives each cut piece the roll's end colour, and the chopping
// knife reads it to colour its particles.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

class ColorAbility : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override { fields("_color", _color); }

    void Launch(hearth::Color color) { _color = color; }
    hearth::Color Color() const { return _color; }

private:
    hearth::Color _color{1.f};  ///< White until launched, so that an unlaunched piece still shows its particles.
};
