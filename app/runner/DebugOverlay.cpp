// Contents: 1. set-up and events, 2. the console window, 3. the mediation panel.
#include "runner/DebugOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/log/Log.h"
#include "game/debug/DebugTools.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/WindowRenderer.h"

namespace harnok {

// Lays a command console over the game's picture with ImGui. The constructor hooks the overlay
// into the event pump and the window: events go through TakeEvent, which opens or closes the
// console and feeds ImGui, and Draw runs before each present to build and render its windows. The
// two meet in open_ and in this struct, whose members carry the typed line, the history position
// and a pending focus request from one frame to the next.
struct DebugOverlay::State {
    ImGuiContext* context = nullptr;
    std::array<char, 256> line{};
    int historyPos = -1;  // -1: not browsing the history
    bool focusInput = true;
};

namespace {

// Null while no DebugTools instance exists. Draw asks again on every call, so the tools may appear
// after the overlay is built.
Tarvik::Util::DebugConsole* ToolsConsole() {
    return Tarvik::Util::DebugTools::Inst ? &Tarvik::Util::DebugTools::Inst->console() : nullptr;
}

}  // namespace

// --- 1. Set-up and events ----------------------------------------------------------------------------

DebugOverlay::DebugOverlay(engine::WindowRenderer& window, engine::SdlEventPump& pump, ConsoleSource console)
    : window_(window),
      pump_(pump),
      state_(std::make_unique<State>()),
      console_(console ? console : &ToolsConsole) {
    IMGUI_CHECKVERSION();
    // The context comes before the two backend inits, which store their data in the current
    // context.
    state_->context = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window.window());
    ImGui_ImplSDLRenderer_Init(window.sdlRenderer());
    // The hooks capture this, so the overlay must stay at its address until the destructor clears
    // them.
    window.beforePresent = [this](SDL_Renderer*) { Draw(); };
    // The open console redraws on every frame, even when the game's picture stays as it was.
    window.wantsFrames = [this] { return open_; };
    pump.filter = [this](const SDL_Event& e) { return TakeEvent(e); };
}

DebugOverlay::~DebugOverlay() {
    // The hooks go first so that neither window nor pump can call into a dying object; then the
    // backends, while their context still exists.
    window_.beforePresent = nullptr;
    window_.wantsFrames = nullptr;
    pump_.filter = nullptr;
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(state_->context);
}

// True keeps the event for the console, false leaves it to the game.
bool DebugOverlay::TakeEvent(const SDL_Event& e) {
    // The scancode names the key's position, whatever the keyboard layout. Repeats are ignored, or
    // holding the key would flip the console open and shut.
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_GRAVE && !e.key.repeat) {
        open_ = !open_;
        state_->focusInput = open_;
        if (open_) SDL_StartTextInput();
        return true;
    }
    if (!open_) return false;
    if (e.type == SDL_TEXTINPUT && e.text.text[0] == '`') return true;  // the key that opened it
    ImGui_ImplSDL2_ProcessEvent(&e);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            return true;  // every key is the console's while it is open
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            // Clicks beside the ImGui windows still reach the game.
            return ImGui::GetIO().WantCaptureMouse;
        default:
            return false;
    }
}

// --- 2. The console window -------------------------------------------------------------------------------

