#pragma once
// The kinds of ingredient the whole game speaks of: the sheets on the rolling track, the orders made of them, the
// haptics palette, the collect widget and the stations that name what they work on. The numbers are saved and
// written in content, so they never change.

#include "platform/base/enum_names.h"

enum class IngredientTypes {
    Avocado = 0,
    Cheese = 1,
    Cucumber = 2,
    Diamonds = 3,
    Foil = 4,
    Gold = 5,
    Nori = 6,
    Rice = 7,
    Salmon = 8,
    Ruby = 9,
    Sesame = 10,
    Tobico = 11,
    None = 12,
    Coins = 13,
    Cash = 14,
    Necklace = 15,
    Shrimp = 16,
    Octopus = 17,
    Noodles = 18,
    FishClean = 19,
    Nigiri = 20,
    All = 21,
};

HEARTH_ENUM_NAMES(IngredientTypes, Avocado, Cheese, Cucumber, Diamonds, Foil, Gold, Nori, Rice, Salmon, Ruby, Sesame,
                  Tobico, None, Coins, Cash, Necklace, Shrimp, Octopus, Noodles, FishClean, Nigiri, All);
