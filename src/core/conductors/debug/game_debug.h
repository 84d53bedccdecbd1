#pragma once
// Test-mode tools in the game's scene: the gesture that opens the debug console (three fingers, or the C key, at
// most once a second while held) and a load maker for trying the game on a slow machine. Outside test mode they
// remove themselves.

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"

class GameDebug : public hearth::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Switch();

    bool isShow = false;
    float lastTap = -1e9f;

private:
    std::uint64_t visibility_ = 0;
};

class DownGradePerfomace : public hearth::Component {
public:
    void Describe(hearth::Fields& fields) override { fields("countIteration", countIteration); }
    void Awake() override;
    void Update() override;

    int countIteration = 1000;
};
