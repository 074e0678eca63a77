#pragma once
// The device's local date-time, to the millisecond. The program installs it at start-up.
#include "core/time/WallClock.h"

namespace engine {

class SystemWallClock final : public core::WallClock {
public:
    core::DateTime Now() const override;
};

}  // namespace engine
