#pragma once
// Which hand a hand model is, set in content.

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

class Hand : public hearth::Component {
public:
    enum class HandSide { Left, Right };

    void Describe(hearth::Fields& fields) override;

    HandSide GetHandSide() const { return m_side; }

private:
    HandSide m_side = HandSide::Left;
};

HEARTH_ENUM_NAMES(Hand::HandSide, Left, Right);
