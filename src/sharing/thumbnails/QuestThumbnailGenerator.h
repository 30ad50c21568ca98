#pragma once

#include "engine/draw/Bitmap.h"
#include "quest/model/Quest.h"

/// Draws every picture of a quest that is shown, printed or uploaded.
class QuestThumbnailGenerator {
public:
    /// The map, as large as the three limits allow, in a white border within a transparent margin; all in pixels. The
    /// scene that is built for it is gone again when this returns.
    static Bitmap GenerateThumbnailTexture(const QuestModel::Quest& quest, int maxInnerWidth, int maxInnerHeight,
                                           int maxPixelsPerTile, int borderSize, int outerMarginSize);
};
