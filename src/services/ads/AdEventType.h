#pragma once
// The game's ad event ids: the key of each placement in the advertising service.
namespace Prj::Ads {

enum class AdEventType : int { CommonInterstitial = 0, CommonReward = 1, CommonBanner = 2 };

}  // namespace Prj::Ads
