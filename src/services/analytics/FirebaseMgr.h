#pragma once
// Brings the analytics and crash-reporting back end up when its node starts. On the desktop the back
// end is our own (AnalyticsMgr's files and uploader), whose dependencies are always available.
#include "engine/scene/Behaviour.h"

namespace Quellin::Platform {

class FirebaseMgr final : public engine::Behaviour {
public:
    void Start() override;
    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace Quellin::Platform
