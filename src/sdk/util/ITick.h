#pragma once
// An object that a manager drives once per frame.
namespace Tarvik::Core {

class ITick {
public:
    virtual ~ITick() = default;
    virtual void Tick() = 0;
};

}  // namespace Tarvik::Core
