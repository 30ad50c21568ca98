/*
 * Runs the platform map, where a hero jumps between the platforms of the levels. A click on a
 * platform reaches the hero's Move, which opens the popup if he already stands there and otherwise
 * prepares a jump. Jump fixes the curve and fires the animator's trigger, but the hero travels
 * only after Fly has been called, and OnFrame then carries him to the landing. The popup's button
 * loads the level. Platforms take their colours and stars from ResultsManager each time they are
 * enabled.
 */
#include "shell/map/PlatformMapViews.h"

#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Time.h"
#include "engine/animation/Curve.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/map/WorldButtons.h"
#include "terms/Map.h"

// SetTargetPlatformPosition looks platforms up by this name, so an object named differently cannot
// be jumped to.
std::string PlatformController::NameFor(int moduleNumber, int taskNumber) {
    return "Platform " + Utils::GetSceneName(moduleNumber, taskNumber);
}

void PlatformController::OnCreate() {
    platformMark = object.Child("PlatformMark")->Get<ui::Image>();
    platformText = object.Child("PlatformText")->Get<NumberView>();
    if (const Ref<SceneObject> second = object.Child("PlatformText2nd")) platformText2 = second->Get<NumberView>();
    ShowNumber();
    // The hero is looked up at the click and not kept, so he need not exist yet when the platform
    // is created.
    object.Get<ui::Button>().onClick.Add(
        *this, [this] { Scenes::Find<VorrinWorldPanelMovement>()->Move(moduleNumber, taskNumber); });
}

void PlatformController::ShowNumber() {
    if (moduleNumber != kMainModule && moduleNumber != kBonusModule) return Log::Warning("Unsupported module number");
    // Task 12 puts "1" in the first view and "2" in the second. Task 7 puts "7" in the first,
    // moved to x 0, and hides the second. A bonus platform has no digits, so its first view is
    // left empty.
    const std::string digits = moduleNumber == kMainModule ? Text::ToString(taskNumber) : "";
    platformText->setText(digits.substr(0, 1));
    if (digits.size() == 1) platformText->transform.localPosition.x = 0;
    if (!platformText2) return;
    platformText2->object.SetActive(digits.size() > 1);
    platformText2->setText(digits.size() > 1 ? digits.substr(1) : "");
}

void PlatformController::OnEnable() {
    const ResultsManager& results = *ResultsManager::instance();
    const std::string level = Utils::GetSceneName(moduleNumber, taskNumber);
    const bool clickEnabled = results.IsLevelActive(level);
    // The cap at the number of sprites keeps the index stars - 1 inside the array; a locked level
    // counts as 0 stars.
    const int stars = clickEnabled ? std::min(results.GetStarCountForLevel(level), int(StarsSprites.size())) : 0;

    object.Get<ui::Button>().interactable = clickEnabled;
    StarsObject->object.SetActive(stars > 0);
    if (stars > 0) StarsObject->sprite = StarsSprites[stars - 1];

    // The order of the cases matters: locked comes before everything, and full stars come before
    // the colours that tell the main module from the bonus one.
    if (!clickEnabled) {
        SetPlatformColors(DisabledColor, DisabledColorOutline);
    } else if (stars == ModuleResult::kStarsPerLevel) {
        SetPlatformColors(PassedColor, PassedColorOutline);
    } else if (moduleNumber == kMainModule) {
        SetPlatformColors(EnabledColor, EnabledColorOutline);
    } else {
        SetPlatformColors(EnabledBonusColor, EnabledBonusOutline);
    }
}

void PlatformController::SetPlatformColors(Color color, Color outline) {
    platformMark->color = color;
    // The number views take the outline first, the reverse of this method's own parameters.
    platformText->setColors(outline, color);
    if (platformText2) platformText2->setColors(outline, color);
}

void TaskPopupController::OpenTaskPopup(int moduleNumber, int taskNumber) {
    if (IsEdition(Edition::TWISTEL) && moduleNumber == PlatformController::kBonusModule) {
        TaskInfoText->SetText(ScriptTerms::Map::BonusTask);
    } else {
        TaskInfoText->SetText(
            [=] { return Text::Format("{0} {1}", ScriptLocalization::Map::TaskNumber(), taskNumber); });
    }
    // The popup is reused for every level. Without the clearing, handlers of levels opened earlier
    // would run as well and load their maps.
    OpenTaskButton->onClick.Clear();
    OpenTaskButton->onClick.Add(*this, [this, moduleNumber, taskNumber] {
        OpenTask(Utils::GetSceneName(moduleNumber, taskNumber));
        BackgroundAudio::instance()->ChangeBackgroundAudio(moduleNumber);
        object.SetActive(false);
    });
    object.SetActive(true);
}

