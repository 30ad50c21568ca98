/*
 * Shows the catalogue of element groups in a scrolling panel at the right, and unfolds the
 * variants of one group beside it. Taps end in editor.SelectGroup, while drags pass through
 * BeginDrop, HoverDrop and DropItem as a picture follows the pointer. At most one group is
 * unfolded: ChildsPanelUIQuestMapItemGroup, its ChildsPanelVisible flag and the variants grid
 * change together. HideChildsPanel is the one way to fold them, and scrolling, a modified level
 * and a change in the panel's visibility all lead to it.
 */
#include "editor/panels/VEXOQuestElementsView.h"

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"

using namespace ui::theme;

namespace LumaroEditor {

namespace {

constexpr Vector2 kTile{118, 136};
constexpr float kNameHeight = 56;
constexpr float kTileGap = 8;
// An upper limit: ShowObjectsChildsPanel lowers the column count for a group with fewer variants.
constexpr int kVariantColumns = 4;

/// A picture over a name.
void FurnishTile(ui::Builder tile) {
    // The picture's 72 and the name's 56 take 128 of the tile's 136, which leaves 8 for padding.
    // The CanvasGroup is added for ShowState, which fades the whole tile through it.
    tile.Arranged<ui::Column>().Spacing(0).Padding({4, 6, 4, 0}).Size(kTile.x, kTile.y);
    tile.Background(kSand, 20).Clickable().Add<ui::CanvasGroup>();
    AddPicture(tile, 72);
    tile.Label("Name").FontSize(21).Bold().Size(kTile.x - 8, kNameHeight).Get<ui::Label>().style.lineHeight = 1.05f;
}

void ShowEntry(ui::Builder tile, const UIQuestMapItem& entry) {
    tile.Named(entry.Text)["Name"].Get<ui::Label>().SetText(GetQuestItemName(entry));
    ShowPicture(tile["Picture"], entry);
}

void ShowState(ui::Builder tile, const UIQuestMapItem& entry, bool isSelected) {
    tile.Get<ui::Button>().interactable = !entry.IsDisabled;
    // The button's own dimming is off because the CanvasGroup below already fades picture and name
    // together to 0.4.
    tile.Get<ui::Button>().dimsWhenDisabled = false;
    tile.Get<ui::CanvasGroup>().alpha = entry.IsDisabled ? 0.4f : 1;
    tile.Tint(isSelected ? kYellow : kSand).Outline(kInk, isSelected ? 4 : 0);
}

ui::Builder AddBadge(ui::Builder parent, std::string name, Sprite glyph, Color color) {
    ui::Builder badge = parent.Group(std::move(name)).Size(28);
    badge.Icon("Icon", std::move(glyph), 20);
    return badge.Background(color, ui::Panel::kRound);
}

void AddErrorBadge(ui::Builder tile, Bindable<bool>& hasError) {
    AddBadge(tile, "HasError", "icons/exclamation", kRed).Anchor(ui::kTopRight, {4, 4}).ShownWhile(hasError);
}

}  // namespace

void VEXOQuestElementsView::OnMainViewInitialized() {
    ui::Builder root = object;
    AddRightPanel();
    // HideChildsPanel uses this reference, and AddRightPanel has already hooked it to scrolling
    // and to two visibility values. None of those may fire before this assignment.
    ChildsElementsView = root.Grid("ChildsElementsView", kVariantColumns, [&](ui::Builder& variants) {
        variants.Hidden().Background(kCream, 28, kLipDepth).Outline(kInk, 4).Padding(16).Spacing(kTileGap);
        variants.BlocksPointer().Add<ui::PopIn>();
        variants.Add<ui::ListView>(
            ChildrenUIQuestMapItems,
            [this](ui::Builder& tile, ui::ListItem&, const auto& variant) { FurnishVariant(tile, variant); });
    });
    PanelItemDrag = AddPicture(root, 100).Named("PanelItemDrag").Hidden();
    editor.OnHidePopups.Add(this, &VEXOQuestElementsView::HideChildsPanel);
    editor.OnLevelModified.Add(this, &VEXOQuestElementsView::HideChildsPanel);
}

void VEXOQuestElementsView::AddRightPanel() {
    ui::Builder panel = ui::Builder(object).Panel("RightPanelGroup").Padding({0, 6}).BlocksPointer();
    RightPanelGroup = panel.Width(RightPanelWidth).FillHeight(kEdge).Anchor(ui::kRight, {kEdge, 0});
    ui::Builder scroll = panel.Scroll("UIQuestObjectsList", [&](ui::Builder& list) {
        list.Arranged<ui::Flow>().Spacing(kTileGap).Padding({12, 10}).Align(ui::Align::Centre, ui::Align::Centre);
        list.Add<ui::ListView>(editor.QuestMapItemObjects, [this](ui::Builder& tile, ui::ListItem&, const auto& group) {
            FurnishGroup(tile, group);
        });
    });
    AddScrollButtons(scroll.FillWidth().Grow());
    scroll.Get<ui::ScrollView>().onScrolled.Add(this, &VEXOQuestElementsView::HideChildsPanel);

    // The panel shows only while it is not tucked away and the action buttons are visible. The
    // variants fold on either change, since they were placed against the panel's edge.
    const auto show = [this] {
        RightPanelGroup->SetActive(!IsTuckedAway && editor.ActionButtonsVisible);
        HideChildsPanel();
    };
    IsTuckedAway.onChanged.Add(*this, show);
    editor.ActionButtonsVisible.onChanged.Add(*this, show);
}

void VEXOQuestElementsView::FurnishGroup(ui::Builder tile, const UIQuestMapItemGroupPtr& group) {
    // Three tile widths make 354. A further tile and its gap would need 354 + 8 + 118 = 480, more
    // than the panel's 404, so the spacer gets a line to itself. It returns before anything reads
    // a selected item, and takes no taps or drags.
    if (group->IsSpacer()) {
        tile.Named("QuestMapSpacer")
            .Size(3 * kTile.x, 20)
            .Group("Line")
            .Floating()
            .Height(4)
            .FillWidth()
            .Background(kLip, 2);
        return;
    }
    FurnishTile(tile);
    if (group->HaveChilds()) AddVariantsButton(tile, group);
    AddErrorBadge(tile, group->HasError);
    group->SelectedUIQuestMapItem.Bind(tile.Object(),
                                       [tile](const UIQuestMapItemPtr& entry) { ShowEntry(tile, *entry); });

    // Runs on two events because a tile's look has two sources: a modified level can change
    // IsDisabled, and a new selection moves the yellow tint and outline.
    const auto showState = [this, tile, group] {
        ShowState(tile, *group->SelectedUIQuestMapItem.Get(), editor.SelectedUIQuestMapItemGroup.Get() == group);
    };
    editor.OnLevelModified.Add(tile.Object(), showState);
    editor.SelectedUIQuestMapItemGroup.onChanged.Add(tile.Object(), showState);
    tile.OnClick([this, group] { ObjectsGroupTapped(group); });
    // The entry is looked up when the drag begins, so the tile carries whichever variant is chosen
    // at that moment.
    MakeDraggable(tile, [group] { return group->SelectedUIQuestMapItem.Get(); });
}

void VEXOQuestElementsView::AddVariantsButton(ui::Builder tile, const UIQuestMapItemGroupPtr& group) {
    // It is larger than it looks, and reaches into the gap below the tile.
    ui::Builder button = tile.Group("ChildsElementsViewButton").Size(kTile.x, kTouchTarget).Clickable();
    button.Anchor(ui::kBottom, {0, -kTileGap}).BlocksPointer();
    ui::Builder face = button.Group("Face").Size(kTile.x, kNameHeight).Background(kInk.WithAlpha(0.1f), 20);
    AddBadge(face, "Arrow", "icons/chevron-left", kSlate).Anchor(ui::kTopLeft, {2, -20});
    button.OnClick([this, tile, group] { ShowObjectsChildsPanel(group, tile.Object()); });
    // The button is away while this group's variants are unfolded, and comes back when
    // HideChildsPanel clears the flag.
    group->ChildsPanelVisible.Bind(button.Object(), [button](bool isOpen) { button.Object().SetActive(!isOpen); });
}

void VEXOQuestElementsView::FurnishVariant(ui::Builder tile, const UIQuestMapItemPtr& variant) {
    FurnishTile(tile);
    AddErrorBadge(tile, variant->HasError);
    ShowEntry(tile, *variant);
    // Set once, with no handler to refresh it: a modified level folds the variants, and unfolding
    // them fills the list anew.
    ShowState(tile, *variant, editor.CurrentEntry == variant);
    tile.OnClick([this, variant] { GroupChildSelected(variant); });
    MakeDraggable(tile, [variant] {
        Log::Debug("QuestMapItemChildBeginDrag");
        return variant;
    });
}

void VEXOQuestElementsView::MakeDraggable(ui::Builder tile, std::function<UIQuestMapItemPtr()> entry) {
    auto& pointer = tile.Add<PointerEvents>();
    // Decides between dragging the tile and scrolling the list. If the list has at least 1 unit to
    // scroll, a move of (10, 40) is left to scrolling and one of (40, 10) drags; an equal move
    // drags too. With no ScrollView above the tile, or nothing to scroll, the direction does not
    // matter. A disabled tile cannot be dragged.
    pointer.dragFilter = [tile](const PointerEvent& event) {
        const Vector2 way = event.position - event.pressPosition;
        const auto* list = tile.Object().FindInParents<ui::ScrollView>();
        const bool scrolls = list && list->MaxOffset().y >= 1 && std::abs(way.y) > std::abs(way.x);
        return !scrolls && event.button == PointerButton::Primary && tile.Get<ui::Button>().IsInteractable();
    };
    pointer.onBeginDrag.Add(*this, [this, entry] { QuestMapItemBeginDrag(entry()); });
    pointer.onDrag.Add(this, &VEXOQuestElementsView::QuestMapItemDrag);
    pointer.onEndDrag.Add(this, &VEXOQuestElementsView::QuestMapItemEndDrag);
}

/// A tap on the chosen group puts it away.
void VEXOQuestElementsView::ObjectsGroupTapped(const UIQuestMapItemGroupPtr& group) {
    // The group may still be the selected one while the editor is in another mode. A tap then
    // selects it again, which is why the mode is tested too.
    const bool isChosen =
        editor.GetEditorMode() == EditorMode::Place && editor.SelectedUIQuestMapItemGroup.Get() == group;
    isChosen ? ObjectsGroupDeselected(group) : ObjectsGroupSelected(group);
}

void VEXOQuestElementsView::ObjectsGroupSelected(const UIQuestMapItemGroupPtr& group) {
    Log::Debug("Object Selected Item -> " + group->SelectedUIQuestMapItem.Get()->Text);
    editor.SelectGroup(group);
}

void VEXOQuestElementsView::ObjectsGroupDeselected(const UIQuestMapItemGroupPtr& group) {
    Log::Debug("List item deselected " + group->SelectedUIQuestMapItem.Get()->Text);
    editor.SelectGroup(nullptr);
}

void VEXOQuestElementsView::GroupChildSelected(const UIQuestMapItemPtr& variant) {
    // A copy, because HideChildsPanel clears the member, and the calls below may lead there before
    // the group has been used for the last time.
    const UIQuestMapItemGroupPtr group = ChildsPanelUIQuestMapItemGroup;
    group->SelectedUIQuestMapItem = variant;
    editor.SelectGroup(group);
}

void VEXOQuestElementsView::ShowObjectsChildsPanel(const UIQuestMapItemGroupPtr& group, const SceneObject& tile) {
    // Folds the group that was open, clears its flag and cancels an unfolding still waiting,
    // before the member is given the new group.
    HideChildsPanel();
    // A disabled item is not selected, but its variants still unfold so that another can be
    // picked. Selecting comes before the state below is set, so a fold that it sets off cannot
    // undo the new unfolding.
    if (!group->SelectedUIQuestMapItem.Get()->IsDisabled) editor.SelectGroup(group);
    ChildsPanelUIQuestMapItemGroup = group;
    group->ChildsPanelVisible = true;
    ChildrenUIQuestMapItems.Replace(group->ChildrenUIQuestMapItems);
    // Two variants give two columns; six give four columns and a second line.
    ChildsElementsView->Get<ui::Grid>().columns = std::min(kVariantColumns, ChildrenUIQuestMapItems.Count());
    StartRoutine(ActivateChildrenPanel(tile.transform.WorldRect().Centre()));
}

// Waits 0.2 seconds, during which HideChildsPanel can still cancel it. The grid must be active and
// laid out before PlaceWithin, which needs its final size.
Routine VEXOQuestElementsView::ActivateChildrenPanel(Vector2 beside) {
    co_yield Seconds(0.2f);
    ChildsElementsView->SetActive(true);
    ui::LayOutEverything();

    Rect room = RightPanelGroup->transform.WorldRect();
    // Turns the panel's rectangle into the room to its left. If the panel spans x from 1500 to
    // 1904, the exchange yields 1500 for the right edge and sets the left to 0; the vertical range
    // stays.
    room.max.x = std::exchange(room.min.x, 0);
    PlaceWithin(*ChildsElementsView, beside, room);
}

void VEXOQuestElementsView::HideChildsPanel() {
    StopAllRoutines();
    // The member is emptied before the flag changes, so handlers of the flag already find no open
    // group. A second call finds null and skips this step.
    if (const auto group = std::exchange(ChildsPanelUIQuestMapItemGroup, nullptr)) group->ChildsPanelVisible = false;
    ChildsElementsView->SetActive(false);
}

void VEXOQuestElementsView::QuestMapItemBeginDrag(const UIQuestMapItemPtr& entry) {
    // Gives the picture the size of one board cell. The screen width is divided by this view's
    // scale because sizes are set in local units: a cell of 96 at scale 1.5 becomes 64.
    const float cellSize = editor.ScreenRectOf({0, 0, 1, 1}).Width() / transform.ToWorld().Scale().x;
    ShowPicture(ui::Builder(*PanelItemDrag).Size(cellSize), *entry);
    PanelItemDrag->SetActive(true);
    editor.BeginDrop(entry);
}

void VEXOQuestElementsView::QuestMapItemDrag(const PointerEvent& event) {
    PanelItemDrag->transform.SetPosition(event.position);
    editor.HoverDrop(event);
}

void VEXOQuestElementsView::QuestMapItemEndDrag(const PointerEvent& event) {
    PanelItemDrag->SetActive(false);
    editor.DropItem(event);
}

}  // namespace LumaroEditor
