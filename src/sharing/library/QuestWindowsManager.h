#pragma once

#include "engine/ui/Builder.h"
#include "quest/model/Quest.h"

class QuestLoadScreen;
class QuestQRCodeGenerator;
class QuestQRCodeScanner;
class QuestSaveWindow;
class QuestWizardWindow;

/// Opens the windows that a quest can be taken to, and the scenes.
class QuestWindowsManager : public Component {
public:
    void ShowQuestQRCode(QuestModel::QuestPtr quest);
    void ShowQuestSaveAsWindow(QuestModel::QuestPtr quest);
    void ShowQuestQRScanner();
    void ShowQuestLibrary();
    void ShowQuestWizard();

    void LoadQuestScene(QuestModel::QuestPtr quest);
    void LoadQuestEditorScene(QuestModel::QuestPtr quest);
    void LoadMainMenuScene();

    Ref<QuestSaveWindow> questSaveWindow;
    Ref<QuestQRCodeGenerator> questQRCodeGenerator;
    // These three are only in the main menu.
    Ref<QuestQRCodeScanner> questQRCodeScanner;
    Ref<QuestLoadScreen> questLoadScreen;
    Ref<QuestWizardWindow> questWizardWindow;

    /// What the player wants done with a quest that was scanned.
    Event<QuestModel::QuestPtr> onPlayQuestRequest, onEditQuestRequest;
};

/// Adds the manager with "SaveQuestWindow" and "QuestQRPreviewWindow".
QuestWindowsManager& AddQuestWindows(ui::Builder canvas);
/// Adds those, and below them "QuestLoadScreen", "QuestPreviewWindow", "QuestWizardScreen" and "ScanQRScreen".
QuestWindowsManager& AddQuestLibrary(ui::Builder canvas);
