#include "capture/blocks/BlockEditorController.h"

#include <map>
#include <ranges>

#include "capture/blocks/DragController.h"
#include "capture/blocks/EditorBlockFactory.h"
#include "capture/blocks/ErrorPopups.h"
#include "engine/ui/Controls.h"
#include "level/orders/Commander.h"
#include "level/program/Translator.h"
#include "quest/model/Quest.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "shell/LoadingSceneManager.h"
#include "shell/ServiceContainer.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/BlockEditor.h"

namespace {

using CodeTree = BlockEditorController::CodeTree;

/// Where the first stored stack is laid, and the room between stacks.
constexpr Vector2 kFirstStack{-5, 4.5f};
constexpr float kStackGap = 1.2f;

/// Another try at a level loads its scene anew. The blocks wait here meanwhile, until the player goes elsewhere.
struct Draft : Tracked {
    Draft() {
        Scenes::ActiveChanged().Add(*this, [this](const std::string&, const std::string& next) {
            const bool isOnTheWay =
                next == LoadingSceneManager::LOADING_SCENE_NAME || next == LoadingSceneManager::LEVEL_UI_SCENE_NAME;
            if (!isOnTheWay && next != level) rows.clear();
        });
    }

    std::string level;
    MarkerProgram rows;
    /// Where the first block of each stack lay on the table, in the order of the rows.
    std::vector<Vector2> places;
};

BlockKind FirstKindOf(const CodeTree& tree) {
    return tree.front().front()->Kind();
}

std::optional<BlockKind> KindOf(int id) {
    const auto text = CommandList::getMarkerStringById(id);
    const auto* config = text ? GameConfigManager::instance()->BlockConfig.FindByTranslatorName(*text) : nullptr;
    if (config && config->block != BlockKind::NONE) return config->block;
    Log::Warning(Text::Format("No block has the stored id {0}", id));
    return std::nullopt;
}

}  // namespace

void BlockEditorController::OnAwake() {
    Singleton::OnAwake();
    if (const auto holder = Scenes::FindWithTag("CommandList")) _commandList = holder->TryGet<CommandList>();
    _commander = Commander::Find();
}

void BlockEditorController::OnEnable() {
    StartRoutine(RestoreCode());
}

/// Compiles at every opening, since the camera may have given the translator another program meanwhile. Nothing is
/// stored: what could not be rebuilt stays in the quest until the player changes something.
Routine BlockEditorController::RestoreCode() {
    canExecute = false;
    co_yield NextFrame();
    if (!std::exchange(isRestored, true)) {
        const auto& quest = LoadingSceneManager::currentQuest;
        if (quest) {
            ReconstructCodeBlocks(quest->GetCodeBlocks().value_or(MarkerProgram()));
        } else {
            ReconstructCodeBlocks(Shared<Draft>().rows, Shared<Draft>().places);
        }
        co_yield NextFrame();
    }
    CompileCode();
}

void BlockEditorController::ReconstructCodeBlocks(const MarkerProgram& rows, const std::vector<Vector2>& places) {
    if (rows.empty()) return;
    Log::Info("Reconstructing code blocks");
    float rightmost = kFirstStack.x - kStackGap;
    Block3D* rowStart = nullptr;
    size_t stacks = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        Block3D* previous = nullptr;
        for (size_t j = 0; j < rows[i].size(); ++j) {
            const std::optional<BlockKind> kind = KindOf(rows[i][j]);
            if (!kind) continue;
            Log::Info(Text::Format("Line: {0}:{1} - {2}", i, j, NameOf(*kind)));

            Block3D& block = EditorBlockFactory::NewBlock(*kind, {rightmost + kStackGap, kFirstStack.y, 0});
            const Ref<BlockSlot> slot = previous ? previous->RightSlot : rowStart ? rowStart->DownSlot : nullptr;
            if (slot && slot->object.IsActive() && block.ValidateDrop(*slot)) {
                block.transform.SetPosition(slot->Snap().transform.Position());
                block.StartRoutine(block.DropInSlot(slot));
            } else if (stacks < places.size()) {
                block.transform.localPosition = Vector3(places[stacks++], 0);
                block.StartRoutine(block.EmptyDrop());
            } else {
                ++stacks;
                block.transform.localPosition.x -= block.BlockSetupController->Body().min.x;
                block.StartRoutine(block.EmptyDrop());
            }
            rightmost = std::max(rightmost, block.transform.Position().x + block.BlockSetupController->Body().max.x);
            if (!previous) rowStart = &block;
            previous = &block;
        }
    }
}

void BlockEditorController::RefreshCode() {
    const std::optional<CodeTree> code = CompileCode();
    if (!code) return;
    std::vector<Vector2> places;
    for (const auto& row : *code) {
        if (!row.front()->TopConnection) places.emplace_back(row.front()->transform.localPosition);
    }
    Store(ConvertToCode(*code).second, std::move(places));
}

