#pragma once

#include "editor/EditHelper.h"
#include "editor/UIQuestMapItem.h"
#include "editor/view/BoardMarkers.h"
#include "engine/draw/Camera.h"
#include "engine/input/Pointer.h"
#include "quest/model/Quest.h"
#include "quest/model/requirements/QuestRequirementsBuilder.h"
#include "shell/framework/ViewSingleton.h"

class QuestWindowsManager;

namespace QuestModel {
class QuestSceneBuilder;
}

namespace LumaroEditor {

enum class EditorMode {
    /// A tap selects, and a drag moves.
    Normal,
    /// An entry of the catalogue is chosen.
    Place,
    /// An object of the map is being carried.
    Drag,
    /// Terrain is being painted, or a conveyor or a track drawn.
    PlaceAndDrag,
    Delete,
    /// Taps tie conveyors to the selected lever, and untie them.
    ConnectActivables,
    /// A conveyor or a track has its start, and waits for a tap on its end.
    PanelDrag,
    Resize,
};

/// Edits the scene loader's current quest in place. Its widgets show the bindable fields and call the handlers; each
/// group of methods below has a file of its own.
class VEXOEdytorView : public ViewSingleton<VEXOEdytorView> {
public:
    QuestModel::Quest& GetQuest() const { return *quest; }
    EditorMode GetEditorMode() const { return currentEditorMode; }
    /// Every entry of the catalogue, in its order.
    std::vector<UIQuestMapItemPtr> GetEntries() const;
    /// Where those cells are on the screen, in pixels.
    Rect ScreenRectOf(const QuestModel::RectInt& area) const;

    // Modes.cpp

    /// Chooses what a tap on the board places; null puts it away.
    void SelectGroup(UIQuestMapItemGroupPtr group);
    void ToggleEditorModeToDelete();
    void CancelEdit() { SelectGroup(nullptr); }
    /// The teacher has turned to the board or to another tool, so whatever a panel has unfolded can go.
    void HidePopups() { OnHidePopups.Raise(); }

    // Validation.cpp

    /// Whoever has changed the quest calls this.
    void HandlerLevelModified();

    // Commands.cpp. The first six work on the selected object, and do nothing where they do not apply to it.

    void RotateItemClick();
    void FlipItemClick();
    void DeleteItemClick();
    void SetActiveItemClick();
    void ToggleCompletedItemClick();
    void EnableSelectOptionsMode();
    void DisableSelectOptionsMode();
    /// Hides the context menu, and offers none of its commands.
    void HideContextMenu();
    void OpenQuestRequirements();
    void CloseQuestRequirements();
    void ToggleRequirements();
    void ShowTutorial();
    void CloseTutorial();
    void PlayCurrentQuest();
    void SaveCurrentQuest();
    void GenerateQRforQuest();
    void ExitToMainMenu();

    // Gestures.cpp

    void GameGridMouseClick(const PointerEvent& event);
    /// Whether there is anything to drag, draw or paint where the pointer came down.
    bool AcceptsDrag(const PointerEvent& event) const;
    void GameGridBeginDrag(const PointerEvent& event);
    void GameGridMouseDrag(const PointerEvent& event);
    void GameGridEndDrag(const PointerEvent& event);

    // Placing.cpp: an entry is carried from the panel to the board.

    void BeginDrop(const UIQuestMapItemPtr& entry);
    void HoverDrop(const PointerEvent& event);
    void DropItem(const PointerEvent& event);

    // Resizing.cpp

    void ResizeElementBeginDrag(bool isStartHandle);
    void ResizeElementDrag(const PointerEvent& event);
    void ResizeElementEndDrag(const PointerEvent& event);

    /// Lies under all widgets, and takes the board's gestures.
    Ref<SceneObject> GameGrid;
    /// The room that the panels leave. The camera keeps the whole board within it.
    Ref<SceneObject> BoardArea;
    Ref<Camera> MainCamera;
    /// What the second and the third star ask for.
    Ref<SceneObject> QuestRequirementsWindow;
    Ref<SceneObject> TutorialWindow;
    Ref<QuestWindowsManager> questWindowsManager;
    QuestModel::QuestRequirementsBuilder requirementsBuilder;

