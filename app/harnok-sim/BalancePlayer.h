#pragma once
// A player for balance runs: the game scene headless on an in-memory save, stepped in frames of 0.05 s,
// with a player who taps over the character five times a second (tapper, buyer) and buys whatever is
// affordable the way the rows and panels do it (buyer): mental and muscle levels cheapest first, the
// best job on offer, the next home and vehicle. Income, fever, the drone and the autosave run as in play.
// Each purchase is reported to `onPurchase` with the simulated time and what was bought.
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/bignum/T_BigInteger.h"

namespace engine {
class SceneHarness;
}
namespace Quellin::Manager {
class DataMgr;
}

namespace harnok {

class BalancePlayer {
public:
    enum class Kind { Idle, Tapper, Buyer };
    static constexpr double kFrame = 0.05;
    static constexpr int kFramesPerTap = 4;  // five taps a second

    explicit BalancePlayer(Kind kind);
    ~BalancePlayer();
    BalancePlayer(const BalancePlayer&) = delete;
    BalancePlayer& operator=(const BalancePlayer&) = delete;

    // Plays on for `seconds` of game time.
    void Play(double seconds);
    double Seconds() const { return seconds_; }
    int Purchases() const { return purchases_; }

    std::function<void(double seconds, const std::string& what)> onPurchase;

    // "idle", "tapper", "buyer"; false for any other name.
    static bool ParseKind(const std::string& name, Kind& kind);

private:
    void Frame(long frame);
    void BuyWhatIsAffordable();
    void TakeBestJob();
    bool BuyNext(std::span<bool> owned, std::span<const T_BigInteger> prices, int& selection);
    void Bought(const std::string& what);

    Kind kind_;
    std::unique_ptr<Quellin::Manager::DataMgr> data_;
    std::unique_ptr<engine::SceneHarness> h_;
    long frames_ = 0;
    double seconds_ = 0;
    int purchases_ = 0;
};

}  // namespace harnok
