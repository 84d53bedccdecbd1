#pragma once
// The picture of each ingredient kind, for the widgets that show what an order is made of.

#include "core/items/ingredient_types.h"
#include "core/singleton.h"

#include "platform/ui/sprite.h"

#include <memory>
#include <vector>

class IngredientsContainer : public Singleton<IngredientsContainer> {
public:
    struct Ingredient {
        IngredientTypes type = IngredientTypes::Avocado;
        std::shared_ptr<hearth::ui::Sprite> sprite;
        void Describe(hearth::Fields& f) {
            f("type", type);
            f("sprite", sprite);
        }
    };

    void Describe(hearth::Fields& fields) override { fields("ingredients", ingredients); }
    void Setup() override {}

    /// The first row of that kind, or nothing.
    const Ingredient* Find(IngredientTypes type) const;

    std::vector<Ingredient> ingredients;
};
