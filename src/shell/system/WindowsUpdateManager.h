#pragma once

#include "engine/Network.h"
#include "engine/scene/Component.h"
#include "shell/config/GameVersion.h"

/// Looks for a newer version once in a run, downloads its installer in the background and offers to start it. It asks
/// its questions on the main menu only, and does nothing unless the setting "gameVersionUrl" is an HTTPS address. The
/// record there reads
///
///     {"Major": 1, "Minor": 2, "Revision": 0, "url": "https://...", "sha256": "the installer's digest in hex"}
class WindowsUpdateManager : public Component {
public:
    /// The day from which the check is due again.
    static constexpr const char* LastVersionCheckDateKey = "LastVersionCheckDate";
    static constexpr const char* NewestDownloadedVersionKey = "NewestDownloadedVersion";
    static constexpr const char* NewestDownloadedVersionInstallerKey = "NewestDownloadedVersionInstaller";
    /// Of the data folder, for the installers.
    static constexpr const char* kFolder = "updates";
    static constexpr const char* NewestDownloadedVersionDigestKey = "NewestDownloadedVersionDigest";

private:
    void OnFirstFrame() override;

    Routine Check();
    Routine Download();
    Routine Fetch(HttpRequest request);
    bool ReadVersionRecord(const HttpResponse& response);
    void KeepInstaller(const HttpResponse& response) const;

    void OfferDownload();
    void DownloadNow();

    bool isNewerVersionAvailable = false;
    GameVersion installedVersion;
    GameVersion newestVersion;
    std::string newestDigest;
    std::unique_ptr<HttpExchange> exchange;
};

// The windows of the update check. Each lies on the canvas that it shows, and every answer removes it.

/// Asks whether to download the newer version.
class NewVersionInfoWindowBehaviour : public Component {
public:
    /// Set by whoever opens the window.
    std::function<void()> DownloadNowCallback;

    void DownloadNow();
    /// The question comes again in a week.
    void RemindInWeek();
    /// It comes again in a month.
    void DoItMyself();
};

/// Offers to start the downloaded installer.
class NewVersionInstallWindowBehaviour : public Component {
public:
    void InstallNow();
    void InstallLater();
};

/// Says that the download goes on behind the game, or how to install by hand.
class NewVersionBackgroundDownloadWindowBehaviour : public Component {
public:
    void Ok();
};
