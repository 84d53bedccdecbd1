/*
 * Runs Clear on each listed emotion at waking, hiding pieces left active in the template.
 */
#include "world/customers/new_emotions.h"

#include "platform/scene/object.h"

HEARTH_COMPONENT(NewEmotions);

void NewEmotions::Awake() {
    for (PersonEmotion& emotion : emotions) emotion.Clear();
}
