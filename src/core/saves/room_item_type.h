#pragma once
// The kinds of idle-room item, each the key of its saved upgrade level. The room's item component names this type
// as RoomItem::ItemType; it lives here because the saves keep it.

#include "platform/base/enum_names.h"

enum class RoomItemType {
    None = 0,
    WallFloor = 1,
    Table1 = 2,
    Table2 = 3,
    Table3 = 4,
    Table4 = 5,
    Tree = 6,
    BarTable = 7,
    FishFridge = 8,
    KitchenWallFloor = 9,
    Stove = 10,
    Racktable = 11,
    Fridge = 12,
    KitchenTable = 13,
    OutsideTable = 14,
    OutsideTree = 15,
    OutsideLamp = 16,
    OutsideFence = 17,
};
HEARTH_ENUM_NAMES(RoomItemType, None, WallFloor, Table1, Table2, Table3, Table4, Tree, BarTable, FishFridge,
                  KitchenWallFloor, Stove, Racktable, Fridge, KitchenTable, OutsideTable, OutsideTree, OutsideLamp,
                  OutsideFence);

/// What an idle-room upgrade stage is paid with. The room's item component names it RoomItem::CurrencyType.
enum class RoomItemCurrencyType { Soft = 0, Hard = 1, Reward = 2 };
HEARTH_ENUM_NAMES(RoomItemCurrencyType, Soft, Hard, Reward);
