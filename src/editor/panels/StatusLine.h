#pragma once

#include "editor/panels/EditorWidgets.h"

namespace LumaroEditor {

/// Says why the quest is not valid, or else what the next tap will do; and has the button that leaves a mode.
class StatusLine : public EditorPanel<StatusLine> {
    void OnMainViewInitialized() override;
    void Show();
    Caption Hint() const;
};

}  // namespace LumaroEditor
