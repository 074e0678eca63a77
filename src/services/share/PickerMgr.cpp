// Contents: 1. binding and start, 2. picking, 3. the face's pixels, 4. showing and resetting.
#include "services/share/PickerMgr.h"

#include <fstream>
#include <memory>
#include <system_error>

#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/image/CircleMask.h"
#include "engine/image/ImageFile.h"
#include "engine/image/ImageResize.h"
#include "engine/template/Binder.h"
#include "services/share/ShareManager.h"

namespace Prj::Util {

using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

namespace {

void SavePicture() {
    if (DataMgr::Inst) DataMgr::Inst->SavePicture();
}

}  // namespace

// --- 1. Binding and start
// -----------------------------------------------------------------------------------

void PickerMgr::Bind(engine::Binder& binder) {
    binder.BindNodes("gFace", gFace);
    // face is a second pointer to gFace[1]; with fewer than two nodes it stays as it was and
    // ShowPhoto does nothing.
    if (gFace.size() > 1) face = gFace[1];
}

void PickerMgr::Start() {
    // The load comes before the flag is read, so a photo it restores is shown at once.
    if (DataMgr::Inst) DataMgr::Inst->LoadPicture();
    if (GLOBAL::bFaceHave) ShowPhoto();
}

void PickerMgr::Update() {
    // Both workers are polled without waiting, and their results are applied here, on the thread
    // that calls Update, so the workers touch neither nodes nor GLOBAL.
    if (auto answer = chooser_.Poll()) OnAnswer(*answer);
    if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        OnLoaded(loading_.get());
}

void PickerMgr::WaitForWorkers() {
    // The chooser's answer starts the decoding only in Update; wait for both in turn.
    while (chooser_.IsOpen()) {
        if (auto answer = chooser_.Poll()) {
            OnAnswer(*answer);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The decoded face is only waited for, not taken: the future stays valid and the next Update
    // passes it to OnLoaded.
    if (loading_.valid()) loading_.wait();
}

// --- 2. Picking
// -------------------------------------------------------------------------------------------------

void PickerMgr::OpenPicker() {
    // Busy covers the decoding as well as the open dialog, so a new choice has to wait until
    // OnLoaded has been given the last one.
    if (IsBusy()) {
        core::Log::Info("picker: already choosing a photo");
        return;
    }
    chooser_.Open();
}

void PickerMgr::OnAnswer(const FileChooser::Answer& answer) {
    switch (answer.outcome) {
        case FileChooser::Outcome::Picked:
            core::Log::Debug("Image Location : " + answer.path.string());
            log += "\nImage Path : " + answer.path.string();
            // The chooser's future is already empty here; from now on loading_ keeps IsBusy true.
            PickFile(answer.path);
            break;
        case FileChooser::Outcome::Cancelled:
            core::Log::Debug("Cancel by user");
            log += "\nCancel by user";
            break;
        case FileChooser::Outcome::NoChooser:
            core::Log::Warn("Error : no file chooser (zenity or kdialog) could be started");
            log += "\nError :no file chooser";
            Say("No file chooser found: drop a picture file on the window instead");
            break;
        case FileChooser::Outcome::Failed:
            core::Log::Warn("Error : the file chooser " + answer.program + " failed");
            log += "\nError :" + answer.program + " failed";
            Say("The file chooser failed");
            break;
    }
}

void PickerMgr::PickFile(const std::filesystem::path& path) {
    // Only the decoding is checked, so a dropped file is accepted while the chooser is open. A
    // path that arrives during decoding is let go, not queued.
    if (loading_.valid()) {
        core::Log::Info("picker: still reading the last photo");
        return;
    }
    // The path is captured by copy because the caller's may be a temporary, as in OnFileDropped.
    // MakeFace is static and works on its arguments alone, so the worker needs nothing from this
    // object.
    loading_ = std::async(std::launch::async, [path] {
        Loaded l;
        l.path = path;
        l.image = MakeFace(path, l.error);
        return l;
    });
}

void PickerMgr::OnFileDropped(const std::string& path) {
    core::Log::Debug("Image Location : " + path);
    log += "\nImage Path : " + path;
    PickFile(path);
}

// --- 3. The face's pixels
// ------------------------------------------------------------------------------------

core::Image PickerMgr::MakeFace(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) {
        error = "cannot read the file";
        return {};
    }
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) {
        error = "the file is too large (" + std::to_string(size / (1024 * 1024)) + " MB, at most 32 MB)";
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read the file";
        return {};
    }
    // The dimensions are read before the full decode, because a small compressed file can unpack
    // to a huge picture.
    const std::optional<engine::PictureSize> dims = engine::PictureSizeOf(bytes);
    if (!dims) {
        error = "the file is not a picture (PNG, JPEG, WebP, BMP or GIF)";
        return {};
    }
    // The product is taken in 64 bits so that large sides cannot overflow an int. 8000 x 5000 is
    // exactly 40,000,000 and passes; 8001 x 5000 is refused.
    if (static_cast<int64_t>(dims->width) * dims->height > kMaxPixels) {
        error = "the picture is too large (" + std::to_string(dims->width) + " x " +
                std::to_string(dims->height) + ", at most 40 megapixels)";
        return {};
    }
    core::Image picture = engine::DecodeImage(bytes, path.string());
    if (picture.IsEmpty()) {
        error = "the picture is damaged";
        return {};
    }
    // Cropping before scaling keeps the proportions: 4000 x 3000 becomes 3000 x 3000, losing 500
    // columns on each side, then 256 x 256. The circle is cut last, at the final size, so its edge
    // is not resampled.
    core::Image square = engine::CropCentredSquare(picture);
    core::Image scaled = engine::ScaleTexture(square, kFacePixels, kFacePixels);
    engine::ApplyCircleMask(scaled);
    return scaled;
}

void PickerMgr::OnLoaded(Loaded loaded) {
    // An empty image is the sign of failure, with the reason in error. Returning here leaves the
    // current face, the flag and the save as they were.
    if (loaded.image.IsEmpty()) {
        core::Log::Warn("err 3:" + loaded.path.string() + ": " + loaded.error);
        Say("This photo cannot be used: " + loaded.error);
        return;
    }
    // The global image and flag are set first, because ShowPhoto copies its sprite from tFace and
    // the save should come after both.
    GLOBAL::tFace = std::move(loaded.image);
    GLOBAL::bFaceHave = true;
    ShowPhoto();
    SavePicture();
}

// --- 4. Showing and resetting
// -------------------------------------------------------------------------------

void PickerMgr::ShowPhoto() {
    if (gFace.size() < 2 || !gFace[0] || !face || !face->sprite) return;
    // The sprite gets its own shared copy, so a later change to tFace does not alter what is drawn
    // until ShowPhoto runs again.
    face->sprite->image = std::make_shared<const core::Image>(GLOBAL::tFace);
    face->SetActive(true);
    gFace[0]->SetActive(false);
}

void PickerMgr::ResetFace() {
    if (face) face->SetActive(false);
    if (!gFace.empty() && gFace[0]) gFace[0]->SetActive(true);
    // The flag is cleared before saving, so the save is made with no photo in use. The pixels in
    // tFace are left alone.
    GLOBAL::bFaceHave = false;
    SavePicture();
}

void PickerMgr::Say(const std::string& line) {
    if (Quellin::Platform::ShareManager::Inst) Quellin::Platform::ShareManager::Inst->ShowNotice(line, false);
}

}  // namespace Prj::Util