    /// The quest is on the board and the catalogue is read: the panels can set themselves up.
    Event<> OnViewInitialized;
    /// Follows `HandlerLevelModified`, so the quest is validated by now.
    Event<> OnLevelModified;
    Event<> OnEditorModeChange;
    Event<> OnHidePopups;

    ObservableList<UIQuestMapItemGroupPtr> QuestMapItemObjects;
    Bindable<UIQuestMapItemGroupPtr> SelectedUIQuestMapItemGroup;
    /// The selected object of the map.
    Bindable<QuestModel::ObjectPtr> CurrentQuestMapObject;
    /// What is being placed: the selected group's entry, or one that came from the panel by a drag.
    UIQuestMapItemPtr CurrentEntry;
    /// The tile that it paints, if it is terrain.
    std::optional<QuestModel::QuestMapTerrainTile> CurrentQuestMapTerrainTile;
    Bindable<bool> ValidQuest{true};
    /// The term that says why the quest is not valid.
    Bindable<std::string> ErrorMessage{"Not a valid quest"};
    /// The second or the third star asks for something.
    Bindable<bool> RequirementIsNotEmpty;

    // What the mode shows.

    /// False while only a tap on the board can go on: the eraser and the catalogue then keep out of the way as well.
    Bindable<bool> ActionButtonsVisible{true};
    Bindable<bool> CancelButtonVisible;
    Bindable<bool> DeleteModeIsActivated;
    Bindable<bool> SelectingItemsToActivateMode;

    // What the selected object offers.

    Bindable<bool> ItemContextMenuIsVisible;
    Bindable<bool> SelectedItemIsRotateable;
    /// There is no room for a quarter turn, though there may be for a half one.
    Bindable<bool> SelectedItemCantRotate;
    Bindable<bool> SelectedItemCanFlip;
    Bindable<bool> SelectedItemCanResize;
    Bindable<bool> SelectedItemCanActivate;
    Bindable<bool> SelectedItemIsActivated;
    Bindable<bool> SelectedItemCanChangeInitialState;
    Bindable<bool> SelectedItemInitiallyCompleted;
    Bindable<bool> SelectedItemCanAttachObject;
    Bindable<bool> SelectedItemCanDelete;

private:
    using Cells = std::vector<Vector2Int>;

    // SetUp.cpp
    void OnFirstFrame() override { InitializeView(); }
    void OnLateFrame() override;
    /// The view returns with its scene.
    void OnDestroy() override {}
    void InitializeView();
    void BuildBoard();
    QuestModel::QuestMap& Map() const { return quest->GetQuestMap(); }
    Vector2 GetGridPositionFloat(Vector2 screenPoint) const { return MainCamera->ScreenToWorld(screenPoint); }
    Vector2Int GetGridPosition(Vector2 screenPoint) const;
    Vector2Int GetClampGridPosition(Vector2 screenPoint) const;
    /// The drag was taken away, or let go outside the window: it must leave nothing behind.
    static bool IsAbandoned(const PointerEvent& event);
    static bool IsHero(const QuestModel::QuestMapObject& object);
    /// Null when nothing is selected, or something of another kind.
    template <class T>
    T* SelectedAs() const {
        return CurrentQuestMapObject.Get() ? CurrentQuestMapObject.Get()->As<T>() : nullptr;
    }

    // Modes.cpp
    void SetEditorMode(EditorMode mode);
    void HandlerEditorModeChange();
    void SetCurrentEntry(UIQuestMapItemPtr entry);
    /// Goes back to placing, while a group is selected, or else to selecting.
    void ResumeTool();
    /// Enters the normal mode with that object selected, or with none.
    void MoveSelection(QuestModel::ObjectPtr selected);
    void ShowMarkers();
    void OfferCommands();

    // Validation.cpp
    void ShowFirstError();
    void CheckPanelsState();

