#pragma once
// The banner advert's events on the bus. They carry nothing: the type is the message.
namespace Tarvik::Event {

struct ShowBannerEvent {};    // the banner is now on screen
struct HideBannerEvent {};    // the banner has been hidden
struct BannerLoadedEvent {};  // the banner has loaded (nobody fires it yet)

}  // namespace Tarvik::Event
