#pragma once

#include "capture/blocks/Block3D.h"
#include "language/MarkerProgram.h"
#include "language/compiler/Messages.h"
#include "level/program/CommandList.h"
#include "shell/framework/Singleton.h"

class Commander;

namespace ui {
class Button;
}

/// Reads the blocks on the table as a program and compiles it after every change. Its object holds the table, and is
/// active while the editor is open.
class BlockEditorController : public Corvel::Singleton<BlockEditorController> {
public:
    /// The rows of one stack of blocks.
    using CodeTree = std::vector<std::vector<Block3D*>>;

    /// After a change by the player: compiles, and stores the blocks with the quest or for another try at the level.
    void RefreshCode();
    static CodeTree ConstructCodeTree(Block3D& root);
    /// Lays stored rows on the table: each stack at its place, in order, and those beyond the places in free room of
    /// the view.
    void ReconstructCodeBlocks(const MarkerProgram& rows, const std::vector<Vector2>& places = {});

    /// Whether the table holds one program, and that program compiles.
    bool CanExecute() const { return canExecute; }
    void ExecuteProgram();

    /// Raised after every compilation, also ahead of `CompilationFail`: the old errors are void.
    Event<> CompilationSuccess;
    Event<const BlocksGrammarTranslator::ErrorList&> CompilationFail;
    Event<> onBlockSnapped;
    /// The widgets that lie over the table, clear of which a stack is laid anew.
    std::vector<Ref<SceneObject>> Covers;

private:
    void OnAwake() override;
    void OnEnable() override;

    Routine RestoreCode();
    /// Moves the stacks of `unplaced` where each lies wholly in view, clear of the covers and of the other stacks.
    void LayInFreeRoom(const std::vector<Block3D*>& placed, const std::vector<Block3D*>& unplaced);
    /// Returns the rows that reached the compiler, the functions first.
    std::optional<CodeTree> CompileCode();
    static CodeTree DefineFunctions(const std::vector<CodeTree>& trees);
    void ReportErrors(const CodeTree& code);
    void Store(const MarkerProgram& rows, std::vector<Vector2> places);
    static std::pair<CommandList::TextRows, MarkerProgram> ConvertToCode(const CodeTree& tree);

    Ref<CommandList> _commandList;
    Ref<Commander> _commander;
    bool isRestored = false;
    bool canExecute = false;
};

/// Keeps the editor's run button on exactly while there is a program to run.
class ExecuteBlueprintButton : public Component, public FixedAwakeReceiver {
public:
    void FixedAwake() override;

private:
    void OnLateFrame() override;

    Ref<ui::Button> _button;
};