void TaskPopupController::OpenTask(const std::string& levelName) {
    LoadingSceneManager::instance()->LoadMap(levelName);
}

void VorrinWorldPanelMovement::Move(int moduleNumber, int taskNumber) {
    // Requests are dropped from the call of Fly until the landing.
    if (isVorrinMoving) return;
    if (moduleNumber == currentModule && taskNumber == currentTask) {
        TaskPopup->OpenTaskPopup(currentModule, currentTask);
    } else {
        Jump(moduleNumber, taskNumber);
    }
}

void VorrinWorldPanelMovement::Fly() {
    // Starting again from 0 lets each flight run its full time.
    flightElapsedTime = 0;
    isVorrinMoving = true;
}

void VorrinWorldPanelMovement::OnFirstFrame() {
    if (!HasEveryContainer()) return Log::Error("Paths references are null");
    animator = object.TryGet<Animator>();
    if (!animator) Log::Error("Animator is null");
    SetVorrinStartingPosition(WorldButtons::worldNumber(), WorldButtons::taskNumber());
}

void VorrinWorldPanelMovement::OnFrame() {
    if (!isVorrinMoving) return;
    // The progress is taken before this frame's time is added, so a flight begins at exactly 0. It
    // ends on the first frame whose progress exceeds 1.
    const float progress = flightElapsedTime / flightTime;
    transform.SetLocalPosition(Bezier(vorrinStartingPosition, bezierMiddlePoint, targetPlatformPosition, progress));
    flightElapsedTime += Time::Delta();
    if (progress <= 1) return;
    isVorrinMoving = false;
    animator->SetTrigger("Land");
}

bool VorrinWorldPanelMovement::HasEveryContainer() const {
    // More containers than modules are accepted, but none may be null, since they are indexed by
    // module number and used unchecked.
    return PlatformsContainer.size() >= ResultsManager::instance()->LevelCountInModules.size() &&
           std::find(PlatformsContainer.begin(), PlatformsContainer.end(), nullptr) == PlatformsContainer.end();
}

void VorrinWorldPanelMovement::SetVorrinStartingPosition(int module, int task) {
    // The hero's own position is the fallback target: he stays where the scene put him when no
    // level is remembered or its platform cannot be found.
    targetPlatformPosition = transform.localPosition;
    if (task > 0) SetTargetPlatformPosition(module, task);
    transform.SetLocalPosition(targetPlatformPosition);
    WorldPanel->CentreOn(object);
}

void VorrinWorldPanelMovement::SetTargetPlatformPosition(int module, int task) {
    // The level is recorded before the checks. When one of them fails, the error is logged and the
    // target position stays as it was.
    currentModule = module;
    currentTask = task;
    const std::vector<int>& levelCounts = ResultsManager::instance()->LevelCountInModules;
    if (module < 1 || module > int(levelCounts.size())) return Log::Error("Incorrect module number");
    if (task < 1 || task > levelCounts[module - 1]) return Log::Error("Incorrect task number");
    // Modules and tasks count from 1 and the containers from 0, which the range checks above make
    // good for the level counts.
    const Ref<SceneObject> platform = PlatformsContainer[module - 1]->Child(PlatformController::NameFor(module, task));
    if (!platform) return Log::Error("Cannot find platform object");
    targetPlatformPosition = platform->transform.localPosition;
}

void VorrinWorldPanelMovement::Jump(int module, int task) {
    SetTargetPlatformPosition(module, task);
    const Vector2 start = vorrinStartingPosition = transform.localPosition;
    const Vector2 target = targetPlatformPosition;
    // With the default ratios, a jump from (0, 0) to (400, 100) gets the control point (200, 430):
    // half of 400 across, and 250 + 100 + 0.2 * 400 up.
    bezierMiddlePoint = {(start.x + target.x) * XBezierRatio,
                         YBezierOffset + std::max(start.y, target.y) + YBezierRatio * std::abs(start.x - target.x)};
    // Only the animation starts here; the curve must be ready by now because Fly sets none of its
    // points.
    animator->SetTrigger("Jump");
}
