/*
 * Counts the level's goals by tag and shows them in a cloud, and lists the hero's leavable things
 * in an inventory. BuildObjectsPanel makes a fixed row of hidden counters, setPanel hands them out
 * by tag and then sizes the cloud, and collecting later changes just the counter with the object's
 * tag. ShowHint must come before setPanel, because a visible hint counts as an entry of the cloud.
 */
#include "level/screen/ObjectsPanel.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/draw/Renderers.h"
#include "level/board/Characters.h"
#include "level/board/RaycastInteraction.h"
#include "shell/views/VorrinNumber.h"

namespace {

// Also the limit on the kinds of goal that can be counted at once, since setPanel adds no panels.
constexpr int kPanelCount = 4;
constexpr float kCloudHeight = 90;
// The height of one badge, 88, with 12 to spare.
constexpr float kInventoryPitch = 100;

// clang-format off
constexpr std::pair<std::string_view, Sprite ObjectsPanel::*> kPictureByTag[] = {
    {"ObjectX", &ObjectsPanel::TextureForCheckpoint},
    {"ObjectSnail", &ObjectsPanel::TextureForSnail},
    {"ObjectFeather", &ObjectsPanel::TextureForFeather},
    {"ObjectGold", &ObjectsPanel::TextureForGold},
    {"ObjectLighthouse", &ObjectsPanel::TextureForLighthouse},
    {"ObjectBamboo", &ObjectsPanel::TextureForBamboo},
    {"TileGrit", &ObjectsPanel::TextureForRoad},
    {"ObjectSeedling", &ObjectsPanel::TextureForPlant},
    {"ObjectScrew", &ObjectsPanel::TextureForScrew},
    {"TileDraw", &ObjectsPanel::TextureForDrawing},
    {"ObjectDiamond", &ObjectsPanel::TextureForQorrDiamond},
};
// clang-format on

/// The least widths: a long hint makes the cloud wider.
struct Cloud {
    Sprite ObjectsPanel::*picture;
    float width;
    float widthWithHint;
};
// Indexed by the number of entries less 1.
constexpr Cloud kCloudByEntries[] = {
    {&ObjectsPanel::CloudMini, 350, 400}, {&ObjectsPanel::CloudMidi, 640, 700}, {&ObjectsPanel::CloudMaxi, 820, 820}};

// An unknown tag gives an empty sprite, which setPanel tests before it fills a panel.
Sprite PictureOf(const ObjectsPanel& panel, std::string_view tag) {
    for (const auto& [known, picture] : kPictureByTag) {
        if (known == tag) return panel.*picture;
    }
    return {};
}

Ref<ObjectPanel> BuildObjectPanel(ui::Builder parent) {
    return parent.Row("ObjectPanel", [](ui::Builder& row) {
        auto& panel = row.Spacing(12).Hidden().Add<ObjectPanel>();
        panel.image = row.Image("ObjectImage").Size(72);
        panel.nv = BuildNumberView(row, "Count", 46);
        panel.nv->setColors(ui::theme::kCream, ui::theme::kInk);
    });
}

}  // namespace

void ObjectPanel::collectObject() {
    ++objectCurrentCount;
    updateGUI();
}

void ObjectPanel::decollectObject() {
    --objectCurrentCount;
    updateGUI();
}

// Only stores the values; updateGUI must follow before they show.
void ObjectPanel::setData(std::string tag, int total, int current, Sprite sprite) {
    objectTag = std::move(tag);
    objectTotalCount = total;
    objectCurrentCount = current;
    objectSprite = std::move(sprite);
}

void ObjectPanel::updateGUI() {
    image->sprite = objectSprite;
    nv->setText(Text::Format("{0}/{1}", objectCurrentCount, objectTotalCount));
}

void ObjectsPanel::setPanel(const std::vector<Ref<SceneObject>>& objects) {
    // A tag left from an earlier call would be found again below, and its old counts would be
    // added to.
    for (const Ref<ObjectPanel>& panel : panels) panel->reset();
    size_t counter = 0;
    for (const Ref<SceneObject>& item : objects) {
        // Taken as 0 or 1, so that objects already done when the counting starts are included.
        const int done = item->Get<RaycastInteraction>().isCheckedOrPicked;
        if (const Ref<ObjectPanel> panel = GetPanelByTag(item->tag)) {
            // Of three objects with one tag, the second being done, the panel goes from 0/1 to 1/2
            // and then 1/3.
            ++panel->objectTotalCount;
            panel->objectCurrentCount += done;
        } else if (counter < panels.size()) {
            if (const Sprite picture = PictureOf(*this, item->tag))
                panels[counter]->setData(item->tag, 1, done, picture);
            ++counter;
        } else {
            // An object with a new tag is left uncounted once the panels are used up.
            Log::Info("Not enough panels!");
        }
    }
    SetCloudSizeAndEnablePanels(int(counter));
}

// The first `counter` panels are shown and refreshed, the others hidden.
void ObjectsPanel::SetCloudSizeAndEnablePanels(int counter) {
    const bool hasHint = hint->object.IsActive();
    // The hint takes up room like a counter: two counters and a hint make three entries, and so
    // the widest cloud.
    const int entries = counter + hasHint;
    object.SetActive(entries > 0);
    // Beyond three entries the cloud keeps the picture and least width it has; it is built with
    // CloudMaxi.
    if (entries > 0 && entries <= std::ssize(kCloudByEntries)) {
        const Cloud& look = kCloudByEntries[entries - 1];
        cloud->sprite = this->*look.picture;
        transform.sizing.min = {hasHint ? look.widthWithHint : look.width, kCloudHeight};
    }
    // Hides the counters' common row as a whole when there is only a hint.
    panels.front()->object.Parent()->SetActive(counter > 0);
    for (int i = 0; i < std::ssize(panels); ++i) {
        panels[i]->object.SetActive(i < counter);
        if (i < counter) panels[i]->updateGUI();
    }
}

