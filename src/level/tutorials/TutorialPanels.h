#pragma once

#include "engine/ui/Builder.h"

struct TutorialPage;

/// The tutorial panels that the game has, by name: those of assets/tutorials/.
namespace TutorialPanels {

/// Gives a tutorial another form for its own level, in place of its pages. The template's object must begin hidden.
void Register(const std::string& name, Template panel);
bool Exists(const std::string& name);

/// Adds the hidden panel, named `name`. A tutorial that is unknown or faulty is logged, and gives nothing.
Ref<SceneObject> Make(const std::string& name, SceneObject& host);
/// The same, but always as pages, which can be read on any screen.
Ref<SceneObject> MakePages(const std::string& name, SceneObject& host);

/// The check box "Don't show this again", which stores its tutorial's wish when it goes. Every tutorial offers it
/// ticked, so that a tutorial that is simply closed is not shown again.
ui::Builder AddDontShowAgainToggle(ui::Builder parent);

/// Fills a column with the title, the picture and the text of one page.
void FurnishPage(ui::Builder page, const std::string& name, const TutorialPage& content);

}  // namespace TutorialPanels
