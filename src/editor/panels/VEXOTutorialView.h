#pragma once

#include "editor/panels/EditorWidgets.h"

namespace LumaroEditor {

/// The editor's help: an introduction and numbered sections. In their terms, a name such as "{ObstacleA}" stands for
/// that entry's picture in the quest's environment.
class VEXOTutorialView : public EditorPanel<VEXOTutorialView> {
    void OnMainViewInitialized() override;
    void AddSection(ui::Builder list, int number);
    Caption WithPictures(std::string key) const;
};

}  // namespace LumaroEditor
