#pragma once

#include "engine/ui/Graphics.h"
#include "shell/framework/FactorySystem.h"
#include "shell/framework/Singleton.h"

class ErrorCanvas;

/// A badge that follows a faulty row over the screen, and shows the row's errors in a bubble when it is tapped.
class ErrorPopup : public Component, public FactorySystem::IPooledObject {
public:
    struct ErrorPopupProperties : FactorySystem::IPooledObjectProperties {
        Ref<ErrorCanvas> Canvas;
    };

    void Begin(const FactorySystem::IPooledObjectProperties& properties) override;
    void Execute() override;
    void End() override;

    void AddMessage(const std::string& message);
    void ToggleMessage() { PopupRoot->SetActive(!PopupRoot->IsActive()); }
    void OnAnyAct() { PopupRoot->SetActive(false); }

    Ref<ui::Label> ErrorText;
    Ref<SceneObject> PopupRoot;

private:
    void OnLateFrame() override { Execute(); }

    ErrorPopupProperties _properties;
};

/// The spot on a block where its row's errors are pinned. They share one popup, until the next compilation.
class ErrorCanvas : public Component {
public:
    void Initialize();
    void ShowError(const std::string& errorMessage);
    void Clear();

private:
    void OnDestroy() override { Clear(); }

    Ref<ErrorPopup> _currPopup;
};

/// The widget that holds the popups.
class ErrorRoot : public Corvel::Singleton<ErrorRoot> {};
