/*
 * Turns the stacks of blocks on the table into rows of marker ids, has them compiled, and lays
 * stored rows out again as blocks. Enabling starts RestoreCode, which rebuilds the table once and
 * then compiles; a change by the player comes in through RefreshCode, which compiles and then
 * stores. Both go through CompileCode, which feeds the functions and then the one stack with a
 * BEGIN block to the shared translator and sets canExecute. Rows are kept in the current quest or,
 * when there is none, in a Draft.
 */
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
            // Clearing the rows is enough: ReconstructCodeBlocks returns at empty rows before it
            // looks at the places, and the next Store replaces both.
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

// Goes from the id to its marker text and from there to the block config. An id that fails at
// either step, or whose config has the kind NONE, gives nullopt, and the caller leaves out that
// one block.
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
    // Without such an object _commandList stays null, and CompileCode then gives up before it
    // reads a block, so nothing is run or stored.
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
    // Only the first opening lays the stored rows. Doing it again would put a second copy of each
    // stack on the table.
    if (!std::exchange(isRestored, true)) {
        const auto& quest = LoadingSceneManager::currentQuest;
        if (quest) {
            ReconstructCodeBlocks(quest->GetCodeBlocks().value_or(MarkerProgram()));
        } else {
            ReconstructCodeBlocks(Shared<Draft>().rows, Shared<Draft>().places);
        }
        // The drops started above are routines, and CompileCode reads the connections between
        // blocks, so they get a frame first.
        co_yield NextFrame();
    }
    CompileCode();
}

// The first block of a row tries the DownSlot of the row start above, each later one the RightSlot
// of the block before it. A block without a slot, or refused by it, becomes the root of a new
// stack. With two places and four roots, the first two roots go to places[0] and places[1], and
// the other two are left to LayInFreeRoom.
void BlockEditorController::ReconstructCodeBlocks(const MarkerProgram& rows, const std::vector<Vector2>& places) {
    if (rows.empty()) return;
    Log::Info("Reconstructing code blocks");
    Block3D* rowStart = nullptr;
    size_t stacks = 0;
    // The stacks without a place are laid once they are whole, since their size decides where they fit.
    std::vector<Block3D*> placed, unplaced;
    for (size_t i = 0; i < rows.size(); ++i) {
        Block3D* previous = nullptr;
        for (size_t j = 0; j < rows[i].size(); ++j) {
            const std::optional<BlockKind> kind = KindOf(rows[i][j]);
            // A skipped id leaves previous and rowStart as they are, so its neighbours close up:
            // if the second of three ids is unknown, the third block tries the slot of the first.
            if (!kind) continue;
            Log::Info(Text::Format("Line: {0}:{1} - {2}", i, j, NameOf(*kind)));

            Block3D& block = EditorBlockFactory::NewBlock(*kind, {kFirstStack, 0});
            const Ref<BlockSlot> slot = previous ? previous->RightSlot : rowStart ? rowStart->DownSlot : nullptr;
            if (slot && slot->object.IsActive() && block.ValidateDrop(*slot)) {
                block.transform.SetPosition(slot->Snap().transform.Position());
                block.StartRoutine(block.DropInSlot(slot));
            } else if (stacks < places.size()) {
                block.transform.localPosition = Vector3(places[stacks++], 0);
                placed.push_back(&block);
            } else {
                ++stacks;
                unplaced.push_back(&block);
            }
            if (!previous) rowStart = &block;
            previous = &block;
        }
    }
    LayInFreeRoom(placed, unplaced);
    // The roots are let go only now, after LayInFreeRoom has moved those that had no place.
    for (Block3D* root : placed) root->StartRoutine(root->EmptyDrop());
    for (Block3D* root : unplaced) root->StartRoutine(root->EmptyDrop());
}

