/*
 * Hands this component itself to the completion screen; when there is no such screen, registering
 * does nothing.
 */
#include "stations/slicing/roll_cutting/cutting_order.h"

#include "ui/screens/order_result/screen_order_completion.h"

#include "core/screens/ui_screens.h"

HEARTH_COMPONENT(CuttingOrder);

void CuttingOrder::RegisterOrder() {
    if (auto* result = UIScreens::Instance().GetElement<ScreenOrderCompletion>()) result->AddPhaseToScreen(this);
}
