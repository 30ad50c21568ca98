#pragma once

#include "engine/ui/Builder.h"
#include "engine/ui/InputField.h"

/// Asks for a new player's name and then for the module to start with. In place of a name it also takes the commands
/// "/debug", for the developers' information, and "/sync", which reads the translations again.
class NewAccountPopup : public Component {
public:
    void CheckNewAccountName();
    void ConfirmName();
    /// A command, and an edition without `Step2`, skip it too.
    void SkipStep2IfCreatingTeacherAccount();
    void ChooseStartingModule(int index);
    void CreateNewAccount();

    Ref<SceneObject> Step1;
    Ref<SceneObject> Step2;
    Ref<ui::InputField> input;
    Ref<ui::Button> yesButton;
    Ref<ui::Label> InfoMessage;
    std::vector<Ref<SceneObject>> ModuleButtons;
    Ref<ui::Button> CreateAccountButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetStartingModulesTexts();
    void ShowStep(int step);
    std::string TypedName() const;

    int SelectedModule = 0;
};

/// The hidden "NewAccountPopUp".
ui::Builder AddNewAccountPopup(ui::Builder canvas);
