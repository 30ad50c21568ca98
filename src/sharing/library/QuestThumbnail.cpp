/*
 * Fills one tile for a quest: texts and markers at once, the picture later. SetQuest hands over to
 * RefreshThumbnail, which writes the labels and drops the old picture; OnLateFrame then finds
 * drawnFor empty and has DrawPicture make a new one when the image is in view. The free functions
 * build the image and connect the labels, so they come before SetQuest.
 */
#include "sharing/library/QuestThumbnail.h"

#include "base/Log.h"
#include "engine/draw/Screen.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "sharing/thumbnails/QuestThumbnailGenerator.h"

using namespace ui::theme;

// The value must not be null when a label, a marker or refreshOnQuestChange is set. That flag is
// read only here, so set it before the call.
void QuestThumbnail::SetQuest(QuestModel::QuestPtr value) {
    if (quest) quest->GetQuestMap().onChange.Remove(*this);
    quest = std::move(value);
    if (refreshOnQuestChange) quest->GetQuestMap().onChange.Add(this, &QuestThumbnail::RefreshThumbnail);
    RefreshThumbnail();
}

void QuestThumbnail::RefreshThumbnail() {
    drawnFor.reset();
    targetThumbnailImage->sprite = {};
    if (questNameLabel) questNameLabel->SetText(quest->GetName());
    if (questEnvironmentNameLabel)
        questEnvironmentNameLabel->SetText([this] { return quest->GetQuestEnvironment().GetName(); });
    if (questLastUpdatedDateLabel) {
        questLastUpdatedDateLabel->SetText([this] {
            return quest->GetLastUpdatedDate().Format(Localization::CodeOf() == "en" ? "yyyy-MM-dd, h:mm AP"
                                                                                     : "yyyy-MM-dd, HH:mm");
        });
    }
    if (questHasInventoryIcon) questHasInventoryIcon->SetActive(quest->GetInventory().HasAnyItem());
    if (questHasRequirementsIcon)
        questHasRequirementsIcon->SetActive(quest->GetRequirements().HasAdvancedRequirements());
}

// An empty drawnFor equals no size, so a refresh leads to a redraw just as a new canvas scale
// does. An image of 304 x 218 at a scale factor of 1.5 counts as 456 x 327.
void QuestThumbnail::OnLateFrame() {
    if (!quest) return;
    const Transform& image = targetThumbnailImage->transform;
    const Vector2 size = image.sizeDelta * object.FindInParents<ui::Canvas>()->ScaleFactor();
    // A new item lies in the middle of its list until the layout has given it its place.
    if (drawnFor == size || !image.slot || !image.WorldRect().Overlaps({{}, Screen::Size()})) return;
    // Set before drawing, so that a drawing that throws is not repeated every frame.
    drawnFor = size;
    DrawPicture();
}

void QuestThumbnail::DrawPicture() {
    // At a factor of 1.5 and a superSamplingLevel of 2 the scale is 3: a width of 304 becomes 912
    // pixels. Fractions are cut off.
    const float scale = object.FindInParents<ui::Canvas>()->ScaleFactor() * superSamplingLevel;
    const auto pixels = [&](float length) { return int(length * scale); };
    const Vector2 room = targetThumbnailImage->transform.sizeDelta;
    targetThumbnailImage->sprite = Sprite(QuestThumbnailGenerator::GenerateThumbnailTexture(
        *quest, pixels(room.x), pixels(room.y), pixels(maxPixelsPerTile), pixels(borderSize), pixels(marginSize)));
}

QuestThumbnail& AddQuestThumbnail(ui::Builder parent, Vector2 size) {
    ui::Builder image = parent.Image("Picture").Size(size.x, size.y);
    auto& thumbnail = image.Add<QuestThumbnail>();
    thumbnail.targetThumbnailImage = image;
    return thumbnail;
}

ui::Builder AddQuestDetails(ui::Builder parent, QuestThumbnail& thumbnail) {
    return parent.Row("Details", [&](ui::Builder& row) {
        row.Spacing(10).Height(40).FollowsText();
        thumbnail.questLastUpdatedDateLabel = row.Label("Date").FontSize(kSmallText).Tint(kFaintInk);
        thumbnail.questHasInventoryIcon = row.Icon("Backpack", "icons/backpack", 36).Tint(kGreen);
        thumbnail.questHasRequirementsIcon = row.Image("Requirements", "ui/star").Size(36);
    });
}

ui::Builder AddQuestName(ui::Builder parent, QuestThumbnail& thumbnail) {
    ui::Builder name = parent.Label("Name").Bold().Clipped();
    thumbnail.questNameLabel = name;
    // Markup in a typed name appears as plain characters.
    thumbnail.questNameLabel->isRichText = false;
    return name;
}
