/*
 * Runs the update as routines that wait for the main menu before they ask anything. Check first
 * offers an installer kept from an earlier download; failing that, it fetches the version record
 * if the check is due, and offers the download. Download fetches the installer, and KeepInstaller
 * compares its digest, writes the file and stores its version, name and digest in the preferences.
 * ReadyInstaller later reads those same keys, both to offer the installer and again just before
 * starting it.
 */
#include "shell/system/WindowsUpdateManager.h"

#include "base/Crypto.h"
#include "base/DateTime.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/HostSystem.h"
#include "engine/Preferences.h"
#include "engine/ui/Builder.h"
#include "shell/LoadingSceneManager.h"
#include "shell/Utils.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/MainMenu.h"

namespace {

using namespace ui::theme;
using Manager = WindowsUpdateManager;
namespace Terms = ScriptTerms::MainMenu_Update;

constexpr const char* kDatePattern = "yyyy-MM-dd";
// Together with "Buttons" and "LaterButton" this makes up a path in the list of KeysController.
// Renaming any of the three there or here alone cuts the window off from the back key.
constexpr const char* kWindowName = "NewVersionWindow";
constexpr int kSortingOrder = 1000;

// The answer is a method of the window's own behaviour, so a choice cannot be paired with another
// window's.
template <class Behaviour>
struct Choice {
    const char* name;
    Term caption;
    Color color;
    void (Behaviour::*answer)();
};

/// The back key presses the choice named "LaterButton".
template <class Behaviour>
Behaviour& ShowWindow(const Caption& message, const std::vector<Choice<Behaviour>>& choices) {
    Behaviour* behaviour = nullptr;
    Instantiate(nullptr, "UpdateCanvas", [&](SceneObject& canvas) {
        canvas.Add<ui::Canvas>(kSortingOrder);
        // The behaviour sits on the canvas itself, so destroying its object removes the whole
        // window. The returned reference is good only until then.
        behaviour = &canvas.Add<Behaviour>();
        ui::Builder window = ui::Builder(canvas).Popup(kWindowName).MinWidth(760);
        window.Icon("Picture", "icons/cloud-download", 110).Tint(kBlue);
        // Plain text, because a message may contain the installer's path, which has to appear
        // exactly as it is.
        window.Label("Message", message).FontSize(kButtonText).Get<ui::Label>().isRichText = false;
        ui::Builder buttons = window.Column("Buttons").Align(ui::Align::Stretch).MinWidth(420);
        for (const Choice<Behaviour>& choice : choices) {
            buttons.Button(choice.name, choice.caption).Tint(choice.color).OnClick(*behaviour, choice.answer);
        }
        window.Object().SetActive(true);
    });
    return *behaviour;
}

void ShowNotice(const Caption& message) {
    using Window = NewVersionBackgroundDownloadWindowBehaviour;
    ShowWindow<Window>(message, {{"LaterButton", Terms::Ok, kGreen, &Window::Ok}});
}

bool MayAsk() {
    // Looking for the window keeps questions from piling up: a download that finishes while its
    // notice is open waits until the notice is closed.
    return Scenes::Active().name == LoadingSceneManager::MAIN_MENU_SCENE_NAME && !Scenes::Find(kWindowName);
}

bool IsHttps(const std::string& url) {
    return url.starts_with("https://");
}

bool HasDigest(std::string_view content, const std::string& digest) {
    // ToHex writes small letters, so the record may give its digest in either case.
    return ToHex(Sha256(AsBytes(content))) == Text::ToLower(digest);
}

bool IsCheckDue() {
    const auto due = DateTime::Parse(Preferences::GetString(Manager::LastVersionCheckDateKey), kDatePattern);
    // A missing or unreadable date counts as due, so the first run checks. Only the day is stored,
    // without the hour: a reminder chosen on the 1st is kept as the 8th.
    return !due || *due <= DateTime::Now();
}

void PutOffUntil(DateTime day) {
    Preferences::SetString(Manager::LastVersionCheckDateKey, day.Format(kDatePattern));
    Preferences::Save();
}

std::string InstallerPath(const std::string& name) {
    return Files::Join(Files::Join(Engine::Current().dataFolder, Manager::kFolder), name);
}

/// The downloaded installer, if it is of a newer version and still is what was downloaded.
std::optional<std::string> ReadyInstaller() {
    const auto version = GameVersion::Parse(Preferences::GetString(Manager::NewestDownloadedVersionKey));
    const std::string name = Preferences::GetString(Manager::NewestDownloadedVersionInstallerKey);
    const std::string path = InstallerPath(name);
    // The order matters: the name must prove plain before its path is used, and the whole file is
    // read and hashed only when everything else holds. Once the downloaded version is the one
    // running, it is no longer newer and the offer stops.
    const bool isReady =
        version && version->IsNewerThan(GameVersion::Installed()) && Files::IsPlainName(name) && Files::Exists(path) &&
        HasDigest(Files::Read(path), Preferences::GetString(Manager::NewestDownloadedVersionDigestKey));
    return isReady ? std::optional(path) : std::nullopt;
}

void OfferInstallation() {
    using Window = NewVersionInstallWindowBehaviour;
    ShowWindow<Window>(Terms::InstallMessage,
                       {{"InstallNowButton", Terms::InstallNowButton, kGreen, &Window::InstallNow},
                        {"LaterButton", Terms::InstallLater, kSlate, &Window::InstallLater}});
}

}  // namespace