/// Row by row from the top left, each stack takes the first room of the view that it fills wholly, clear of the
/// widgets over the table and of the stacks laid before it. Where the stacks do not all fit, the view steps back.
void BlockEditorController::LayInFreeRoom(const std::vector<Block3D*>& placed, const std::vector<Block3D*>& unplaced) {
    constexpr float kStep = 0.25f, kZoomStep = 0.5f, kCoverMargin = 0.15f;
    if (unplaced.empty()) return;
    DragController& input = *DragController::instance();
    Camera& camera = *input.CastingCamera;
    std::vector<Rect> outlines;
    for (Block3D* root : unplaced) outlines.push_back(root->Outline());

    // Gives a top left corner for every stack, or nothing if even one finds no room. It moves no
    // block, so after a zoom the search can start afresh with the new view and covers.
    const auto tryToLay = [&]() -> std::optional<std::vector<Vector2>> {
        const auto onTable = [&camera](const Rect& onScreen) {
            const Vector2 a = camera.ScreenToWorld(onScreen.min), b = camera.ScreenToWorld(onScreen.max);
            // Ordering the corners by min and max gives a proper Rect whichever way the screen's
            // axes run.
            return Rect{glm::min(a, b), glm::max(a, b)};
        };
        const Rect view = onTable(camera.ScreenRect());
        std::vector<Rect> taken;
        for (const Ref<SceneObject>& cover : Covers) {
            if (cover && cover->IsActive()) taken.push_back(onTable(cover->transform.WorldRect()).Grown(kCoverMargin));
        }
        // Only the taken side is grown, by 1.2 / 2 = 0.6, while the tried spot is not, so a new
        // stack keeps 0.6 from its neighbours.
        for (Block3D* root : placed) taken.push_back(root->Outline().Grown(kStackGap / 2));
        std::vector<Vector2> corners;
        for (const Rect& outline : outlines) {
            const Vector2 size = outline.max - outline.min;
            const auto fits = [&](const Rect& spot) {
                return spot.min.x >= view.min.x && spot.max.x <= view.max.x && spot.min.y >= view.min.y &&
                       spot.max.y <= view.max.y &&
                       std::ranges::none_of(taken, [&](const Rect& other) { return spot.Overlaps(other); });
            };
            std::optional<Vector2> corner;
            // The scan starts at x = -5 and y = 4.5 + 0.5 = 5, or at the top of the view if that
            // is lower. For a stack 3 wide and 2 high the first spot spans x from -5 to -2 and y
            // from 3 to 5. It then goes right by 0.25, and past the view's edge it starts over
            // 0.25 lower.
            for (float top = std::min(view.max.y, kFirstStack.y + 0.5f); !corner && top - size.y >= view.min.y;
                 top -= kStep) {
                for (float left = kFirstStack.x; !corner && left + size.x <= view.max.x; left += kStep) {
                    if (fits({{left, top - size.y}, {left + size.x, top}})) corner = Vector2(left, top);
                }
            }
            if (!corner) return std::nullopt;
            corners.push_back(*corner);
            // The stack has not been moved yet, so its spot is noted here for the stacks that
            // follow in this pass.
            taken.push_back(
                Rect{{corner->x, corner->y - size.y}, {corner->x + size.x, corner->y}}.Grown(kStackGap / 2));
        }
        return corners;
    };

    std::optional<std::vector<Vector2>> corners = tryToLay();
    // Counts on ZoomTo widening the view at once, since both the end test and tryToLay read the
    // camera.
    while (!corners && camera.orthographicSize < input.ZoomRange.y) {
        input.ZoomTo(camera.orthographicSize + kZoomStep);
        corners = tryToLay();
    }
    if (!corners) {
        // Too big even for the widest view: one below another, where panning finds them.
        corners.emplace();
        float top = kFirstStack.y + 0.5f;
        for (const Rect& outline : outlines) {
            corners->emplace_back(kFirstStack.x, top);
            // A stack 3 high with its top at 5 puts the next top at 5 - (3 + 1.2) = 0.8.
            top -= outline.max.y - outline.min.y + kStackGap;
        }
    }
    for (size_t i = 0; i < unplaced.size(); ++i) {
        // The corner is meant for the outline, not for the root's origin, so the stack moves by
        // the difference. An outline that begins at x = -5.5 with its top at 5, sent to (-5, 5),
        // shifts by (0.5, 0).
        const Vector2 shift = (*corners)[i] - Vector2(outlines[i].min.x, outlines[i].max.y);
        unplaced[i]->transform.localPosition += Vector3(shift, 0);
    }
}

