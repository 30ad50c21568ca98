#pragma once

#include "engine/scene/Scene.h"

struct GameConfig;
struct LanguagesConfig;

/// The managers that last the whole run.
void BuildStartingScene(Scene& scene, const GameConfig& config, const LanguagesConfig& languages);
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
