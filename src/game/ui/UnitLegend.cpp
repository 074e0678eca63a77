/*
 * Fills and toggles a card that explains the letter units. Bind fetches the two nodes by name,
 * Awake registers the tap handler, and Start hides the card and writes the text once. Either node
 * may be null, so the methods that use them check first.
 */
#include "game/ui/UnitLegend.h"

#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/SoundCalls.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::UI {

using Quellin::util::Utils;

namespace {
constexpr const char* kNames[] = {"thousand", "million", "billion", "trillion", "quadrillion"};
}  // namespace

void UnitLegend::Bind(engine::Binder& binder) {
    binder.BindNode("gCard", gCard);
    binder.BindNode("tText", tText);
}

void UnitLegend::Awake() {
    RegisterHandler("TouchUnitLegend", [this] { TouchUnitLegend(); });
}

void UnitLegend::Start() {
    if (gCard) gCard->SetActive(false);
    if (tText && tText->text) tText->text->value = Text();
}

std::string UnitLegend::Text() {
    std::string out;
    for (size_t i = 0; i < std::size(kNames); ++i) {
        // Units[0] is skipped: i = 0 pairs Units[1] with "thousand" and 10^3, and i = 4 pairs
        // Units[5] with "quadrillion" and 10^15.
        out += std::string(Utils::Units[i + 1]) + " = " + kNames[i] + " (10^" + std::to_string(3 * (i + 1)) +
               ")";
        // Two entries share a row, so an odd i ends the line.
        out += i % 2 == 1 ? "\n" : "   ";
    }
    const auto power = [](size_t unit) { return "10^" + std::to_string(3 * unit); };
    out += "\nEach next letter is 1000 times more:\nz = " + power(26) + ", then A = " + power(27) +
           " ... Z = " + power(Utils::UNIT_COUNT - 1) + ".\nSettings > Numbers shows 1.23e45 instead.";
    return out;
}

bool UnitLegend::CloseIfOpen() {
    if (!gCard || !gCard->activeSelf()) return false;
    gCard->SetActive(false);
    return true;
}

void UnitLegend::TouchUnitLegend() {
    if (!gCard) return;
    Calls::Sound::PlaySFX(Quellin::Global::SOUND::SFX_BTN0);
    gCard->SetActive(!gCard->activeSelf());
}

}  // namespace Prj::UI