CodeTree BlockEditorController::ConstructCodeTree(Block3D& root) {
    CodeTree tree;
    for (Block3D* rowStart = &root; rowStart; rowStart = rowStart->BotConnection.Get()) {
        auto& row = tree.emplace_back();
        for (Block3D* block = rowStart; block; block = block->RightConnection.Get()) row.push_back(block);
    }
    return tree;
}

std::optional<CodeTree> BlockEditorController::CompileCode() {
    canExecute = false;
    const Ref<Translator> translator = Translator::instance();
    if (!_commandList || !translator) return std::nullopt;

    std::vector<CodeTree> trees;
    for (const Ref<Block3D>& root : DragController::instance()->Roots) {
        if (root) trees.push_back(ConstructCodeTree(*root));
    }
    CodeTree mainCode = DefineFunctions(trees);
    std::erase_if(trees, [](const CodeTree& tree) { return FirstKindOf(tree) != BlockKind::BEGIN; });
    if (trees.size() != 1) return std::nullopt;

    auto [texts, ids] = ConvertToCode(trees.front());
    translator->Program = std::move(ids);
    canExecute = translator->Parse();
    mainCode.insert(mainCode.end(), trees.front().begin(), trees.front().end());
    if (canExecute) {
        _commandList->setMarkersAndCount(std::move(texts));
        Log::Info("Compiled successfully");
    }
    CompilationSuccess.Raise();
    if (!canExecute) ReportErrors(mainCode);
    return mainCode;
}

CodeTree BlockEditorController::DefineFunctions(const std::vector<CodeTree>& trees) {
    Translator& translator = *Translator::instance();
    for (const std::string& name : translator.FunctionNames()) translator.removeFunction(name);

    std::map<std::string, const CodeTree*> bodies;
    for (const CodeTree& tree : trees | std::views::reverse) {
        if (FirstKindOf(tree) != BlockKind::DEFINE_FUNCTION || tree.front().size() < 2) continue;
        const std::string& name = tree.front()[1]->BlockSetupController->TranslatorName();
        translator.addFunction(name, ConvertToCode(tree).second);
        bodies[name] = &tree;
    }

    // The rows must match the compiler's, by which errors are keyed.
    CodeTree defined;
    for (const std::string& name : translator.FunctionNames()) {
        std::ranges::copy(*bodies.at(name), std::back_inserter(defined));
        Log::Info("Function " + name + " added.");
    }
    return defined;
}

void BlockEditorController::ReportErrors(const CodeTree& code) {
    Log::Info("Compilation failed");
    const BlocksGrammarTranslator::ErrorList errors = Translator::instance()->getMessageErrors();
    for (const auto& [key, message] : errors) {
        Log::Info(Text::Format("{0} - {1}", key, message));
        if (key >= std::ssize(code)) {
            Log::Warning(Text::Format("The error key {0} lies beyond the rows", key));
        } else if (key >= 0) {
            code[size_t(key)].front()->ErrorCanvas->ShowError(message);
        }
    }
    CompilationFail.Raise(errors);
}

void BlockEditorController::Store(const MarkerProgram& rows, std::vector<Vector2> places) {
    const auto& quest = LoadingSceneManager::currentQuest;
    // Another try brings the stacks back where the child left them. A quest keeps only their rows.
    if (!quest) {
        Shared<Draft>().level = Scenes::Active().name;
        Shared<Draft>().rows = rows;
        Shared<Draft>().places = std::move(places);
        return;
    }
    if (quest->GetCodeBlocks() == rows) return;
    quest->SetCodeBlocks(rows);
    // A quest that has never been saved has no name to be saved under.
    if (quest->GetName().empty() || !ServiceContainer::instance()) return;
    TryOrShowError(ScriptTerms::BlockEditor::SaveFailed,
                   [&] { ServiceContainer::instance()->GetQuestRepository().Save(*quest); });
}

std::pair<CommandList::TextRows, MarkerProgram> BlockEditorController::ConvertToCode(const CodeTree& tree) {
    CommandList::TextRows texts(tree.size());
    MarkerProgram ids(tree.size());
    for (size_t row = 0; row < tree.size(); ++row) {
        for (const Block3D* block : tree[row]) {
            texts[row].push_back(block->BlockSetupController->TranslatorName());
            ids[row].push_back(CommandList::getMarkerIdByString(texts[row].back()));
        }
    }
    return {texts, ids};
}

void BlockEditorController::ExecuteProgram() {
    // A block may have been dropped after the run button was pressed.
    if (_commander && CompileCode() && canExecute) _commander->StartExecutingProgram();
}

void ExecuteBlueprintButton::FixedAwake() {
    _button = object.Get<ui::Button>();
    _button->interactable = false;
}

void ExecuteBlueprintButton::OnLateFrame() {
    _button->interactable = BlockEditorController::instance()->CanExecute();
}
