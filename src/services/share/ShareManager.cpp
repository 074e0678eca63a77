// Contents: 1. binding, 2. captures, 3. the title card, 4. sharing and the notice.
#include "services/share/ShareManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"
#include "engine/Engine.h"
#include "engine/RenderBackend.h"
#include "engine/template/Binder.h"
#include "services/analytics/Analytics.h"
#include "services/share/ScreenCapture.h"
#include "services/share/ShareUtils.h"

namespace Quellin::Platform {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::CaptureMethod;
using Quellin::util::ScreenCapture;

namespace {

// A missing label or one without a text part is skipped, so callers need not check their nodes.
void SetLabel(engine::Node* label, const std::string& value) {
    if (label && label->text) label->text->value = value;
}

// The folder as the player knows it: the home folder as "~", a long path cut in front.
std::string ShortPath(const std::filesystem::path& folder) {
    const std::string full = folder.string();
    const char* home = std::getenv("HOME");
    // Only a match at the very start counts. With HOME /home/ann, the folder /home/ann/Pictures
    // skips 9 characters and becomes "~/Pictures".
    const size_t skip = home && *home && full.rfind(home, 0) == 0 ? std::strlen(home) : 0;
    std::string_view rest(full);
    rest.remove_prefix(skip);
    constexpr size_t kMax = 40;
    std::string s = skip ? "~" : "";
    // The result is at most 40 long: a rest of 50 keeps its last 37 behind "...", which also
    // replaces the "~". A rest that gets here has at least 40, so the subtraction cannot wrap.
    if (rest.size() + s.size() > kMax) {
        rest.remove_prefix(rest.size() - (kMax - 3));
        s = "...";
    }
    s.append(rest);
    return s;
}

// Jobs count from 0 but the prefabs from 01: job 0 gives Image_Job01 and job 9 gives Image_Job10.
std::string JobImgPath(int job) {
    char path[64];
    std::snprintf(path, sizeof path, "Prefabs/JobImg/Image_Job%02d", job + 1);
    return path;
}

}  // namespace

// --- 1. Binding
// ---------------------------------------------------------------------------------------------

void ShareManager::Bind(engine::Binder& binder) {
    binder.BindNodes("gCapture", gCapture);
    binder.BindNode("gCard", gCard);
    binder.BindNode("gImgParent", gImgParent);
    binder.BindNode("tJobName", tJobName);
    binder.BindNode("tJobDescription", tJobDescription);
    binder.BindNodes("gTitle", gTitle);
    binder.BindNode("gNotice", gNotice);
    binder.BindNode("tNotice", tNotice);
}

void ShareManager::Awake() {
    RegisterHandler("TouchOpenFolder", [this] { TouchOpenFolder(); });
    if (gCard) gCard->SetActive(false);
    if (gNotice) gNotice->SetActive(false);
}

// --- 2. Captures
// --------------------------------------------------------------------------------------------

void ShareManager::SharePostImage() {
    StartCoroutine("SharePostImage", SharePostImageRoutine());
}

engine::Routine ShareManager::SharePostImageRoutine() {
    // The shared screenshot is emptied before the wait, so a reader finds no old picture in the
    // meantime. _tex keeps its picture until MakePostImage replaces it.
    GLOBAL::ScreenShot = {};
    co_await engine::WaitForSeconds(0.3f);
    MakePostImage(false);
}

// The layers a capture shows: the scene (not the kept service nodes), and of the canvas only the capture
// roots, plus this node's title card for the picture with the card; never the notice.
bool ShareManager::IsCaptured(const engine::Node& n, bool withTitleCard) const {
    const engine::Node* parent = n.parent();
    if (parent == &engine().Root()) return &n == &engine().SceneRoot();
    // Tested ahead of the parent rule below, which would let the notice through if it were not a
    // direct child of the canvas.
    if (&n == gNotice) return false;
    // The canvas is not bound by itself; it is taken to be the parent of the first capture root,
    // so the capture roots should share one parent.
    const engine::Node* canvas = gCapture.empty() || !gCapture.front() ? nullptr : gCapture.front()->parent();
    // Nodes elsewhere in the tree pass here. What a capture leaves out is decided at the canvas's
    // direct children, each taking its subtree along.
    if (parent != canvas) return true;
    if (&n == node()) return withTitleCard;
    return std::find(gCapture.begin(), gCapture.end(), &n) != gCapture.end();
}

void ShareManager::MakePostImage(bool withTitleCard) {
    engine::RenderBackend* render = engine().renderBackend();
    if (!render) {
        core::Log::Info("makePostImage: no renderer (headless), nothing captured");
        return;
    }
    const engine::Letterbox screen = render->ScreenLetterbox();
    const auto w = static_cast<float>(screen.PixelWidth()), h = static_cast<float>(screen.PixelHeight());
    const engine::Rect frame = withTitleCard ? ScreenCapture::TitleCardFrame(w, h)
                                             : ScreenCapture::CharacterFrame(w, h, GLOBAL::bSlideShow);
    core::Log::Debug("makePostImage:(x:" + std::to_string(frame.x) + ", y:" + std::to_string(frame.y) +
                     ", width:" + std::to_string(frame.w) + ", height:" + std::to_string(frame.h) + ")");
    // The card is active only around the capture, which is synchronous, so it is hidden again
    // before this method returns.
    if (withTitleCard && gCard) gCard->SetActive(true);
    core::Image picture = ScreenCapture::GetPartialScreenshot(
        engine(), CaptureMethod::RenderToTex_Synch, frame,
        [this, withTitleCard](const engine::Node& n) { return IsCaptured(n, withTitleCard); });
    if (withTitleCard && gCard) gCard->SetActive(false);
    // The copy has to come before the move, which gives the pixels to _tex, the picture ShareSC
    // saves. An empty capture replaces both too, and ShareSC then reports that there is no
    // picture.
    GLOBAL::ScreenShot = picture;
    _tex = std::move(picture);
}

// --- 3. The title card
// --------------------------------------------------------------------------------------

void ShareManager::PlaceTitleCard() {
    // The last share's job image goes first so that images do not pile up. The pointer is cleared
    // because the early return below would otherwise leave it dangling.
    if (gJobImg) {
        engine().Destroy(gJobImg);
        gJobImg = nullptr;
    }
    const std::string& locale = GLOBAL::sLocale;
    // Titles come in three kinds, Korean, Japanese and one for the rest, while the job texts below
    // have five languages. German therefore shows title 2 with German job texts.
    const size_t title = locale == "Korean" ? 0 : locale == "Japanese" ? 1 : 2;
    for (size_t i = 0; i < gTitle.size(); ++i)
        if (gTitle[i]) gTitle[i]->SetActive(i == title);
    const int job = GLOBAL::MyJob;
    // MyJob indexes the text tables, so it must lie in 0 to kJobCount - 1. Otherwise the labels
    // are blanked and the card is captured without a job image.
    if (job < 0 || static_cast<size_t>(job) >= DEFINE::kJobCount) {
        core::Log::Warn("share: no job for the title card (MyJob " + std::to_string(job) + ")");
        SetLabel(tJobName, "");
        SetLabel(tJobDescription, "");
        return;
    }
    // English is the default and the locales below override it, so a locale without tables of its
    // own still gets texts.
    const DEFINE::JobTexts* names = &DEFINE::JOB_NAME_EN;
    const DEFINE::JobTexts* lines = &DEFINE::JOB_DISCRIPTION_EN;
    if (locale == "Korean") names = &DEFINE::JOB_NAME, lines = &DEFINE::JOB_DISCRIPTION;
    if (locale == "Japanese") names = &DEFINE::JOB_NAME_JP, lines = &DEFINE::JOB_DISCRIPTION_JP;
    if (locale == "Russian") names = &DEFINE::JOB_NAME_RU, lines = &DEFINE::JOB_DISCRIPTION_RU;
    if (locale == "German") names = &DEFINE::JOB_NAME_DE, lines = &DEFINE::JOB_DISCRIPTION_DE;
    SetLabel(tJobName, std::string((*names)[static_cast<size_t>(job)]));
    SetLabel(tJobDescription, std::string((*lines)[static_cast<size_t>(job)]));
    if (gImgParent) gJobImg = engine().Instantiate(JobImgPath(job), gImgParent);
}

// --- 4. Sharing and the notice
// ------------------------------------------------------------------------------

void ShareManager::ShareTo(int type, bool postImage) {
    // Out-of-range values move to the nearest end: -1 becomes 0 and 7 becomes 2. A service that is
    // not available then falls back to Etc.
    eShareType = static_cast<ShareType>(std::clamp(type, 0, 2));
    if ((eShareType == ShareType::Twitter && !Share::ShareUtils::IsTwitterAvailable()) ||
        (eShareType == ShareType::Facebook && !Share::ShareUtils::IsFacebookAvailable()))
        eShareType = ShareType::Etc;
    // With postImage a new picture with the title card is taken before sharing; without it ShareSC
    // uses what the last capture left in _tex.
    if (postImage) {
        StartCoroutine("ShareWithTitle", ShareWithTitleRoutine());
        return;
    }
    ShareSC();
}

void ShareManager::SharePostImageWithText() {
    // Shares by the eShareType already set, since no type is passed here.
    StartCoroutine("ShareWithTitle", ShareWithTitleRoutine());
}

engine::Routine ShareManager::ShareWithTitleRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    // The order matters: the card is filled in before it is captured, and the capture sets _tex
    // before ShareSC reads it.
    PlaceTitleCard();
    MakePostImage(true);
    ShareSC();
}