namespace {

// ImGui hands its callback a single pointer, so both values travel in one struct. It lives on
// Draw's stack, which suffices because the callback runs inside InputText.
struct InputContext {
    Tarvik::Util::DebugConsole* console;
    int* historyPos;
};

int OnInputEvent(ImGuiInputTextCallbackData* data) {
    auto* input = static_cast<InputContext*>(data->UserData);
    auto* console = input->console;
    int* pos = input->historyPos;
    const auto& history = console->History();
    auto replace = [&](const std::string& text) {
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, text.c_str());
    };
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
        const auto names =
            console->Complete(std::string_view(data->Buf, static_cast<size_t>(data->BufTextLen)));
        // A single match replaces the line, with a space ready for arguments; several are listed
        // in the log and the line stays as typed.
        if (names.size() == 1)
            replace(names[0] + " ");
        else if (names.size() > 1) {
            std::string all;
            for (const auto& n : names) all += n + "  ";
            core::Log::Info(all);
        }
    } else if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory && !history.empty()) {
        const int last = static_cast<int>(history.size()) - 1;
        // With three entries, Up goes from -1 to 2, 1, 0 and stays at 0; Down goes from 0 to 1, 2
        // and then -1, which empties the line.
        if (data->EventKey == ImGuiKey_UpArrow) *pos = *pos < 0 ? last : std::max(0, *pos - 1);
        if (data->EventKey == ImGuiKey_DownArrow) *pos = *pos < 0 || *pos >= last ? -1 : *pos + 1;
        replace(*pos < 0 ? std::string() : history[static_cast<size_t>(*pos)]);
    }
    return 0;
}

ImVec4 LevelColour(core::LogLevel level) {
    switch (level) {
        case core::LogLevel::Error:
            return {1.0f, 0.45f, 0.4f, 1.0f};
        case core::LogLevel::Warn:
            return {1.0f, 0.85f, 0.35f, 1.0f};
        case core::LogLevel::Debug:
            return {0.6f, 0.6f, 0.65f, 1.0f};
        default:
            return {0.9f, 0.92f, 0.95f, 1.0f};
    }
}

}  // namespace

void DebugOverlay::Draw() {
    Tarvik::Util::DebugConsole* console = console_();
    // Leaves before NewFrame, since a frame once begun must reach Render.
    if (!open_ || !console) return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_.sdlRenderer(), &w, &h);
    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({static_cast<float>(w) - 16, static_cast<float>(h) * 0.45f}, ImGuiCond_Once);
    if (ImGui::Begin("Console  (` closes)")) {
        // Room for the input row; the negative child height below leaves this much free under the
        // log.
        const float footer = ImGui::GetFrameHeightWithSpacing() + 4;
        ImGui::BeginChild("log", {0, -footer}, true);
        for (const core::LogLine& l : console->RecentLog())
            ImGui::TextColored(LevelColour(l.level), "%s", l.text.c_str());
        // Follows new lines only when already at the bottom, so a reader who scrolled up keeps
        // their place.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
        ImGui::EndChild();
        // Applies to the next widget, so it must stay directly ahead of the input field.
        if (state_->focusInput) ImGui::SetKeyboardFocusHere();
        state_->focusInput = false;
        const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue |
                                          ImGuiInputTextFlags_CallbackHistory |
                                          ImGuiInputTextFlags_CallbackCompletion;
        InputContext input{console, &state_->historyPos};
        if (ImGui::InputText("command", state_->line.data(), state_->line.size(), flags, OnInputEvent,
                             &input)) {
            // Copied before the buffer is cleared, as the command is still needed below.
            const std::string line = state_->line.data();
            state_->line.fill('\0');
            state_->historyPos = -1;
            if (!line.empty()) {
                core::Log::Info("console> " + line);
                // Matches at the start of the line only, so arguments may follow; the command
                // itself still runs.
                if (line.rfind("mediationtool", 0) == 0) mediation_ = true;
                console->Run(line);
            }
            state_->focusInput = true;
        }
    }
    ImGui::End();

    // --- 3. The mediation panel ---
    if (mediation_) {
        // Starts just under the console: at a height of 1000 the console ends at 458 and this
        // begins at 478.
        ImGui::SetNextWindowPos({8, static_cast<float>(h) * 0.47f + 8}, ImGuiCond_Once);
        if (ImGui::Begin("Ad placements", &mediation_, ImGuiWindowFlags_AlwaysAutoResize)) {
            for (const std::string& l : Tarvik::Util::DebugTools::MediationLines())
                ImGui::TextUnformatted(l.c_str());
        }
        ImGui::End();
    }
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace harnok
