#pragma once

#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"

#include <memory>

struct GameConfig;
struct LanguagesConfig;
namespace QuestModel {
class QuestEnvironmentRepository;
}

/// The managers that last the whole run.
void BuildStartingScene(Scene& scene, const GameConfig& config, const LanguagesConfig& languages,
                        std::shared_ptr<QuestModel::QuestEnvironmentRepository> environments);
void BuildLoadingScreen(Scene& scene);
/// One scene for each level of the edition, which reads its file whenever it is loaded.
void RegisterLevels(const GameConfig& config);
void BuildMainMenu(Scene& scene);
/// Takes the place of the main menu in the Vexo edition.
void BuildVexoMainMenu(Scene& scene);
void BuildLevelUI(Scene& scene);
void BuildQuestScene(Scene& scene);
void BuildQuestEditor(Scene& scene);
void BuildWorldMap(Scene& scene);
void BuildIntro(Scene& scene);
void BuildOutro(Scene& scene);
/// In place of the game, when it cannot start: the reason, and the way out.
void BuildStopScene(Scene& scene, const Caption& message);
