#pragma once
// The face photo. The photo popup's pick button opens the desktop's file chooser (off the frame, see
// FileChooser); a picture file dropped on the window does the same without it. The file is read and
// decoded on a worker thread, cut to its centred square, scaled to the face's texture size and cut
// round on the pixels, then shown instead of the drawn face and saved with the picture save. At start
// the saved photo comes back. A cancelled choice changes nothing; a file that is no picture, is damaged
// or too large gets a short message on screen and changes nothing either.
//
// Template entry (the game scene's managers): { "class": "PickerMgr", "fields": { "gFace": [the
// character's default face, its photo face] } }.
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "core/image/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneSingleton.h"
#include "services/share/FileChooser.h"

namespace Prj::Util {

class PickerMgr : public engine::SceneSingleton<PickerMgr> {
public:
    static constexpr uintmax_t kMaxFileBytes = 32u * 1024 * 1024;
    static constexpr int64_t kMaxPixels = 40'000'000;  // a 40-megapixel photo at most
    static constexpr int kFacePixels = 256;            // the face texture's side

    std::vector<engine::Node*> gFace;  // [0] the default face, [1] the photo face
    engine::Node* face = nullptr;      // the photo face's sprite node
    std::string log;                   // the picker's results, as they came

    // The photo popup's pick button.
    void OpenPicker();
    // Picks `path` as if the chooser had returned it (a dropped file).
    void PickFile(const std::filesystem::path& path);
    void ResetFace();

    // The pixels a picked file gives: cut square, scaled, round. Empty with `error` set when it cannot.
    static core::Image MakeFace(const std::filesystem::path& path, std::string& error);

    bool IsBusy() const { return chooser_.IsOpen() || loading_.valid(); }
    // Blocks until the chooser and the decoding have answered (tests); the answers are applied by the
    // next Update.
    void WaitForWorkers();

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void Update() override;
    void OnFileDropped(const std::string& path) override;

private:
    struct Loaded {
        core::Image image;
        std::string error;
        std::filesystem::path path;
    };
    void ShowPhoto();
    void Say(const std::string& line);
    void OnAnswer(const FileChooser::Answer& answer);
    void OnLoaded(Loaded loaded);

    FileChooser chooser_;
    std::future<Loaded> loading_;
};

}  // namespace Prj::Util
