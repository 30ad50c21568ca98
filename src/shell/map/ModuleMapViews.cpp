/*
 * Dresses the buttons of the world map from the player's results and starts the level that is
 * picked. Module and level buttons ask ResultsManager again each time they are enabled, while the
 * routes are set once, at creation. A press on a level button hides the level window, loads the
 * level and switches the background audio to its module.
 */
#include "shell/map/ModuleMapViews.h"

#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/ui/Controls.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"

void ModuleInfo::OnEnable() {
    const ResultsManager& results = *ResultsManager::instance();
    const bool isActive = results.IsModuleActive(moduleId);
    object.Get<ui::Button>().interactable = isActive;
    if (!isActive) return;

    ModuleButtonImage->sprite = results.IsFullFinished(moduleId) ? winButton : activeButton;
    ring->SetActive(results.IsLastActiveModule(moduleId));
    if (ring->IsActive()) setModuleMarkers();
}

void ModuleInfo::setModuleMarkers() {
    const std::vector<int> stars = ResultsManager::instance()->GetLevelResultsForModuleNumber(moduleId);
    const int count = int(stars.size());
    for (int index = 0; index < int(maps.size()); ++index) {
        ui::Image& segment = *maps[index];
        segment.object.SetActive(index < count);
        if (index >= count) continue;

        // Segments are spread evenly from angle 0. With 8 levels, index 2 gets 90 degrees, so its
        // offset is (R, 0), while index 0 sits at (0, R).
        const float degrees = 360.0f * float(index) / float(count);
        segment.color = ColorOfLevel(index + 1, stars[index]);
        segment.transform.rotation = -degrees;
        segment.transform.SetLocalPosition(R * Vector2(std::sin(Radians(degrees)), std::cos(Radians(degrees))));
        ShapeSegment(segment, count);
    }
}

Color ModuleInfo::ColorOfLevel(int level, int stars) const {
    // Full stars decide the colour first; only a level short of them is asked whether it is open.
    if (stars == ModuleResult::kStarsPerLevel) return PassedColor;
    const bool isOpen = ResultsManager::instance()->IsLevelActive(Utils::GetSceneName(moduleId, level));
    return isOpen ? AvailableColor : NormalColor;
}

void ModuleInfo::ShapeSegment(ui::Image& segment, int levelCount) const {
    // There are sprites for 8, 9 and 10 levels only. With another count each visible segment logs
    // the warning and keeps the sprite it has.
    if (levelCount < 8 || levelCount > 10) return Log::Warning("Unsupported module count segment!");
    segment.sprite = levelCount == 10 ? segment10 : levelCount == 9 ? segment9 : segment8;
}

LevelButton::LevelButton(int moduleNumber, int levelNumber)
    : levelName(Utils::GetSceneName(moduleNumber, levelNumber)), moduleNumber(moduleNumber), levelNumber(levelNumber) {}

void LevelButton::OnCreate() {
    object.Get<ui::Button>().onClick.Add(this, &LevelButton::OpenLevel);
}

void LevelButton::OnEnable() {
    const ResultsManager& results = *ResultsManager::instance();
    const bool isOpen = results.IsLevelActive(levelName);
    // A locked level counts as 0 stars, so ShowStars hides the whole "Stars" object for it.
    const int stars = isOpen ? results.GetStarCountForLevel(levelName) : 0;
    object.Get<ui::Button>().interactable = isOpen;
    LevelButtonImage->sprite = !isOpen ? inactiveLevel : stars == ModuleResult::kStarsPerLevel ? winMap : activeMap;
    ShowStars(stars);
}

void LevelButton::OpenLevel() {
    object.Parent()->Parent()->SetActive(false);
    LoadingSceneManager::instance()->LoadMap(levelName);
    BackgroundAudio::instance()->ChangeBackgroundAudio(moduleNumber);
    BackgroundAudio::instance()->EnableAmbience();
}

void LevelButton::ShowStars(int count) {
    object.Child("Stars")->SetActive(count > 0);
    for (int star = 1; star <= ModuleResult::kStarsPerLevel; ++star) {
        object.Child(Text::Format("Stars/Star{0}", star))->SetActive(count >= star);
    }
}

void WorldRoutesController::OnCreate() {
    const Ref<ResultsManager>& results = ResultsManager::instance();
    if (!results) return Log::Warning("World Routes controller cannot find resultsmanager!");
    for (SceneObject* route : object.Children()) {
        // The number is what follows the prefix: "Route12" gives module 12.
        route->SetActive(results->IsModuleFinished(Text::ToInt(route->name.substr(kRoutePrefix.size())).value()));
    }
}