void BlockEditorController::RefreshCode() {
    const std::optional<CodeTree> code = CompileCode();
    // Without exactly one BEGIN stack there are no rows to store, and what was stored before
    // stays. A program that fails to parse does come back, and is stored.
    if (!code) return;
    std::vector<Vector2> places;
    for (const auto& row : *code) {
        // A row whose first block has nothing above it starts a stack. ReconstructCodeBlocks hands
        // the places out in row order, so they must be gathered in that order.
        if (!row.front()->TopConnection) places.emplace_back(row.front()->transform.localPosition);
    }
    Store(ConvertToCode(*code).second, std::move(places));
}

// Follows BotConnection down the row starts and RightConnection along each row. The tree thus has
// at least one row and no row is empty, on which the calls of front() elsewhere rely.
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
    // Must come before the erase below, which takes the function stacks out of trees. The result
    // holds its own copy of their rows.
    CodeTree mainCode = DefineFunctions(trees);
    std::erase_if(trees, [](const CodeTree& tree) { return FirstKindOf(tree) != BlockKind::BEGIN; });
    if (trees.size() != 1) return std::nullopt;

    auto [texts, ids] = ConvertToCode(trees.front());
    translator->Program = std::move(ids);
    canExecute = translator->Parse();
    // Error keys count through the function rows first: with 3 of them, key 4 is the second row of
    // the main stack.
    mainCode.insert(mainCode.end(), trees.front().begin(), trees.front().end());
    if (canExecute) {
        // Set only on success, so a failed compilation leaves the command list as it was.
        _commandList->setMarkersAndCount(std::move(texts));
        Log::Info("Compiled successfully");
    }
    CompilationSuccess.Raise();
    if (!canExecute) ReportErrors(mainCode);
    return mainCode;
}

CodeTree BlockEditorController::DefineFunctions(const std::vector<CodeTree>& trees) {
    Translator& translator = *Translator::instance();
    // Functions of an earlier compilation, whose blocks may be gone, are taken out first. It also
    // keeps bodies.at below from meeting a name that was not added here.
    for (const std::string& name : translator.FunctionNames()) translator.removeFunction(name);

    std::map<std::string, const CodeTree*> bodies;
    // In reverse, so that of two stacks with the same name the one earlier in trees is written
    // last and stays in bodies.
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
        // std::ssize is signed, so a negative key does not count as beyond the rows. It belongs to
        // no row, and is only logged and raised with the list.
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
        // Draft compares the next scene with this name to decide whether to drop the rows, so it
        // is set together with them.
        Shared<Draft>().level = Scenes::Active().name;
        Shared<Draft>().rows = rows;
        Shared<Draft>().places = std::move(places);
        return;
    }
    // Moving a stack in a way that leaves the rows as they were ends here, with nothing saved.
    if (quest->GetCodeBlocks() == rows) return;
    // Done before the checks below, so that an unnamed quest still holds its blocks in memory.
    quest->SetCodeBlocks(rows);
    // A quest that has never been saved has no name to be saved under.
    if (quest->GetName().empty() || !ServiceContainer::instance()) return;
    TryOrShowError(ScriptTerms::BlockEditor::SaveFailed,
                   [&] { ServiceContainer::instance()->GetQuestRepository().Save(*quest); });
}

// Both results have the shape of the tree: texts[r][c] and ids[r][c] stand for the same block.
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

// CompileCode returns rows even when they do not parse, so canExecute is asked too, and only after
// the call that sets it.
void BlockEditorController::ExecuteProgram() {
    // A block may have been dropped after the run button was pressed.
    if (_commander && CompileCode() && canExecute) _commander->StartExecutingProgram();
}

void ExecuteBlueprintButton::FixedAwake() {
    _button = object.Get<ui::Button>();
    _button->interactable = false;
}

// Asks anew each time, so the button needs no link to the controller's events, but the controller
// must exist by then.
void ExecuteBlueprintButton::OnLateFrame() {
    _button->interactable = BlockEditorController::instance()->CanExecute();
}
