#pragma once

#include "editor/UIQuestMapItem.h"
#include "editor/view/VEXOEdytorView.h"
#include "engine/ui/Builder.h"

/// What the editor's panels have in common.
namespace LumaroEditor {

/// Between the panels, and from them to the edges of the screen.
inline constexpr float kEdge = 20;

/// A part of the editor's screen, which fills itself once the quest is open. Add it after the editor's view.
template <class Panel>
class EditorPanel : public ViewSingleton<Panel> {
public:
    EditorPanel() { editor.OnViewInitialized.Add(this, &EditorPanel::OnMainViewInitialized); }

protected:
    virtual void OnMainViewInitialized() = 0;

    VEXOEdytorView& editor = *VEXOEdytorView::Instance();

private:
    /// It returns with its scene.
    void OnDestroy() override {}
};

Caption GetQuestItemName(const UIQuestMapItem& entry);

/// Adds "Picture", a square for `ShowPicture` to fill.
ui::Builder AddPicture(ui::Builder parent, float size);
void ShowPicture(ui::Builder picture, const UIQuestMapItem& entry);

ui::Builder AddMinusButton(ui::Builder parent, std::function<void()> decrease);
ui::Builder AddPlusButton(ui::Builder parent, std::function<void()> increase);

/// Lays a button over each end of a scroll view, shown while there is more on that side. The view moves for as long as
/// a mouse or a finger rests on one.
void AddScrollButtons(ui::Builder scroll);

/// Moves a widget of the canvas so that it lies around that point of the screen, or as near as `room` allows.
void PlaceWithin(ui::Builder widget, Vector2 centre, const Rect& room);

}  // namespace LumaroEditor
