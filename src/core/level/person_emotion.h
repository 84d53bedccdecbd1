#pragma once
// The customer's finishing emotion: the three moods first, then the dishes that make the customer react. The stations
// put the served dish's emotion into GameStash; the numbers are written in content, so they never change.

#include "platform/base/enum_names.h"

enum class PersonEmotionType {
    Default, Happy, Sad, Spicy, Durian, Rich, Mashroom, Cocos, Pineapple, Watermelon,
    AirPods, Rings, Habibo, BrownRice, Bubblegum, Sketols, Caviar, Ice, Alien, Olives,
    Chocolate, Chuchala, Meat, Oreo, Present, Raspberry, Kinder, Coffee, Bajiao, Huajiao,
    Lajiaojiang, Ziran, Gali, Maotaijiu, Choudoufu, Xiangcai, Dasuan, Niurou, Taozi, Zusun,
    Jingu, Xiandan,
};

HEARTH_ENUM_NAMES(PersonEmotionType, Default, Happy, Sad, Spicy, Durian, Rich, Mashroom, Cocos, Pineapple, Watermelon,
                  AirPods, Rings, Habibo, BrownRice, Bubblegum, Sketols, Caviar, Ice, Alien, Olives, Chocolate,
                  Chuchala, Meat, Oreo, Present, Raspberry, Kinder, Coffee, Bajiao, Huajiao, Lajiaojiang, Ziran, Gali,
                  Maotaijiu, Choudoufu, Xiangcai, Dasuan, Niurou, Taozi, Zusun, Jingu, Xiandan);
