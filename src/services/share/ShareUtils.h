#pragma once
// The share sheet operations the game asks of the platform. On the desktop there is no Facebook or
// Twitter app to address, so both report unavailable and every share goes through the general sheet.
namespace Quellin::Share {

class ShareUtils {
public:
    static bool IsFacebookAvailable() { return false; }
    static bool IsTwitterAvailable() { return false; }
};

}  // namespace Quellin::Share
