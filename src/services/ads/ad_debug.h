#pragma once
// A debug object of the ad layer. It removes itself in its first frame, and when the run's one instance goes it
// clears the readiness override of test mode: all it ever does is switch that override off.

#include "core/singleton.h"

namespace ZQ {

class AdDebug : public SingletonGameObject<AdDebug> {
public:
    void Describe(hearth::Fields& fields) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isAdReady = true;
};

}  // namespace ZQ