void WindowsUpdateManager::OnFirstFrame() {
    const std::string gameVersionUrl = Settings::Get("gameVersionUrl");
    // An empty setting turns the check off without a word; any other address that is not HTTPS
    // leaves a warning in the log.
    if (gameVersionUrl.empty()) return;
    if (!IsHttps(gameVersionUrl)) return Log::Warning("There is no update check: its address is not an HTTPS one.");
    StartRoutine(Check());
}

Routine WindowsUpdateManager::Check() {
    co_yield Until(MayAsk);
    // A kept installer takes the place of the check for this run, whatever the stored date says.
    if (ReadyInstaller()) {
        OfferInstallation();
    } else if (IsCheckDue() && Device<Network>().IsReachable()) {
        // The reply may have at most 64 << 10 = 65536 bytes, ample for a short record.
        const HttpRequest request{.url = Settings::Get("gameVersionUrl"), .maxReplyBytes = 64 << 10};
        co_yield Fetch(request);
        installedVersion = GameVersion::Installed();
        // The record must be read first, since that is what fills newestVersion; after a failure
        // the comparison is skipped.
        isNewerVersionAvailable = ReadVersionRecord(exchange->Await()) && newestVersion.IsNewerThan(installedVersion);
        if (!isNewerVersionAvailable) co_return;
        // The player may have left the main menu during the fetch.
        co_yield Until(MayAsk);
        OfferDownload();
    }
}

Routine WindowsUpdateManager::Download() {
    // Allows an hour and 512 << 20 bytes, which is 512 MiB. Redirects to other hosts are followed
    // here; whatever arrives must still match the record's digest in KeepInstaller.
    const HttpRequest request{
        .url = newestVersion.url, .timeoutSeconds = 3600, .maxReplyBytes = 512 << 20, .followsForeignRedirects = true};
    co_yield Fetch(request);
    // KeepInstaller reports failure by throwing, which ends up here as false.
    const bool isKept = Log::Guarded([this] { KeepInstaller(exchange->Await()); });
    // Let go before the wait, which can last as long as the player stays away from the main menu.
    exchange.reset();
    co_yield Until(MayAsk);
    if (isKept) {
        OfferInstallation();
    } else {
        ShowErrorBox(Terms::DownloadFailed);
    }
}

// Ends when the exchange is done, whether it succeeded or not; the caller then reads the outcome
// from `exchange`. There is one such member, so fetches must not overlap. The request is taken by
// value to outlive the caller's own across the frames.
Routine WindowsUpdateManager::Fetch(HttpRequest request) {
    exchange = Device<Network>().Send(request);
    while (!exchange->IsDone()) co_yield NextFrame();
}

