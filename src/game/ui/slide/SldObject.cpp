/*
 * Gives the slide rows their common behaviour: binding nodes, filling in fixed content, handling a
 * press and writing changing texts cheaply. For levelled rows, SetLevelRowData takes each text
 * from its cache and records the cache versions, and WriteLevelTexts touches the labels only if
 * that record differs from the last one. The purchase and refresh methods here only log, so a row
 * type overrides them to do real work.
 */
#include "game/ui/slide/SldObject.h"

#include <algorithm>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/ui/slide/BaseSlide.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Slide {

void SldObject::Bind(engine::Binder& b) {
    b.BindNode("gBtnAble", gBtnAble);
    b.BindNode("tLv", tLv);
    b.BindNode("tEnergy", tEnergy);
    b.BindNodes("tBtnUp", tBtnUp);
    b.BindNodes("tBtnEnergy", tBtnEnergy);
    b.BindNode("tSec", tSec);
    b.BindNode("gDataType", gDataType);
    b.BindValue("type", type);
    b.BindNode("tName", tName);
    b.BindNode("gIcon", gIcon);
    b.BindNode("tUnit", tUnit);
    b.BindNode("gValueIcon", gValueIcon);
    b.BindNode("gIconBack", gIconBack);
}

void SldObject::Awake() {
    // The buy button: the row's purchase, then the slide's refresh (its arrow follows the new balances).
    RegisterHandler("TouchUpgrade", [this] {
        TouchUpgrade();
        if (slide) slide->TouchLevelUp();
    });
}

void SldObject::TouchUpgrade() {
    core::Log::Debug("SldObject TouchUpgrade");
}
void SldObject::SetUpgrade() {
    core::Log::Debug("SldObject SetUpgrade");
}
void SldObject::SetData() {
    core::Log::Debug("SldObject SetData");
}

namespace {

// Rough width of a line in ems: full width for CJK and Hangul, about 0.62 em for the other scripts'
// bold letters. Enough to keep long names clear of the button.
float EstimatedEms(std::string_view text) {
    // The first byte of each UTF-8 sequence gives its length, and sequences of three or more bytes
    // count as full width. "Gym" gives 3 * 0.62 = 1.86 ems, two Hangul syllables give 2.0.
    float ems = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ems += len >= 3 ? 1.0f : 0.62f;
        i += len;
    }
    return ems;
}

}  // namespace

void SldObject::SetContent(std::string_view name, std::string_view iconPath, std::string_view unit,
                           std::string_view valueIconPath, std::string_view iconBackPath) {
    SetText(tName, name);
    // Best fit: a name wider than its box gets a smaller font, down to a legible minimum.
    if (tName && tName->text && tName->size.x > 0) {
        constexpr float kMinSize = 20;
        // Ten Latin letters are 6.2 ems; at size 40 they need 248, so a box 200 wide brings the
        // size to about 32. Twenty letters would need about 16 and stop at 20. An empty name gives
        // 0 ems, fails the width test and so never reaches the division.
        const float ems = EstimatedEms(name);
        if (ems * tName->text->size > tName->size.x)
            tName->text->size = std::max(kMinSize, tName->size.x / ems);
    }
    SetText(tUnit, unit);
    // An empty path keeps the picture the template already has, whereas name and unit are written
    // even when empty.
    if (gIcon && gIcon->sprite && !iconPath.empty()) gIcon->sprite->path = std::string(iconPath);
    if (gValueIcon && gValueIcon->sprite && !valueIconPath.empty())
        gValueIcon->sprite->path = std::string(valueIconPath);
    if (gIconBack && gIconBack->sprite && !iconBackPath.empty())
        gIconBack->sprite->path = std::string(iconBackPath);
}

const std::string& SldObject::Formatted(CachedText<T_BigInteger>& cache, const T_BigInteger& value) {
    return cache.Get(value, [](const T_BigInteger& v) { return Quellin::util::Utils::formatNumberBI(v); });
}

const std::string& SldObject::LevelText(CachedText<int>& cache, int level) {
    return cache.Get(level, [](int n) { return Join("lv. ", std::to_string(n)); });
}

void SldObject::SetLevelRowData(LevelRowTexts& t, const Prj::Data::BaseStat& stat, int shownLevel,
                                int offerLevels, const T_BigInteger& offerPrice, bool levelUp) {
    const std::string& level = LevelText(t.level, shownLevel);
    const std::string& value = Formatted(t.value, stat.fCurStat);
    // An offer of ten levels shows "+10 lv." and the offer's total; an offer of one shows the
    // stat's own fPlusStat and fLevelUpCost and ignores offerPrice. Only the caches of the chosen
    // form are brought up to date.
    const bool many = offerLevels > 1;
    const std::string& gain =
        many ? t.levels.Get(offerLevels, [](int n) { return Join("+", std::to_string(n), " lv."); })
             : t.gain.Get(stat.fPlusStat, [](const T_BigInteger& v) {
                   return Join("+", Quellin::util::Utils::formatNumberBI(v));
               });
    const std::string& price = many ? Formatted(t.total, offerPrice) : Formatted(t.price, stat.fLevelUpCost);
    // The versions must be read after the Get calls above, since those raise them when a text is
    // made again. The many flag is part of the record because two different caches can stand at
    // the same version number.
    const WrittenTexts now{t.level.version,
                           t.value.version,
                           many ? t.levels.version : t.gain.version,
                           many ? t.total.version : t.price.version,
                           many,
                           levelUp,
                           true};
    WriteLevelTexts(t.written, now, level, value, gain, price);
}

void SldObject::WriteLevelTexts(WrittenTexts& last, const WrittenTexts& now, const std::string& level,
                                const std::string& value, const std::string& gain, const std::string& price) {
    if (now == last) return;
    last = now;
    SetText(tLv, level);
    SetText(tEnergy, value);
    SetText(At(tBtnUp, 0), gain);
    SetText(At(tBtnEnergy, 0), price);
    // The active button's labels are left stale while it is unavailable. Since active is part of
    // the comparison, the change to available forces a write even when no text has changed.
    if (now.active) {
        SetText(At(tBtnUp, 1), gain);
        SetText(At(tBtnEnergy, 1), price);
    }
}

void SldObject::SetText(engine::Node* label, std::string_view text) {
    // The comparison avoids building a new string when the label already shows this text.
    if (label && label->text && label->text->value != text) label->text->value = std::string(text);
}

int SldObject::CurrentNotation() {
    return Quellin::Global::GLOBAL::iNotation;
}

std::string SldObject::Join(std::string_view prefix, std::string_view text, std::string_view suffix) {
    std::string out;
    out.reserve(prefix.size() + text.size() + suffix.size());
    out.append(prefix).append(text).append(suffix);
    return out;
}

void SldObject::Show(engine::Node* node, bool show) {
    if (node && node->activeSelf() != show) node->SetActive(show);
}

}  // namespace Prj::Slide
