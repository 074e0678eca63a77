/*
 * Binds each flag to a field of the caller's RunOptions, so parsing fills the struct directly and
 * a field whose flag is absent keeps its default. The checks run during the parse: an empty string
 * accepts the text, and a message refuses it and ends the parse with an error. --lang and --now
 * stay plain text here; RunGame parses them again and dereferences the results without a test, so
 * it relies on these checks having passed.
 */
#include "runner/RunOptions.h"

#include <CLI/CLI.hpp>
#include <cctype>

#include "core/time/DateTime.h"
#include "runner/StartScene.h"
#include "services/locale/SystemLanguage.h"

namespace harnok {
namespace {

constexpr const char* kGameFooter =
    "Click or tap the character to train. The bottom bar opens the panels (mind, muscles, jobs, homes and "
    "vehicles, shop); the mouse wheel scrolls a panel and Escape goes back.\n"
    "The save and the log live in $HARNOK_DATA_DIR, else $XDG_DATA_HOME/harnok, else ~/.local/share/harnok.";
constexpr const char* kSimFooter =
    "Tools:\n"
    "  harnok-sim screenshots     play with a scripted player and write the screens' pictures\n"
    "  harnok-sim contact-sheet   draw the art's contact sheets\n"
    "The save and the log live in $HARNOK_DATA_DIR, else $XDG_DATA_HOME/harnok, else ~/.local/share/harnok.";

}  // namespace

bool IsSceneName(std::string_view name) {
    // Names under the scene folder: letters, digits, '_' and '-', in folders that are named the same
    // way; so no path can lead out of the assets.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // True until the current folder or file name has its first character. In "a//b" the second
    // slash finds it still true and the name is refused; "a/b" passes. Dots are not among the
    // accepted characters, so ".." fails as well.
    bool segmentStart = true;
    for (const char c : name) {
        if (c == '/') {
            if (segmentStart) return false;
            segmentStart = true;
            continue;
        }
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_' && c != '-') return false;
        segmentStart = false;
    }
    return true;
}

std::optional<int> ParseRunOptions(int argc, char** argv, RunOptions& o, bool alwaysHeadless) {
    CLI::App app{alwaysHeadless ? "Harnok without a window: headless runs and tools"
                                : "Harnok, a portrait idle training game"};
    app.set_help_flag("-h,--help", "Show the flags and exit");
    app.set_version_flag("--version",
                         std::string(alwaysHeadless ? "harnok-sim " : "harnok ") + HARNOK_VERSION,
                         "Show the version and exit");
    auto* headless = app.add_flag("--headless", o.headless, "Run the game loop without window or sound");
    if (alwaysHeadless) headless->description("Accepted for symmetry with harnok; always on here");
    app.add_option("--data-dir", o.dataDir, "Data directory (save store, preferences, log, pictures)");
    app.add_option("--lang", o.lang,
                   "Display language: " + Quellin::Manager::SystemLanguage::Choices() +
                       ", by code or name (default: the desktop's, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG)")
        ->check([](const std::string& text) {
            return Quellin::Manager::SystemLanguage::ParseChoice(text)
                       ? std::string()
                       : "unknown language \"" + text + "\"; choose one of " +
                             Quellin::Manager::SystemLanguage::Choices();
        });
    app.add_option("--now", o.now, "Start the wall clock at this local date-time, \"YYYY-MM-DD HH:MM:SS\"")
        ->check([](const std::string& text) {
            return core::DateTime::Parse(text) ? std::string() : "expected \"YYYY-MM-DD HH:MM:SS\"";
        });
    app.add_option("--seconds", o.seconds,
                   "Stop after this many seconds of game time (headless: as fast as possible)")
        ->check([](const std::string& text) {
            // stod throws on text without a leading number and on values out of range; both end in
            // the message below. "nan" is refused too, since it compares false with 0. Zero
            // passes, and RunGame still steps one frame.
            try {
                return std::stod(text) >= 0 ? std::string() : "must be zero or more";
            } catch (const std::exception&) {
                // Spelled out as std::string because the lambda's returns must all deduce the same
                // type.
                return std::string("must be a number of seconds");
            }
        });
    app.add_option("--screenshot", o.screenshot, "Write the last frame of the canvas to this PNG on exit");
    app.add_flag("--debug", o.debug, "Start with the developers' console (backquote opens it in the window)");
    // With --cmd alone o.debug stays false; RunGame takes a non-empty command list as debug.
    app.add_option(
        "--cmd", o.commands,
        "Run a console command once the game scene is up, e.g. --cmd \"addjewels 100\" (repeatable; "
        "implies --debug; try --cmd help)");
    app.add_option("--scene", o.scene,
                   std::string("Scene to open first (default: ") + kStartScene +
                       "; also IntroScene, GameScene and the engine's TestScene)")
        ->check([](const std::string& name) {
            return IsSceneName(name) ? std::string() : "expected a scene name";
        });
    // Registered only for harnok-sim, so harnok refuses --state as an unknown flag.
    if (alwaysHeadless)
        app.add_option("--state", o.state,
                       "Start from a prepared game: late-game (every stat at 200, everything owned); needs a "
                       "--data-dir without a save")
            ->check(CLI::IsMember({"late-game"}));
    app.footer(alwaysHeadless ? kSimFooter : kGameFooter);
    try {
        // --help and --version also arrive as a ParseError. exit() prints the fitting text and
        // gives 0 for those two, non-zero for real errors, so callers must test whether the
        // optional holds a value, not whether the value is non-zero.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    // Set after the parse, so it holds whether or not --headless was given.
    if (alwaysHeadless) o.headless = true;
    return std::nullopt;
}

}  // namespace harnok