bool WindowsUpdateManager::ReadVersionRecord(const HttpResponse& response) {
    // A bad status, broken JSON, a missing field or a wrong address all end in the catch below. By
    // then newestVersion may already be overwritten, so it counts only when the result is true.
    try {
        if (response.status != 200)
            throw std::runtime_error(Text::Format("status {0} {1}", response.status, response.error));
        const Json record = ParseJson(response.body);
        newestVersion = {record.at("Major"), record.at("Minor"), record.at("Revision"), record.at("url")};
        newestDigest = record.at("sha256");
        if (!IsHttps(newestVersion.url)) throw std::runtime_error("the installer's address is not an HTTPS one");
        return true;
    } catch (const std::exception& exception) {
        Log::Warning(std::string("The update check failed: ") + exception.what());
        return false;
    }
}

void WindowsUpdateManager::KeepInstaller(const HttpResponse& response) const {
    if (response.status != 200) {
        throw std::runtime_error(Text::Format("The download failed: status {0} {1}", response.status, response.error));
    }
    if (!HasDigest(response.body, newestDigest)) throw std::runtime_error("The installer does not match its digest.");

    // The query is cut off first, as it may contain slashes too: "files/setup.exe?from=a/b" gives
    // "setup.exe". A name that is not plain is replaced, so that it cannot lead out of the folder.
    const std::string offered = Text::Split(Text::Split(newestVersion.url, '?').front(), '/').back();
    const std::string name = Files::IsPlainName(offered) ? offered : "installer";
    // Written before the preferences, so that if writing throws, they do not name a file that was
    // never finished.
    Files::Write(InstallerPath(name), response.body);
    Preferences::SetString(NewestDownloadedVersionKey, newestVersion.ToString());
    Preferences::SetString(NewestDownloadedVersionInstallerKey, name);
    Preferences::SetString(NewestDownloadedVersionDigestKey, newestDigest);
    Preferences::Save();
}

void WindowsUpdateManager::OfferDownload() {
    using Window = NewVersionInfoWindowBehaviour;
    ShowWindow<Window>(Terms::NewVersionGameWindow,
                       {{"DownloadNowButton", Terms::DownloadNow, kGreen, &Window::DownloadNow},
                        {"LaterButton", Terms::RemindMeInWeek, kBlue, &Window::RemindInWeek},
                        {"DoItMyselfButton", Terms::DoItMyself, kSlate, &Window::DoItMyself}})
        .DownloadNowCallback = [this] { DownloadNow(); };
}

void WindowsUpdateManager::DownloadNow() {
    // Does not wait for MayAsk: the question is still on the screen here, and goes as soon as this
    // callback returns.
    ShowNotice(Terms::BackgroundDownloadMessage);
    StartRoutine(Download());
}

void NewVersionInfoWindowBehaviour::DownloadNow() {
    // No date is put off, so after a failed download the next run checks again.
    if (DownloadNowCallback) DownloadNowCallback();
    object.Destroy();
}

void NewVersionInfoWindowBehaviour::RemindInWeek() {
    PutOffUntil(DateTime::Now().AddDays(7));
    object.Destroy();
}

void NewVersionInfoWindowBehaviour::DoItMyself() {
    PutOffUntil(DateTime::Now().AddMonths(1));
    object.Destroy();
}

void NewVersionInstallWindowBehaviour::InstallNow() {
    object.Destroy();
    // Examined afresh, because the file may have changed or vanished while the window was open.
    const std::optional<std::string> installer = ReadyInstaller();
    if (!installer) {
        ShowErrorBox(Terms::DownloadFailed);
    } else if (Device<WindowsSystem>().Start(*installer, "", false)) {
        // The game quits only once the installer has started; otherwise it stays and tells the
        // player where the file is.
        ApplicationUtils::Quit();
    } else {
        ShowNotice(NamingPaths(Terms::InstallByHand, {{"{file}", *installer}}));
    }
}

void NewVersionInstallWindowBehaviour::InstallLater() {
    // Nothing is stored, so the next run offers the same installer again.
    object.Destroy();
}

void NewVersionBackgroundDownloadWindowBehaviour::Ok() {
    object.Destroy();
}
