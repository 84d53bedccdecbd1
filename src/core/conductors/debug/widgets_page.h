#pragma once
// A page of the debug console that puts each of the level's widgets on screen and drives it as its station would,
// so that every one can be seen before its station exists.

#include "platform/console/console.h"

#include <memory>

class WidgetsCommand : public hearth::ConsoleCommand {
public:
    std::string MenuPath() const override { return "Game/Widgets"; }
    void Execute(hearth::Console& console) override;

    std::shared_ptr<hearth::ConsoleView> widgetsView;

private:
    float boost_ = 0.f;
    float collected_ = 0.f;
    float decorated_ = 0.f;
};
