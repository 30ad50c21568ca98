#pragma once

#include "engine/ui/Builder.h"
#include "quest/model/Quest.h"

/// A quest's picture, with whichever of its name, place, date and markers the window has room for. The picture is
/// drawn once it comes into view, so a long list costs only what is seen of it.
class QuestThumbnail : public Component {
public:
    void SetQuest(QuestModel::QuestPtr value);
    void RefreshThumbnail();

    Ref<ui::Image> targetThumbnailImage;
    /// In canvas units, like the image's rectangle, which limits the picture.
    int maxPixelsPerTile = 100;
    int borderSize = 0;
    int marginSize = 0;
    /// How many of the picture's pixels go to a pixel of the screen, along each side.
    float superSamplingLevel = 2;
    bool refreshOnQuestChange = false;

    Ref<ui::Label> questNameLabel, questEnvironmentNameLabel, questLastUpdatedDateLabel;
    Ref<SceneObject> questHasInventoryIcon, questHasRequirementsIcon;

private:
    void OnLateFrame() override;
    void DrawPicture();

    QuestModel::QuestPtr quest;
    /// The size on the screen that the picture was drawn for; nothing while it is stale.
    std::optional<Vector2> drawnFor;
};

/// Adds the image "Picture" of that size.
QuestThumbnail& AddQuestThumbnail(ui::Builder parent, Vector2 size);
/// Adds a row with the thumbnail's date and markers.
ui::Builder AddQuestDetails(ui::Builder parent, QuestThumbnail& thumbnail);
/// Adds a label for its name, which a teacher typed.
ui::Builder AddQuestName(ui::Builder parent, QuestThumbnail& thumbnail);
