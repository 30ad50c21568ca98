#pragma once

#include "engine/ui/Builder.h"

struct LanguagesConfig;

/// Offers the edition's languages as flags, "Flags/English" and so on. Choosing one hides the panel.
class LanguagePanelController : public Component {
public:
    void InstantiateFlags(const LanguagesConfig& config);
    void ClearContainer() { container->DestroyChildren(); }

    Ref<SceneObject> container;

private:
    void OnEnable() override;
};

/// Shows the current language's flag. A language that the edition does not offer gives way to English.
class FlagImageSetter : public Component {
public:
    explicit FlagImageSetter(Ref<ui::Image> currentLanguageFlag) : currentLanguageFlag(currentLanguageFlag) {}

    void ChangeGraphic();

private:
    void OnCreate() override;

    Ref<ui::Image> currentLanguageFlag;
};

/// Lets a label's letters shrink to fit in the listed languages only, by their codes.
class FontSizeOnLocalize : public Component {
public:
    FontSizeOnLocalize(float normalSize, std::vector<std::string> autoSizeLanguages)
        : normalSize(normalSize), autoSizeLanguages(std::move(autoSizeLanguages)) {}

    void OnRefresh();

private:
    void OnCreate() override;

    float normalSize;
    std::vector<std::string> autoSizeLanguages;
};

/// The hidden popup "LanguagePanel".
ui::Builder AddLanguagePanel(ui::Builder parent);
