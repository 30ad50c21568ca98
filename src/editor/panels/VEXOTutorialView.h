#pragma once

#include "editor/panels/EditorWidgets.h"

namespace LumaroEditor {

/// A numbered section of the help, by the keys of its terms.
struct UIQestEditorTutorialItem {
    explicit UIQestEditorTutorialItem(int number);

    bool HasTitle() const;
    bool HasIcons() const;

    std::string Icons;
    std::string Title;
    std::string Description;
};

/// The editor's help: an introduction and numbered sections. In their terms, a name such as "{ObstacleA}" stands for
/// that entry's picture in the quest's environment.
class VEXOTutorialView : public EditorPanel<VEXOTutorialView> {
    void OnMainViewInitialized() override;
    void FurnishSection(ui::Builder card, const UIQestEditorTutorialItem& item);
    Caption WithPictures(std::string key) const;
};

}  // namespace LumaroEditor
