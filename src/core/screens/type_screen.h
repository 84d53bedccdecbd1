/*
 * Gives every destination of the screen manager a fixed number and registers the names, which the
 * error logs in ui_screens.cpp print.
 */
#pragma once
// The screens the game goes to; each names a composition of screen elements.

#include "platform/base/enum_names.h"

enum class TypeScreen {
    // GoToScreen takes this as a request to hide what is shown; PopupScreen ignores it.
    NONE = 0,
    START_GAME = 1,
    FAIL_GAME = 2,
    WIN_GAME = 3,
    GAME_PROGRESS = 4,
    GAME_HUD = 5,
    PAUSE_HUD = 6,
    SLICE_HUD = 7,
    BONUS_GAME_HUD = 8,
    PRESENT_HUD = 9,
    POUR_HUD = 10,
    ORDER_RESULT = 11,
    FISH_CLEANING = 12,
    MONEY_TUTORIAL = 13,
    WOK_TUTORIAL = 14,
    ROOM_SCREEN = 15,
    TEABANK_SCREEN = 16,
    INVENTORY_SCREEN = 17,
    LOOTBOX_SCREEN = 18,
    LEADER_BOARD_SCREEN = 19,
    CITY_SCREEN = 20,
    EXIT_GAME = 21,
    TOOL = 22,
};
// Repeats the enumerators above, so an added one belongs in both lists.
HEARTH_ENUM_NAMES(TypeScreen, NONE, START_GAME, FAIL_GAME, WIN_GAME, GAME_PROGRESS, GAME_HUD, PAUSE_HUD, SLICE_HUD,
                  BONUS_GAME_HUD, PRESENT_HUD, POUR_HUD, ORDER_RESULT, FISH_CLEANING, MONEY_TUTORIAL, WOK_TUTORIAL,
                  ROOM_SCREEN, TEABANK_SCREEN, INVENTORY_SCREEN, LOOTBOX_SCREEN, LEADER_BOARD_SCREEN, CITY_SCREEN,
                  EXIT_GAME, TOOL);