void ObjectsPanel::ShowHint(Caption text) {
    hint->SetText(std::move(text));
    hint->object.SetActive(true);
}

Ref<ObjectPanel> ObjectsPanel::GetPanelByTag(std::string_view tag) const {
    const auto found = std::ranges::find_if(panels, [&](const auto& panel) { return panel->objectTag == tag; });
    // Free panels have an empty tag, so a search for an empty tag must not return one of them.
    return found == panels.end() || tag.empty() ? nullptr : *found;
}

// Null when no panel counts this tag. That is logged, and both callers then leave the counts
// alone.
Ref<ObjectPanel> ObjectsPanel::PanelCounting(const SceneObject& item) const {
    const Ref<ObjectPanel> panel = GetPanelByTag(item.tag);
    if (!panel)
        Log::Info(Text::Format("Collected object {0} with tag {1} but panel was not found!", item.name, item.tag));
    return panel;
}

void ObjectsPanel::collectObject(const SceneObject& item) {
    if (const auto panel = PanelCounting(item)) panel->collectObject();
}

void ObjectsPanel::decollectObject(const SceneObject& item) {
    if (const auto panel = PanelCounting(item)) panel->decollectObject();
}

// Builds the list anew from the hero's inventory, so it can be called after any change without
// knowing what changed. Does nothing on a screen without an inventory or while there is no hero.
void ObjectsPanel::RefreshInventoryPanel() {
    const Ref<Vorrin> hero = Vorrin::Find();
    if (!inventoryPanel || !hero) return;

    // Each group holds its first thing as a sample, with the number of things of that name. A
    // vector keeps them in the inventory's order.
    std::vector<std::pair<const SceneObject*, int>> groups;
    for (const Ref<SceneObject>& item : hero->inventory) {
        if (!item->Get<RaycastInteraction>().isLeavable) continue;
        // A new name starts a group at 0, and the increment then applies to new and known groups
        // alike, so three things of one name end at 3.
        const auto group = std::ranges::find(groups, item->name, [](const auto& known) { return known.first->name; });
        (group == groups.end() ? groups.emplace_back(item.Get(), 0) : *group).second++;
    }

    inventoryPanel->DestroyChildren();
    for (const auto& [sample, count] : groups) AddInventoryItem(*sample, count);
    // Three groups make the column 300 high, and an empty inventory makes it 0.
    ui::Builder(*inventoryPanel).Height(kInventoryPitch * float(groups.size()));
}

void ObjectsPanel::AddInventoryItem(const SceneObject& sample, int count) {
    const ui::Builder item = inventoryItemPrototype.Instantiate(*inventoryPanel);
    item["Count"].Get<VorrinNumber>().Text = std::to_string(count);

    ui::Builder picture = item["ObjectImage"];
    if (const auto* own = sample.TryGet<SpriteRenderer>()) picture.Get<ui::Image>().sprite = own->sprite;
    // A thing can be drawn by several children. Each child with a renderer adds a layer that fills
    // the same icon.
    for (const SceneObject* part : sample.Children()) {
        if (const auto* layer = part->TryGet<SpriteRenderer>()) picture.Image("Image", layer->sprite).Fill();
    }
    // A long thing has more room from corner to corner.
    if (sample.Get<RaycastInteraction>().objectSize > 1) picture.Fill(-10).Object().transform.rotation = 45;
}

Template InventoryItemPrototype() {
    return {"InventoryItem", [](SceneObject& object) {
                ui::Builder item = ui::Builder(object).Size(88).Background(ui::theme::kCream, 24, 6);
                // AddInventoryItem looks up this picture and the number below by their names, so
                // the names must match.
                item.Image("ObjectImage").Fill(8);
                auto& count = BuildVorrinNumber(item, "Count").Anchor(ui::kBottomRight, {0, -8}).Get<VorrinNumber>();
                count.FontSize = 38;
                count.AdjustToText = true;
            }};
}

ui::Builder BuildObjectsPanel(ui::Builder parent, Ref<SceneObject> inventory) {
    return parent.Row("ObjectsPanel", [&](ui::Builder& row) {
        auto& panel = row.Tag("ObjectsPanel").Padding({44, 8}).Spacing(36).FollowsText().Add<ObjectsPanel>();
        // The negative insets let the cloud reach beyond the row above and below. Floating keeps
        // it out of the row's own layout.
        panel.cloud = row.Image("Cloud", panel.CloudMaxi).Fill({0, -18, 0, -24}).Floating();
        panel.cloud->fit = ui::Image::Fit::Stretch;
        row.Row("Panels", [&](ui::Builder& counters) {
            counters.Spacing(40);
            for (int i = 0; i < kPanelCount; ++i) panel.panels.push_back(BuildObjectPanel(counters));
        });
        // Hidden until ShowHint; its visibility is what tells SetCloudSizeAndEnablePanels to count
        // it.
        panel.hint = row.Label("Hint").FontSize(28).Bold().MaxWidth(600).MaxHeight(kCloudHeight).Hidden();
        panel.hint->style.lineHeight = 1.2f;
        panel.inventoryPanel = inventory;
        panel.inventoryItemPrototype = InventoryItemPrototype();
    });
}
