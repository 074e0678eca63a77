// Every translated text fits its box in every language: each template is built in each language and
// each keyed label is drawn off-screen at its size. A label fails when its run is wider than its box
// (one line) or taller than it (wrapped), or when a wrap leaves a line of one word while the text has
// several (a box too narrow for the language).
//
// The labels that do not fit yet are listed in TextFitKnown.txt ("culture path kind" a line). The list
// only shrinks: a new misfit fails, and so does a listed label that fits now, so that it leaves the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "engine/text/LanguageManager.h"
#include "game/GameBehaviours.h"
#include "game/ui/UiMgr.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

namespace fs = std::filesystem;
using Quellin::Global::GLOBAL;

constexpr float kSlack = 2;  // px: anti-aliasing past the box's edge is no overflow

std::vector<std::string> Templates() {
    const fs::path root = fs::path(HARNOK_ASSET_DIR);
    std::vector<std::string> paths = {"Scenes/GameScene"};
    for (const auto& e : fs::recursive_directory_iterator(root / "Prefabs"))
        if (e.is_regular_file() && e.path().extension() == ".json")
            paths.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
    std::erase(paths, "Prefabs/Slide/SlideRows");  // a table, not a template
    std::sort(paths.begin(), paths.end());
    return paths;
}

size_t Words(std::string_view s) {
    size_t n = 0;
    bool in = false;
    for (char c : s) {
        const bool space = c == ' ' || c == '\n';
        if (!space && !in) ++n;
        in = !space;
    }
    return n;
}

struct Misfit {
    std::string id;  // "culture path kind"
    std::string detail;
};

// The keyed labels under `n` that do not fit as `fonts` draws them.
void Check(const engine::Node& n, engine::FontManager& fonts, const std::string& culture,
           std::vector<Misfit>& faults) {
    if (n.text && !n.text->key.empty() && !n.text->value.empty() && n.size.x > 0) {
        const engine::Text& t = *n.text;
        const int px = static_cast<int>(std::lround(t.size));
        const int wrap = t.wrap ? static_cast<int>(n.size.x) : 0;
        const engine::GlyphRun* run = fonts.Run(t.font, t.value, px, wrap, t.align, 0);
        const std::string id = culture + " " + n.Path() + " ";
        const std::string said = " \"" + t.value + "\": ";
        if (run && !t.wrap && run->w > n.size.x + kSlack)
            faults.push_back({id + "wide", said + std::to_string(run->w) + " px wide in a box of " +
                                               std::to_string(static_cast<int>(n.size.x))});
        if (run && t.wrap && n.size.y > 0 && run->h > n.size.y + kSlack)
            faults.push_back({id + "tall", said + std::to_string(run->h) + " px tall in a box of " +
                                               std::to_string(static_cast<int>(n.size.y))});
        // Each written line on its own: a line break the writer put in makes no one-word wrap. Japanese
        // and Chinese lines have no spaces to count words by.
        if (t.wrap && culture != "ja") {
            std::string_view rest = t.value;
            while (!rest.empty()) {
                const size_t end = std::min(rest.find('\n'), rest.size());
                const std::string paragraph(rest.substr(0, end));
                rest.remove_prefix(std::min(end + 1, rest.size()));
                if (Words(paragraph) < 3) continue;
                const auto lines = fonts.Lines(t.font, paragraph, px, wrap);
                const auto single = std::find_if(lines.begin(), lines.end(),
                                                 [](const std::string& line) { return Words(line) == 1; });
                if (lines.size() > 1 && single != lines.end() && Words(paragraph) > lines.size()) {
                    faults.push_back(
                        {id + "one-word", said + "wraps into a one-word line \"" + *single + "\""});
                    break;
                }
            }
        }
    }
    for (const auto& c : n.children()) Check(*c, fonts, culture, faults);
}

// Fails on a misfit TextFitKnown.txt does not list, and on a listed one of this kind ("talk" lines or
// "label"s) that fits now.
void ExpectOnlyKnownMisfits(const std::vector<Misfit>& faults, const std::string& kindOf) {
    std::set<std::string> known;
    std::ifstream list(fs::path(HARNOK_ASSET_DIR).parent_path() / "tests/game/content/TextFitKnown.txt");
    ASSERT_TRUE(list) << "TextFitKnown.txt cannot be read";
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#' &&
            (line.find(" line ") != std::string::npos) == (kindOf == "talk"))
            known.insert(line);
    std::string added;
    std::set<std::string> still;
    for (const Misfit& f : faults) {
        still.insert(f.id);
        if (!known.count(f.id)) added += "\n  " + f.id + f.detail;
    }
    std::string fixed;
    for (const std::string& k : known)
        if (!still.count(k)) fixed += "\n  " + k;
    EXPECT_TRUE(added.empty()) << "labels that do not fit:" << added;
    EXPECT_TRUE(fixed.empty()) << "labels that fit now: take them off TextFitKnown.txt" << fixed;
}

TEST(TextFit, EveryKeyedLabelFitsItsBoxInEveryLanguage) {
    GLOBAL::ResetForTests();
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    engine::SceneHarness h(o);
    h.StepFrames(1);
    engine::OffscreenRenderer canvas;
    engine::FontManager& fonts = canvas.painter().Fonts();
    auto& languages = engine::LanguageManager::Instance();
    const std::vector<std::string> cultures = languages.SupportedLanguages();
    ASSERT_EQ(cultures.size(), 8u);
    std::vector<Misfit> faults;
    for (const std::string& culture : cultures) {
        ASSERT_TRUE(languages.ChangeLanguage(culture));
        for (const std::string& path : Templates()) {
            engine::Node* built = h.engine().Instantiate(path);
            if (!built) continue;  // the template check reports it
            Check(*built, fonts, culture, faults);
            h.engine().Destroy(built);
        }
        h.StepFrames(1);
    }
    ExpectOnlyKnownMisfits(faults, "label");
    languages.ChangeLanguage("en");
    GLOBAL::ResetForTests();
}

// The character's talk lines, in each language of the game's own tables, in the bubbles they are shown in.
TEST(TextFit, EveryTalkLineFitsItsBubble) {
    GLOBAL::ResetForTests();
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    engine::SceneHarness h(o);
    h.StepFrames(1);
    engine::OffscreenRenderer canvas;
    engine::FontManager& fonts = canvas.painter().Fonts();
    std::vector<Misfit> faults;
    for (const bool fever : {false, true}) {
        engine::Node* label = h.engine().Find(fever ? "Canvas/HUD/TalkMount/Talk/TalkBoxFever/Text"
                                                    : "Canvas/HUD/TalkMount/Talk/TalkBox/Text");
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->text);
        label->text->key = "talk";  // checked as a keyed label
        for (const char* locale : {"Korean", "Russian", "Japanese", "German", "English"}) {
            const auto lines = Prj::UI::UiMgr::TalkLines(locale, fever);
            for (size_t i = 0; i < lines.size(); ++i) {
                label->text->value = std::string(lines[i]);
                const size_t before = faults.size();
                Check(*label, fonts, locale == std::string_view("Japanese") ? "ja" : locale, faults);
                for (size_t k = before; k < faults.size(); ++k) faults[k].id += " line " + std::to_string(i);
            }
        }
    }
    ExpectOnlyKnownMisfits(faults, "talk");
    GLOBAL::ResetForTests();
}

}  // namespace
