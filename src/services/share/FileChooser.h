#pragma once
// The desktop's file chooser for one picture, run as a child process (no shell) on a worker thread so
// the frame never waits for the player: the program named by $HARNOK_FILE_CHOOSER (it prints the chosen
// path and exits 0, or exits 1 on cancel), else the desktop portal's chooser where one answers on the
// session bus, else zenity, else kdialog, the first that can be started.
// Poll gives the answer once it is there.
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Prj::Util {

class FileChooser {
public:
    enum class Outcome { Picked, Cancelled, NoChooser, Failed };
    struct Answer {
        Outcome outcome = Outcome::Failed;
        std::filesystem::path path;
        std::string program;  // the chooser that answered
    };

    // The command lines tried, in order.
    static std::vector<std::vector<std::string>> Candidates();
    // Runs the candidates until one starts; blocks until it exits.
    static Answer Run(const std::vector<std::vector<std::string>>& candidates);

    // False while one is already open.
    bool Open();
    bool IsOpen() const { return pending_.valid(); }
    std::optional<Answer> Poll();

private:
    std::future<Answer> pending_;
};

}  // namespace Prj::Util
