/*
 * Opens the quest in the editor and converts between the screen and the board's cells.
 * InitializeView fixes the order: the quest comes first, since Map() reads it, then the scene and
 * the markers, then the catalogue, and at last the events that let the panels join in. After that
 * the camera is framed anew in each late frame.
 */
#include "editor/EnvironmentReader.h"
#include "editor/VEXOManager.h"
#include "editor/view/VEXOEdytorView.h"
#include "engine/draw/Screen.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/Layout.h"
#include "level/scenery/Ground.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "shell/LoadingSceneManager.h"

using namespace QuestModel;

namespace LumaroEditor {

void VEXOEdytorView::InitializeView() {
    // A reference, so a newly made quest is also stored in the loader, and the editor and the
    // loader share the same one.
    QuestPtr& current = LoadingSceneManager::currentQuest;
    if (!current) current = VEXOManager::instance()->MakeNewQuest();
    quest = current;
    requirementsBuilder.SetQuest(*quest);
    Shared<InputRouter>().singleTouchOwner = this;

    BuildBoard();
    QuestMapItemObjects.Replace(
        EnvironmentReader::Read(quest->GetQuestEnvironment(), VEXOEditorConfiguration::Instance()));
    OnViewInitialized.Raise();
    // Comes after OnViewInitialized, so that panels which set themselves up there are ready for
    // the first validation.
    HandlerLevelModified();
    ui::LayOutEverything();
}

void VEXOEdytorView::BuildBoard() {
    const QuestEnvironment& environment = quest->GetQuestEnvironment();
    MainCamera->background = environment.screenBackgroundColor;
    object.AddChild("Backdrop").Add<Backdrop>(environment.look.Picture("backdrop"));

    sceneBuilder = QuestSceneBuilder::AddTo(object);
    sceneBuilder->SetQuest(*quest, true);
    // The builder needs its quest before it can build.
    sceneBuilder->BuildAll();
    markers = object.AddChild("SelectionContainer").Add<BoardMarkers>(Map(), environment.editorSelectionColor);
}

void VEXOEdytorView::OnLateFrame() {
    // The rim, the front side and tall things reach beyond the cells.
    constexpr Vector2 kOverhang{0.12f, 0.4f};
    const Vector2 size(Map().GetCols(), Map().GetRows());
    // Cells are centred on whole coordinates, so the board begins half a cell before 0. With 10
    // columns and 8 rows the view spans -0.62 to 9.62 across and -0.9 to 7.9 upwards, overhang
    // included.
    MainCamera->Frame({-0.5f - kOverhang, size - 0.5f + kOverhang}, BoardArea->transform.WorldRect());
}

std::vector<UIQuestMapItemPtr> VEXOEdytorView::GetEntries() const {
    std::vector<UIQuestMapItemPtr> entries;
    for (const UIQuestMapItemGroupPtr& group : QuestMapItemObjects) {
        entries.insert(entries.end(), group->ChildrenUIQuestMapItems.begin(), group->ChildrenUIQuestMapItems.end());
    }
    return entries;
}

Rect VEXOEdytorView::ScreenRectOf(const RectInt& area) const {
    const Rect cells = Rect::Around(markers->CentreOf(area), Vector2(area.Width(), area.Height()));
    return {MainCamera->WorldToScreen(cells.min), MainCamera->WorldToScreen(cells.max)};
}

Vector2Int VEXOEdytorView::GetGridPosition(Vector2 screenPoint) const {
    return EditHelper::GetGridCoordinates(GetGridPositionFloat(screenPoint));
}

Vector2Int VEXOEdytorView::GetClampGridPosition(Vector2 screenPoint) const {
    const Vector2Int cell = GetGridPosition(screenPoint);
    // A point beyond the board gives the nearest edge cell: with 10 columns, column 12 becomes 9
    // and column -3 becomes 0. The map must have at least one row and one column.
    return {std::clamp(cell.x, 0, Map().GetCols() - 1), std::clamp(cell.y, 0, Map().GetRows() - 1)};
}

bool VEXOEdytorView::IsAbandoned(const PointerEvent& event) {
    return event.wasCancelled || !Rect{{}, Screen::Size()}.Contains(event.position);
}

}  // namespace LumaroEditor
