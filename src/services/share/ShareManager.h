#pragma once
// Sharing a picture of the character. The HUD's share button has SharePostImage capture the character
// (the background and the character only) for the share popup; ShareTo hands that picture, or a new
// one with the job title card behind the character, to the share target. On the desktop neither the
// Facebook nor the Twitter app exists, so every share goes to the desktop's share sheet, which saves
// the picture under the pictures folder and shows a notice with the path and an "open folder" button.
//
// Template entry (the game scene): { "class": "ShareManager", "fields": { "gCapture": [the capture
// layers' roots], "gCard": card root, "gImgParent", "tJobName", "tJobDescription", "gTitle": [3],
// "gNotice", "tNotice" } }; the notice's button calls "TouchOpenFolder".
#include <filesystem>
#include <string>
#include <vector>

#include "core/image/Image.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneSingleton.h"
#include "services/share/DesktopShareSheet.h"

namespace Quellin::Platform {

class ShareManager : public engine::SceneSingleton<ShareManager> {
public:
    enum class ShareType { Facebook = 0, Twitter = 1, Etc = 2 };

    static constexpr const char* kSubject = "#Harnok!";
    static constexpr float kNoticeSeconds = 6;

    std::vector<engine::Node*> gCapture;  // what the character picture shows (background, character)
    engine::Node* gCard = nullptr;        // the job title card, drawn only into its capture
    engine::Node* gImgParent = nullptr;
    engine::Node* tJobName = nullptr;
    engine::Node* tJobDescription = nullptr;
    std::vector<engine::Node*> gTitle;  // 0 Korean, 1 Japanese, 2 every other language
    engine::Node* gJobImg = nullptr;
    engine::Node* gNotice = nullptr;
    engine::Node* tNotice = nullptr;

    core::Image _tex;  // the last capture
    ShareType eShareType = ShareType::Etc;

    void SharePostImage();
    void ShareTo(int type, bool postImage);
    void SharePostImageWithText();
    // Captures at once into _tex and GLOBAL::ScreenShot (the routines call it; benchmarks too).
    void MakePostImage(bool withTitleCard);

    // The share sheet (tests wait on its worker).
    Share::DesktopShareSheet& sheet() { return sheet_; }
    const std::filesystem::path& lastSaved() const { return lastSaved_; }

    // A short line on screen for a few seconds; `canOpen` adds the "open folder" button.
    void ShowNotice(const std::string& line, bool canOpen);

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Update() override;

private:
    engine::Routine SharePostImageRoutine();
    engine::Routine ShareWithTitleRoutine();
    void PlaceTitleCard();
    void ShareSC();
    void TouchOpenFolder();
    bool IsCaptured(const engine::Node& node, bool withTitleCard) const;

    Share::DesktopShareSheet sheet_;
    std::filesystem::path lastSaved_;
    float noticeLeft_ = 0;
};

}  // namespace Quellin::Platform
