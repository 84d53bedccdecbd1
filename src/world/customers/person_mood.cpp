/*
 * Registers the mood data type, so content can hold it as an asset.
 */
#include "world/customers/person_mood.h"

HEARTH_ASSET(PersonMood);
