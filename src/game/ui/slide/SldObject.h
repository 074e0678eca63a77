#pragma once
// The base of the purchase rows of the slides. A row shows one thing that can be bought or taken, its
// value, its price and a buy button that is shown only when the purchase is possible: the press handlers
// trust the button and do not test the price again, so a row refreshes (SetUpgrade) after every change
// of the balances.
//
// Template entry of a row (Prefabs/Slide/Row_*):
//   { "class": "SldObjectMuscle", "fields": { "gBtnAble": "BtnAble", "tLv": "Lv", "tEnergy": "Value",
//     "tBtnUp": ["BtnOff/Up", "BtnAble/Up"], "tBtnEnergy": ["BtnOff/Price", "BtnAble/Price"],
//     "tName": "Name", "gIcon": "Icon", "tUnit": "Unit", "gValueIcon": "ValueIcon", "gMaxBtn": "Max" } }
// The buy button's onClick is "TouchUpgrade": the row's purchase, then its slide's TouchLevelUp.
#include <string>
#include <string_view>
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "core/state/BaseStat.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace Prj::Slide {

class BaseSlide;

class SldObject : public engine::Behaviour {
public:
    engine::Node* gBtnAble = nullptr;       // the active buy button (skill row: the maximum mark)
    engine::Node* tLv = nullptr;            // level label
    engine::Node* tEnergy = nullptr;        // value label
    std::vector<engine::Node*> tBtnUp;      // gain labels: [0] disabled look, [1] active button, [2] locked
    std::vector<engine::Node*> tBtnEnergy;  // price labels: [0] disabled look, [1] active button
    engine::Node* tSec = nullptr;           // not used
    engine::Node* gDataType = nullptr;      // not used
    int type = 0;                           // index within its kind

    // Row content (name and picture), set by the slide from the row table.
    engine::Node* tName = nullptr;
    engine::Node* gIcon = nullptr;
    engine::Node* tUnit = nullptr;       // caption after the value ("/ min")
    engine::Node* gValueIcon = nullptr;  // picture before the value
    engine::Node* gIconBack = nullptr;   // picture behind the icon (a room's walls)
    BaseSlide* slide = nullptr;          // the slide listing this row (its TouchLevelUp follows a press)

    virtual void TouchUpgrade();
    virtual void SetUpgrade();
    virtual void SetData();

    void SetContent(std::string_view name, std::string_view iconPath, std::string_view unit = {},
                    std::string_view valueIconPath = {}, std::string_view iconBackPath = {});

    void Bind(engine::Binder& binder) override;
    void Awake() override;

protected:
    // A label text and the amount it was made from: every tap refreshes every row, and formatting a
    // big number costs far more than comparing it, so the text is made again only when the amount moves
    // (or the player's number notation does).
    template <class Key>
    struct CachedText {
        Key key{};
        std::string text;
        bool valid = false;
        int notation = 0;
        unsigned version = 0;  // counts the times the text was made: tells a label write it can skip
        template <class Make>
        const std::string& Get(const Key& k, Make make) {
            if (!valid || !(key == k) || notation != CurrentNotation()) {
                text = make(k);
                key = k;
                notation = CurrentNotation();
                valid = true;
                ++version;
            }
            return text;
        }
    };
    static int CurrentNotation();
    // What a level row (mental, muscle) last wrote into its level, value, gain and price labels: the
    // cache each text came from and its version. Every tap refreshes every row and most taps change
    // none of its texts; only the row writes these labels, so the same texts need not be compared again.
    struct WrittenTexts {
        unsigned level = 0, value = 0, gain = 0, price = 0;
        bool many = false;     // gain and price from the many-level caches
        bool active = false;   // the active button's labels written too
        bool written = false;  // anything written yet
        bool operator==(const WrittenTexts&) const = default;
    };
    // The labels of a levelled row (mental, muscle): level, value, gain and price, or the levels and total
    // of a many-level offer in place of gain and price; each text kept with the amount it came from.
    struct LevelRowTexts {
        CachedText<int> levels;
        CachedText<T_BigInteger> total;
        CachedText<int> level;
        CachedText<T_BigInteger> value;
        CachedText<T_BigInteger> gain;
        CachedText<T_BigInteger> price;
        WrittenTexts written;
    };
    // Shows `stat` at `shownLevel`, with the offer's levels and total price when it buys more than one.
    void SetLevelRowData(LevelRowTexts& texts, const Prj::Data::BaseStat& stat, int shownLevel,
                         int offerLevels, const T_BigInteger& offerPrice, bool levelUp);
    // Writes the labels unless `now` is what they were last written with (`last`, updated).
    void WriteLevelTexts(WrittenTexts& last, const WrittenTexts& now, const std::string& level,
                         const std::string& value, const std::string& gain, const std::string& price);
    // The usual short form of an amount ("1.2A").
    static const std::string& Formatted(CachedText<T_BigInteger>& cache, const T_BigInteger& value);
    // "lv. " + level
    static const std::string& LevelText(CachedText<int>& cache, int level);

    static void SetText(engine::Node* label, std::string_view text);
    static void Show(engine::Node* node, bool show);
    // prefix + text ("lv. " + level, "+" + gain)
    static std::string Join(std::string_view prefix, std::string_view text, std::string_view suffix = {});
    static engine::Node* At(const std::vector<engine::Node*>& list, size_t i) {
        return i < list.size() ? list[i] : nullptr;
    }
};

}  // namespace Prj::Slide
