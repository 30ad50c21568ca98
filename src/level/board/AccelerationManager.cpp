/*
 * Cycles the game through a list of time scales and shows the matching picture on the button.
 */
#include "level/board/AccelerationManager.h"

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphics.h"
#include "level/TestAllLevels.h"

void AccelerationManager::ChangeTimeScale() {
    ++currentIndex;
    // A remainder by zero is undefined, hence the check. After the last scale the first comes
    // again.
    if (!TimeScales.empty()) currentIndex %= TimeScales.size();
    SetTimeScaleAndButton(currentIndex);
}

void AccelerationManager::SetTimeScaleAndButton(size_t index) {
    if (TestAllLevels::isTesting) return;
    Time::SetScale(index < TimeScales.size() ? TimeScales[index] : 1);
    auto* image = object.FindInChildren<ui::Image>(Search::All);
    // An index beyond the pictures shows the first one.
    if (image && !ButtonSprites.empty()) image->sprite = ButtonSprites[index < ButtonSprites.size() ? index : 0];
}

void AccelerationManager::ResetTimeScale() {
    currentIndex = 0;
    SetTimeScaleAndButton(0);
}
