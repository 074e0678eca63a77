/*
 * Turns a JSON file of slide rows into per-kind lists and supplies the texts and nodes built from
 * them. The first call to Rows parses the whole file into a map that stays for the life of the
 * program, and later calls only look up in it. Name and Unit pick between an entry's own text and
 * the string table, while job names come from constant arrays chosen by locale. Instantiate and
 * NoRowBehaviour are the untyped halves of the header's MakeRow template.
 */
#include "game/ui/slide/SlideRowTable.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/files/Assets.h"
#include "engine/scene/Node.h"
#include "services/locale/StringExtensions.h"

namespace Prj::Slide {
namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

constexpr const char* kTablePath = "Prefabs/Slide/SlideRows.json";

// The transparent comparator std::less<> lets Rows search with a string_view without building a
// std::string.
std::map<std::string, std::vector<SlideRowTable::Entry>, std::less<>> Load() {
    std::map<std::string, std::vector<SlideRowTable::Entry>, std::less<>> out;
    std::ifstream in(engine::Assets::Find(kTablePath));
    // With exceptions off, malformed text yields a discarded value, which the is_object test below
    // rejects.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in.good() && !in.eof()) j = nlohmann::json();
    if (!j.is_object()) {
        core::Log::Error(std::string("slide rows: cannot read ") + kTablePath);
        return out;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it->is_array()) continue;
        auto& list = out[it.key()];
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            SlideRowTable::Entry entry;
            // Without a "type" the row takes its position among the entries kept so far: in ["x",
            // {}, {}] the string is skipped and the two objects get 0 and 1.
            entry.type = e.value("type", static_cast<int>(list.size()));
            entry.name = e.value("name", std::string());
            entry.nameKey = e.value("nameKey", std::string());
            entry.icon = e.value("icon", std::string());
            entry.unit = e.value("unit", std::string());
            entry.unitKey = e.value("unitKey", std::string());
            entry.valueIcon = e.value("valueIcon", std::string());
            entry.iconBack = e.value("iconBack", std::string());
            list.push_back(std::move(entry));
        }
    }
    return out;
}

}  // namespace

const std::string& SlideRowTable::Name(const Entry& e) {
    // A non-empty key wins even when the entry also has a plain name.
    return e.nameKey.empty() ? e.name : Quellin::Manager::StringExtensions::Localize(e.nameKey);
}

const std::string& SlideRowTable::Unit(const Entry& e) {
    return e.unitKey.empty() ? e.unit : Quellin::Manager::StringExtensions::Localize(e.unitKey);
}

const std::vector<SlideRowTable::Entry>& SlideRowTable::Rows(std::string_view kind) {
    // A failed load is kept too, so the file is not tried again until the program restarts.
    static const auto table = Load();
    static const std::vector<Entry> none;
    auto it = table.find(kind);
    return it == table.end() ? none : it->second;
}

std::string_view SlideRowTable::JobName(int job) {
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (job < 0 || static_cast<size_t>(job) >= DEFINE::kJobCount) return {};
    const auto i = static_cast<size_t>(job);
    const std::string& loc = GLOBAL::sLocale;
    if (loc == "Korean") return DEFINE::JOB_NAME[i];
    if (loc == "German") return DEFINE::JOB_NAME_DE[i];
    if (loc == "Japanese") return DEFINE::JOB_NAME_JP[i];
    if (loc == "Russian") return DEFINE::JOB_NAME_RU[i];
    // Any other locale value gets the English name.
    return DEFINE::JOB_NAME_EN[i];
}

engine::Node* SlideRowTable::Instantiate(engine::Node* parent, const std::string& templatePath, int type) {
    // A null result here makes MakeRow return nullptr without calling NoRowBehaviour.
    if (!parent || !parent->engine()) return nullptr;
    engine::Node* n = parent->engine()->Instantiate(templatePath, parent);
    if (n) n->name.append("_").append(std::to_string(type));
    return n;
}

void SlideRowTable::NoRowBehaviour(const std::string& templatePath) {
    core::Log::Error("slide rows: " + templatePath + " carries no row of the slide's kind");
}

}  // namespace Prj::Slide
