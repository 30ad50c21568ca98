/*
 * Keeps two panels in step with a running quest: one counts the objects still to be completed, the
 * other what the backpack holds. Both work alike: SetQuest stores the quest and subscribes Refresh
 * to the model's events, and Refresh throws away the thumbnails and makes new ones from the model.
 * No count is kept in the panels themselves, so the model remains the one source for the numbers.
 */
#include "quest/play/screen/QuestPanels.h"

#include "base/Log.h"
#include "base/Text.h"
#include "level/screen/ObjectsPanel.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "shell/views/VorrinNumber.h"

using namespace QuestModel;
using namespace ui::theme;
using Rate = QuestRequirements::Rate;

namespace {

/// More kinds than this fit over the board only with each number under its picture.
constexpr size_t kMostSideBySide = 4;

}  // namespace

// The first two subscriptions only write to the log; the panel is redrawn by the change of the
// requirements and by that of an object's state on the map. The closing Refresh draws the state
// that was there before any event.
void QuestRequirementsPanel::SetQuest(Quest& value) {
    quest = value;
    const auto logAs = [](std::string news) {
        return [news](const RequirementPtr& requirement) { Log::Info(news + TypeName(typeid(*requirement))); };
    };
    value.GetRequirements().onRequirementAdded.Add(*this, logAs("New requirement added: "));
    value.GetRequirements().onRequirementChanged.Add(*this, logAs("New requirement changed: "));
    value.GetRequirements().onChanged.Add(this, &QuestRequirementsPanel::Refresh);
    value.GetQuestMap().onObjectStateChanged.Add(this, &QuestRequirementsPanel::Refresh);
    Refresh();
}

// Tries the rates from the lowest up. Three stars is the fallback and is returned without a check,
// so the list found for it may be empty.
Rate QuestRequirementsPanel::GetCompletionRequiredRate() const {
    for (Rate rate : {Rate::OneStar, Rate::TwoStars}) {
        if (quest->GetRequirements().HasRequirements(rate, true)) return rate;
    }
    return Rate::ThreeStars;
}

void QuestRequirementsPanel::Refresh() {
    object.DestroyChildren();
    const auto requirements =
        quest->GetRequirements().FindRequirementsByType<QuestRequirementObjectCompletion>(GetCompletionRequiredRate());
    // Four kinds stand side by side with pictures of 72 and numbers of 42; a fifth turns every
    // thumbnail into a column with 52 and 30.
    const bool isCrowded = requirements.size() > kMostSideBySide;
    for (const auto& requirement : requirements) {
        ui::Builder thumbnail = ui::Builder(object).Row("QuestRequiredObjectThumbnail");
        if (isCrowded) thumbnail.Arranged<ui::Column>();
        thumbnail.Spacing(isCrowded ? 0 : 12)
            .Image("ObjectImage",
                   quest->GetQuestEnvironment().GetSpriteForQuestMapElement(requirement->GetObjectType()))
            .Size(isCrowded ? 52 : 72);
        const std::string count = Text::Format("{0}/{1}", requirement->GetCompleted(), requirement->GetRequired());
        BuildNumberView(thumbnail, "Count", isCrowded ? 30 : 42, count).Get<NumberView>().setColors(kCream, kInk);
    }
    if (requirements.empty()) object.SetActive(false);
}

void QuestInventoryPanel::SetQuest(Quest& value) {
    quest = value;
    value.GetInventory().onChange.Add(this, &QuestInventoryPanel::Refresh);
    Refresh();
}

void QuestInventoryPanel::Refresh() {
    object.DestroyChildren();
    const QuestInventory& backpack = quest->GetInventory();
    // A kind is a class together with a slot, so the same class in two slots gives two thumbnails,
    // each with its own count.
    for (const QuestMapObjectType& kind : GetObjectTypes(backpack.GetAllItems())) {
        ui::Builder thumbnail = InventoryItemPrototype().Instantiate(object);
        thumbnail.Named("QuestInventoryObjectThumbnail");
        thumbnail["ObjectImage"].Get<ui::Image>().sprite =
            quest->GetQuestEnvironment().GetSpriteForQuestMapElement(kind);
        const size_t count = backpack.FindObjectsOfClass(kind.objectClass, kind.objectSlot).size();
        thumbnail["Count"].Get<VorrinNumber>().Text = std::to_string(count);
    }
    // Set on every refresh, so the panel comes back when something is picked up again.
    object.SetActive(backpack.HasAnyItem());
}

ui::Builder BuildQuestRequirementsPanel(ui::Builder parent) {
    return parent.Pill("RequirementsPanel", [](ui::Builder& panel) {
        panel.Padding({44, 8}).Spacing(32).FollowsText().Add<QuestRequirementsPanel>();
    });
}

ui::Builder BuildQuestInventoryPanel(ui::Builder parent) {
    return parent.Column("InventoryPanel", [](ui::Builder& panel) { panel.Spacing(16).Add<QuestInventoryPanel>(); });
}
