#pragma once

#include "shell/dialogs/MessageBox.h"

class QuestSync;
class VexoCloudService;

/// A screen that talks to the portal: it can lock itself, ask the user in message boxes and synchronise the library.
class VexoCloudAbstractScreen : public Component {
public:
    static VexoCloudService& GetVexoCloudService();

    /// Adds "GuiScreenLock" and "MessageBoxLayer" on top of what the screen's object holds so far.
    void AddOverlays();

    /// Ends when the user has answered; the answer is then in `messageBoxResult`. The delay is in game time.
    Routine WaitMessageBox(Caption title, Caption message, MessageBox::MessageBoxButtons buttons, float delay = 0);
    /// The box destroys itself when it hides.
    MessageBox& DisplayMessageBox(Caption title, Caption message, MessageBox::MessageBoxButtons buttons);

    /// Locks are counted.
    void LockScreen();
    void UnlockScreen();
    bool IsLocked() const { return screenLocks > 0; }

    /// Synchronises in one go, and shows nothing unless it fails. `doLast` runs at the end in any case.
    Routine SyncCoroutine(std::function<void()> doLast);

    Ref<SceneObject> messageBoxLayer;
    Ref<SceneObject> guiScreenLock;

protected:
    /// Runs something that asks the portal. What it throws is logged and answered with false.
    static bool Attempt(const std::function<void()>& action);
    /// Null when the portal's list cannot be had.
    static std::unique_ptr<QuestSync> PlanSync();
    Routine ReportSyncWithoutNetwork();
    Routine ReportSyncError();

    MessageBox::MessageBoxButton messageBoxResult = MessageBox::MessageBoxButton::Cancel;
    /// A subclass sets it before it synchronises, and clears it afterwards.
    bool isSyncing = false;

private:
    static bool SyncAtOnce();

    int screenLocks = 0;
};
