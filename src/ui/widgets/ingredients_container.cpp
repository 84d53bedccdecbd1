/*
 * Finds an ingredient's row by linear search and returns a pointer into `ingredients`, valid only
 * until that vector changes.
 */
#include "ui/widgets/ingredients_container.h"

HEARTH_COMPONENT(IngredientsContainer);

const IngredientsContainer::Ingredient* IngredientsContainer::Find(IngredientTypes type) const {
    for (const Ingredient& row : ingredients)
        if (row.type == type) return &row;
    return nullptr;
}
