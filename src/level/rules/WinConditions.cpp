/*
 * Decides at the end of a run whether the level is won, and shows and stores the result. `Init`
 * must come first, as it fetches the panels and the block catalogue. `checkConditions` tests the
 * position and then the objects, and the first failure picks the reason for the loss. A win is
 * graded by the number of lines and by the required blocks, which are counted in the program with
 * its called functions written out. The two checks leave notes, the missed object's name and the
 * list of lacking blocks, from which the messages are then made.
 */
#include "level/rules/WinConditions.h"

#include <map>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "language/catalogue/BlocksManager.h"
#include "level/TestAllLevels.h"
#include "level/board/Characters.h"
#include "level/board/RaycastInteraction.h"
#include "level/program/CommandList.h"
#include "level/program/Translator.h"
#include "level/screen/GameResultPanelController.h"
#include "level/screen/ObjectsPanel.h"
#include "shell/Utils.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/config/GameConfig.h"
#include "terms/Blocks.h"
#include "terms/Popup.h"

namespace {

namespace Reasons = ScriptTerms::Popup_Lose_WinConditions;

/// The first piece that the name of the missed object contains gives the reason.
constexpr std::pair<std::string_view, Term> kReasonByName[] = {
    {"iks", Reasons::NeedToGoThroughX},         {"slimak", Reasons::NeedCollectObjects},
    {"pioro", Reasons::NeedCollectObjects},     {"zloto", Reasons::NeedCollectObjects},
    {"bambus", Reasons::NeedCollectObjects},    {"srubka", Reasons::NeedCollectObjects},
    {"diamond", Reasons::NeedCollectObjects},   {"latarnia", Reasons::NeedTurnOnLighthouses},
    {"zwirek", Reasons::NeedToBuildRoad},       {"sadzonka", Reasons::NeedToPlantPlants},
    {"rysowanie", Reasons::NeedToDrawAllPaths},
};

// Ties one field of `RequiredBlocks` to the block kinds that satisfy it and to the name shown when
// they are lacking.
struct Requirement {
    int RequiredBlocks::*count;
    Term name;
    std::vector<BlockKind> kinds;
    /// Each of the kinds counts once, however often it is used.
    bool countsKinds = false;
};

const std::vector<Requirement>& Requirements() {
    using enum BlockKind;
    namespace Titles = ScriptTerms::Blocks_Title;
    // A kind may serve several rows: one REPEAT_WHILE counts both as a loop and for `reqWhile`.
    static const std::vector<Requirement> requirements = {
        {&RequiredBlocks::requiredVariables, Titles::Variable, {VARIABLE_X, VARIABLE_Y}, true},
        {&RequiredBlocks::requiredLoops, ScriptTerms::Blocks::Loop, {REPEAT, REPEAT_WHILE}},
        {&RequiredBlocks::reqWhile, Titles::RepeatUntil, {REPEAT_WHILE}},
        {&RequiredBlocks::reqRepeat, Titles::Repeat, {REPEAT}},
        {&RequiredBlocks::reqIf, Titles::If, {IF}},
        {&RequiredBlocks::reqElseIf, Titles::ElseIf, {ELSE_IF}},
        {&RequiredBlocks::reqElse, Titles::Else, {ELSE}},
        {&RequiredBlocks::requiredFunctions, ScriptTerms::Blocks::Function, {FUNCTION_A, FUNCTION_B, FUNCTION_C}, true},
    };
    return requirements;
}

std::string DescribeRequirement(Term name, int count) {
    const std::string pattern = ScriptLocalization::Popup_Win::NeedUseRequiredMarkers2BlocksPart();
    return Text::Replace(Text::Replace(pattern, "{blockName}", Localization::Translate(name)), "{count}",
                         Text::ToString(count));
}

}  // namespace

void WinConditions::Init() {
    popup = Scenes::FindWithTag("GameResultPanel")->Get<GameResultPanelController>();
    commandList = Scenes::FindWithTag("CommandList")->Get<CommandList>();
    blocksManager = Translator::instance()->blocksManager;
    // A panel that is already set is kept.
    if (!objectsPanel) objectsPanel = ObjectsPanel::Find();
    // A quest counts its goals in a panel of its own.
    if (!objectsPanel) return;
    checkObjectsFlag ? objectsPanel->setPanel(objects) : objectsPanel->SetCloudSizeAndEnablePanels(0);
}

void WinConditions::checkConditions() {
    if (TestAllLevels::isTesting) return;
    // The position comes first, so a run that fails both tests gives the reason for the position.
    if (!checkPosition()) return LoseForPosition();
    if (!checkObjects()) return LoseForObject();
    Win();
}

bool WinConditions::checkPosition() const {
    // Standing on one of the targets is enough. If the flag is set but there are no targets, the
    // test fails.
    return !checkPositionFlag || std::ranges::any_of(positions, [this](const Ref<SceneObject>& target) {
        return Vector2(target->transform.Position()) == player->Position();
    });
}

bool WinConditions::checkObjects() {
    if (!checkObjectsFlag) return true;
    for (const Ref<SceneObject>& goal : objects) {
        if (goal->Get<RaycastInteraction>().isCheckedOrPicked) continue;
        // Only the first missed goal is noted, and `LoseForObject` picks its reason by this name.
        notCollectedObjectName = goal->name;
        return false;
    }
    return true;
}

