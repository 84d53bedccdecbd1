/*
 * Registers the component and binds its side to a content field.
 */
#include "core/scene/hand.h"

HEARTH_COMPONENT(Hand);

void Hand::Describe(hearth::Fields& fields) { fields("m_side", m_side); }