void ShareManager::ShareSC() {
    Analytics* analytics = Analytics::Inst;
    // The type decides only which analytics event is sent; all three end in the same save through
    // sheet_.
    switch (eShareType) {
        case ShareType::Facebook:
            core::Log::Debug("doing FB share...");
            if (analytics) analytics->onShareToFacebook();
            break;
        case ShareType::Twitter:
            core::Log::Debug("doing Twitter share...");
            if (analytics) analytics->onShareToTwitter();
            break;
        case ShareType::Etc:
            if (analytics) analytics->onShareToNative();
            break;
    }
    if (_tex.IsEmpty()) {
        core::Log::Warn("share: no picture captured, nothing shared");
        ShowNotice("No picture to share yet", false);
        return;
    }
    // A true result only means that the save is under way; how it ended comes through Poll in
    // Update. On false the notice is left as it is.
    if (sheet_.Save(_tex, core::WallClock::CurrentNow())) ShowNotice("Saving the picture...", false);
}

void ShareManager::Update() {
    if (auto result = sheet_.Poll()) {
        if (result->ok) {
            // Set only on success, so after a failed save TouchOpenFolder still has the folder of
            // the last good one.
            lastSaved_ = result->path;
            core::Log::Info("share: picture saved to " + result->path.string());
            ShowNotice("Picture saved\n" + ShortPath(result->path.parent_path()) + "\n" +
                           result->path.filename().string(),
                       true);
        } else {
            core::Log::Error("share: " + result->error);
            ShowNotice("Could not save the picture", false);
        }
    }
    // A positive value means that the notice is showing. It counts down in unscaled time, so
    // slowing or pausing the game's clock does not hold it on screen.
    if (noticeLeft_ > 0) {
        noticeLeft_ -= engine().clock().unscaledDeltaTime();
        if (noticeLeft_ <= 0 && gNotice) gNotice->SetActive(false);
    }
}

// A new line replaces the one on show and restarts the countdown. Without a notice node the timer
// is not started. PickerMgr shows its messages through here too.
void ShareManager::ShowNotice(const std::string& line, bool canOpen) {
    SetLabel(tNotice, line);
    if (!gNotice) return;
    gNotice->SetActive(true);
    // The button is set each time, because the notice node is reused and would keep the state of
    // the last message.
    if (engine::Node* open = gNotice->Find("BtnOpenFolder")) open->SetActive(canOpen);
    noticeLeft_ = kNoticeSeconds;
}

void ShareManager::TouchOpenFolder() {
    // Nothing has been saved yet in this case, so there is no folder to open.
    if (lastSaved_.empty()) return;
    Share::DesktopShareSheet::OpenFolder(lastSaved_.parent_path());
}

}  // namespace Quellin::Platform