void WinConditions::LoseForPosition() {
    using enum GameConfig::GameVersions;
    const auto edition = CurrentEdition();
    if (edition == VEXO) return Lose("");

    // The module is read from the scene's name; a name that cannot be parsed gives the module of a
    // default `LevelId`.
    const int module = Utils::ParseSceneName(Scenes::Active().name).value_or(LevelId()).module;
    if (edition == PENTO && module == 2) return Lose(Localization::Translate(Reasons::NeedGoToDestinationTiles));
    if (edition == CASKO && module == 7) return Lose(Localization::Translate(Reasons::NeedGoToTheEndOfTheRoadCASKO));
    if (edition == TWISTEL) return Lose(Localization::Translate(Reasons::NeedGoToTheGate));
    Log::Warning("Unsupported lose condition!");
    Lose("");
}

void WinConditions::LoseForObject() {
    // The order of the table decides: a name with both "iks" and "slimak" in it gets the reason
    // for "iks".
    for (const auto& [piece, reason] : kReasonByName) {
        if (Text::Contains(notCollectedObjectName, piece)) return Lose(Localization::Translate(reason));
    }
    Log::Warning("Unsupported gameobject name: " + notCollectedObjectName);
}

void WinConditions::Lose(const std::string& reason) {
    if (player) player->GetAnimator().SetTrigger("lose");
    popup->ShowLoseWindow(reason, true, true);
}

void WinConditions::Win() {
    const int lines = commandList->markersLineCount;
    // Has to run before `WinMessage`, which uses the list of lacking blocks that this check leaves
    // behind.
    const bool usedRequiredBlocks = !checkRequiredMarkersFlag || checkRequiredMarkers();
    // Each threshold that is met adds a star. With 8 lines for two stars and 5 for three, a
    // program of 9 lines gets 1, one of 7 gets 2 and one of 5 gets 3. Without the required blocks
    // it stays at 1, however short the program is.
    const int stars = usedRequiredBlocks ? 1 + (lines <= threshold2stars) + (lines <= threshold3stars) : 1;
    if (player) player->GetAnimator().SetTrigger("win");
    popup->ShowWinWindow(WinMessage(stars, usedRequiredBlocks), stars);

    const std::string& level = Scenes::Active().name;
    ResultsManager::instance()->SaveNewLevelResult({Scenes::BuildIndex(level), level, DateTime::Now().ToRegionalText(),
                                                    commandList->markersNamesToString("  "), commandList->markersCount,
                                                    lines, stars});
}

// Three stars bring congratulations. Fewer stars with the required blocks in place mean too many
// lines, so the text names the count for three stars; otherwise it lists what is lacking.
std::string WinConditions::WinMessage(int stars, bool usedRequiredBlocks) const {
    namespace Texts = ScriptLocalization::Popup_Win;
    if (stars == 3) return Texts::Gratulations();
    if (usedRequiredBlocks) {
        return Text::Replace(Texts::CanBeDoneWithLessMarkers2(), "{lineCount}", Text::ToString(threshold3stars));
    }
    const std::string message =
        Text::Replace(Texts::NeedUseRequiredMarkers2(), "{MainPart}", Texts::NeedUseRequiredMarkers2MainPart());
    return Text::Replace(message, "{BlocksPart}", markersErrorInfo);
}

bool WinConditions::checkRequiredMarkers() {
    std::vector<int> ids;
    const auto& translator = Translator::instance();
    // Without a program the list stays empty, and any requirement above 0 fails.
    if (translator && translator->Program) Add2DArrayToMarkersList(ids, *translator->Program);
    std::map<BlockKind, int> uses;
    // Ids of no known kind are gathered under NONE, which no requirement asks for.
    for (int id : ids) ++uses[blocksManager->KindOf(id).value_or(BlockKind::NONE)];

    std::vector<std::string> lacking;
    for (const Requirement& requirement : Requirements()) {
        int used = 0;
        // X used three times and Y not at all make 1 variable, but two REPEAT and one REPEAT_WHILE
        // make 3 loops.
        for (BlockKind kind : requirement.kinds) used += requirement.countsKinds ? uses[kind] > 0 : uses[kind];
        const int needed = required.*requirement.count;
        if (used < needed) lacking.push_back(DescribeRequirement(requirement.name, needed));
    }
    markersErrorInfo = Text::Join(lacking, ", ");
    return lacking.empty();
}

// Lists the ids of the rows and, at each call, those of the called function as well. A row of a
// call and its function, whose body has 3 ids, gives 5: the call, the body, and then the
// function's own block, by which `requiredFunctions` is counted. Two such rows give 10.
void WinConditions::Add2DArrayToMarkersList(std::vector<int>& list, const MarkerProgram& rows,
                                            std::vector<std::string> calling) const {
    for (const MarkerRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            list.push_back(row[i]);
            // The function's name is in the block after the call, so a call at the end of a row
            // has nothing to expand.
            if (blocksManager->KindOf(row[i]) != BlockKind::CALL_FUNCTION || i + 1 == row.size()) continue;
            const std::string name = CommandList::getMarkerStringById(row[i + 1]).value_or("");
            // `calling` holds the functions that are being expanded. One that is already among
            // them is not entered again, or recursive functions would never end.
            if (!Translator::instance()->isFunctionDefined(name) || std::ranges::count(calling, name) > 0) continue;
            calling.push_back(name);
            Add2DArrayToMarkersList(list, CommandList::getFunction(name), calling);
            // Taken off again, so that a later call of the same function is counted in full.
            calling.pop_back();
        }
    }
}

void WinConditions2::checkConditions() {
    Log::Info("FINISH");
}
