/*
 * Gives the label a function instead of a finished string, so that the title can be put together
 * again from the current terms.
 */
#include "level/screen/TaskInfoManager.h"

#include "base/Text.h"
#include "level/screen/OpenLevel.h"
#include "shell/config/GameConfig.h"
#include "terms/Map.h"

void TaskInfoManager::Init() {
    const LevelId id = OpenLevel::Id().value();
    // The label keeps the text it already has.
    if (IsEdition(Edition::TWISTEL) && id.module == 2) return;
    const bool namesModule = GameConfigManager::instance() && IsEdition(Edition::PENTO);
    // `id` is captured by value because the function outlives this call.
    text->SetText([id, namesModule] {
        const std::string module =
            Text::Replace(ScriptLocalization::Map::ModuleNumber2(), "{moduleNo}", Text::ToString(id.module));
        const std::string task =
            Text::Replace(ScriptLocalization::Map::TaskNumber2(), "{taskNo}", Text::ToString(id.level));
        return namesModule ? module + " " + task : task;
    });
}
