#pragma once

#include "engine/ui/Builder.h"
#include "shell/config/GameConfig.h"

/// One edition's reference book: a tab for each chapter, with its tutorials and its blocks. It writes its pages when it
/// is first opened.
class Compendium : public Component {
public:
    explicit Compendium(Edition version) : CompendiumVersion(version) {}

    /// Tabs count from 1.
    void OpenCompendiumTab(int number);
    /// The book comes back when the tutorial is closed.
    void OpenTutorial(const std::string& name);

    Edition CompendiumVersion;
    int currentTabNumber = 1;
    /// Their children are the tab buttons and the pages, in the same order.
    Ref<SceneObject> tabs, content;

private:
    void OnCreate() override;
    void ShowTab(bool isOpen);
};

/// Keeps the running edition's book, and destroys the others.
class CompendiumManager : public Component {
public:
    SceneObject& Window() const { return *object.Child(0); }

    std::vector<Ref<Compendium>> Compendiums;

private:
    void OnCreate() override;
};

/// Adds the manager, and returns its hidden window "Compendium". The scene needs a tutorial host too.
ui::Builder BuildCompendium(ui::Builder canvas);
/// The round button that opens such a window.
ui::Builder BuildCompendiumButton(ui::Builder parent);
