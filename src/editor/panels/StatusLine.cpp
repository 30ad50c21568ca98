/*
 * Shows one line of text under a sign, either the quest's error or a hint for the current mode,
 * beside the buttons that leave a mode. The text is chosen afresh whenever the level or the mode
 * changes, while the buttons follow flags of the editor by themselves.
 */
#include "editor/panels/StatusLine.h"

#include "terms/Vexo.h"

using namespace ui::theme;

namespace LumaroEditor {

using enum EditorMode;
namespace Hints = ScriptTerms::Vexo_Editor_Hints;

void StatusLine::OnMainViewInitialized() {
    ui::Builder line = object;
    line.Padding({20, 4}).Spacing(14).FollowsText().Icon("Sign", "icons/hint", 44);
    // The message grows to fill the line, which keeps the buttons at its end.
    line.Label("Message").FontSize(kSmallText).Justify(TextAlign::Start).Size(0, 84).Grow();
    line.RoundButton("CancelButton", "icons/close", kTouchTarget)
        .At(0, 3)
        .ShownWhile(editor.CancelButtonVisible)
        .OnClick(editor, &VEXOEdytorView::CancelEdit);
    line.Button("CloseSelectionMode", Hints::Done, "icons/check")
        .Tint(kGreen)
        .MinHeight(kTouchTarget)
        .At(0, 3)
        .ShownWhile(editor.SelectingItemsToActivateMode)
        .OnClick(editor, &VEXOEdytorView::DisableSelectOptionsMode);

    // Both events are needed: a changed level can bring or clear an error, and a changed mode
    // calls for another hint.
    editor.OnLevelModified.Add(this, &StatusLine::Show);
    editor.OnEditorModeChange.Add(this, &StatusLine::Show);
}

void StatusLine::Show() {
    ui::Builder line = object;
    // An error gives way to the hint while the action buttons are hidden, even if the quest is not
    // valid.
    const bool showsError = !editor.ValidQuest && editor.ActionButtonsVisible;
    line.Outline(kRed, showsError ? 5 : 0);
    line["Sign"].Tint(showsError ? kRed : kOrange).Get<ui::Image>().sprite =
        showsError ? "icons/warning" : "icons/hint";
    line["Message"].Get<ui::Label>().SetText(showsError ? Caption::OfTerm(editor.ErrorMessage) : Hint());
}

Caption StatusLine::Hint() const {
    switch (editor.GetEditorMode()) {
        case Normal: return Hints::Normal;
        case Drag: return Hints::Move;
        case Resize: return Hints::Resize;
        case Delete: return Hints::Delete;
        case ConnectActivables: return Hints::Link;
        case PanelDrag: return Hints::Finish;
        // The hint for placing depends on what is being placed, so these two modes go on below the
        // switch.
        case Place:
        case PlaceAndDrag: break;
    }
    if (editor.CurrentQuestMapTerrainTile) return Hints::Paint;
    // `CurrentEntry` is not checked, so it has to be set in both placing modes when there is no
    // terrain tile.
    return EditHelper::IsBigObject(editor.CurrentEntry->Type) ? Hints::Draw : Hints::Place;
}

}  // namespace LumaroEditor