    // Feasibility.cpp
    bool Fits(const std::optional<Placement>& placement, const QuestModel::QuestMapObject* replaced = nullptr) const;
    /// A fresh object of the entry, turned so that it fits on that cell.
    std::optional<Placement> CanPlaceItemAt(const UIQuestMapItem& entry, Vector2Int cell) const;
    /// The current entry, a conveyor or a track, from its start to that cell; if it fits.
    std::optional<Placement> CheckPlacement(Vector2Int end, bool standsUpright = false) const;
    /// Whether an object of the entry fits on that cell, or its terrain can be painted there.
    bool CanDropItemAt(Vector2Int cell) const;
    /// Whether the entry fits on any of those cells.
    bool CheckPosibleItemPlacement(const UIQuestMapItem& entry, const Cells& cells) const;
    /// The whole map, in the order in which a search for room ends soonest.
    Cells FreeCellsFirst() const;
    Cells CellsToPlace(const UIQuestMapItem& entry) const;
    Cells CellsToEnd() const;
    Cells CellsToMove(const QuestModel::QuestMapObject& moved) const;

    // Colouring.cpp
    /// Dims the cells that the mode has no use for.
    void ColorBoard();
    void ColorPosibleItemMove() { DimAllBut(CellsToMove(*CurrentQuestMapObject.Get())); }
    void ColorPosibleItemPlacement() { DimAllBut(CellsToPlace(*CurrentEntry)); }
    void ColorCrossPosibleItemPlacement() { DimAllBut(CellsToEnd()); }
    void ClearColorPosibleItemPlacement() { DimAllBut(Map().GetArea().Cells()); }
    void DimAllBut(const Cells& bright);
    void TintSelected(Color tint);
    /// A character drawn over what it stands on lets that show through.
    void ShowWhatCharactersStandOn();

    // Commands.cpp
    void DeleteItem(const QuestModel::ObjectPtr& doomed);
    void ToggleLink(Vector2Int cell);
    /// Puts it in the place of the selected object, if it fits there.
    void ReplaceSelected(const std::optional<Placement>& placement);

    // Gestures.cpp
    QuestModel::ObjectPtr ObjectToPick(Vector2Int cell) const;
    void ShowCarried(Vector2 pointer);
    Vector2Int MoveTarget(const PointerEvent& event) const;
    void EndMove(const PointerEvent& event);
    bool IsDrawnUpright(const PointerEvent& event) const;
    Vector2Int DrawnEnd(const PointerEvent& event) const;
    void EndDrawing(const PointerEvent& event);
    void PaintAlong(Vector2 from, Vector2 to);
    void EndPainting(const PointerEvent& event);

    // Placing.cpp
    bool IsLayingBigObject() const;
    std::optional<Vector2Int> DropCell(const PointerEvent& event) const;
    void PlaceItem(Vector2Int cell);
    void BeginBigObject(Vector2Int cell);
    void FinishBigObject(Vector2Int cell);
    void Add(const Placement& placement);

    struct PaintedCell {
        Vector2Int cell;
        QuestModel::QuestMapTerrainTile before;
    };

    struct Resizing {
        Placement before;
        Vector2Int fixedCorner;
        bool pullsStart;
        std::optional<Vector2Int> lastCell;
    };

    QuestModel::QuestPtr quest;
    Ref<QuestModel::QuestSceneBuilder> sceneBuilder;
    Ref<BoardMarkers> markers;

    EditorMode currentEditorMode = EditorMode::Normal;
    /// The current entry hangs from the pointer, on its way from the panel.
    bool isDropping = false;
    /// Where the conveyor or the track that is being laid starts.
    Vector2Int BigObjectPlacementPosition{0, 0};
    /// Where the carried object was picked up.
    Vector2 draggingStartPickUpPosition{0, 0};
    /// How far the carried object is drawn from where it stands.
    Vector2 GridElementsToDragTranslation{0, 0};
    /// Drawn faint in link mode, and built anew afterwards.
    QuestModel::ObjectPtr linkedLever;
    std::vector<PaintedCell> stroke;
    std::optional<Resizing> resizing;
};

}  // namespace LumaroEditor
