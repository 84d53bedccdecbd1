/*
 * Forwards two fixed event ids to GameTJ, with no label.
 */
#include "services/analytics/tj.h"

#include "services/analytics/game_tj.h"

void TJ::AppLoading() { ZQ::GameTJ::CustomEvent("app_loading_show"); }
void TJ::AppHomeShow() { ZQ::GameTJ::CustomEvent("app_home_show"); }
