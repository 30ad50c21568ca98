/*
 * Turns requests such as "build these rows" into taps and drags on the block editor. Places on the
 * table are world coordinates, which `ToScreen` converts through the drag controller's camera.
 * `Build` repeats `Pull`, aiming each block with `Near` at a slot of one already placed. The free
 * functions below measure blocks on the screen and play out longer scenes with a table.
 */
#include "playing/BlockTable.h"

#include "capture/blocks/DragController.h"
#include "capture/blocks/EditorBlockFactory.h"
#include "engine/ui/Controls.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/orders/Commander.h"
#include "shell/config/GameConfig.h"

BlockTable::BlockTable(GameDriver& game) : game(game) {
    game.Tap("ButtonBlueprint");
    game.Run(1);
}

Block3D& BlockTable::Pull(BlockKind kind, Vector2 place) {
    const std::string item = "Blocks/" + std::string(NameOf(kind));
    // An item in a closed drawer cannot be grabbed, so the drawer's tab is tapped first; a drawer
    // named "XDrawer" would belong to "Tabs/XTab".
    for (const SceneObject* drawer : game.Find("Palette").Children()) {
        if (drawer->Child(item) && !drawer->IsActive())
            game.Tap("Tabs/" + Text::Replace(drawer->name, "Drawer", "Tab"));
    }
    const Vector2 from = game.PointOf(game.Find(item));
    game.Press(from);
    // A short move starts the drag. The new block is then read from the controller, which has to
    // happen before the release.
    game.MoveTo(from + Vector2(40, 0));
    const Ref<Block3D> block = DragController::instance()->DraggedBlock;
    game.MoveTo(ToScreen(place));
    game.Release(ToScreen(place));
    game.Run(0.25f);
    return *block;
}

std::vector<Ref<Block3D>> BlockTable::Build(const std::vector<std::string>& rows, Vector2 place) {
    const BlocksManager& catalogue = GameConfigManager::instance()->GameConfig.BlocksManager;
    std::vector<Ref<Block3D>> rowStarts;
    // The rows "BEGIN", "STEP 2", "END" put BEGIN at `place`, STEP under BEGIN, 2 to the right of
    // STEP, and END under STEP. Rows must not be empty and their names must be in the catalogue,
    // as both are used unchecked.
    for (const MarkerRow& row : ProgramFromNames(catalogue, rows)) {
        Block3D* block =
            &Pull(*catalogue.KindOf(row.front()), rowStarts.empty() ? place : Near(*rowStarts.back()->DownSlot));
        rowStarts.emplace_back(block);
        for (size_t i = 1; i < row.size(); ++i) block = &Pull(*catalogue.KindOf(row[i]), Near(*block->RightSlot));
    }
    return rowStarts;
}

void BlockTable::Move(const Block3D& block, Vector2 place) {
    DragAndSettle(ToScreen(block.transform.Position()), ToScreen(place));
}

void BlockTable::Delete(const Block3D& block) {
    DragAndSettle(ToScreen(block.transform.Position()), game.PointOf(game.Find("DeleteZone")));
}

void BlockTable::Run() {
    game.Tap("BlueprintWindow/Buttons/RunButton");
    game.RunUntil([] { return Commander::Find()->isRunning; }, "the program to start", 2);
}

bool BlockTable::CanRun() const {
    return game.Find("BlueprintWindow/Buttons/RunButton").Get<ui::Button>().IsInteractable();
}

Vector2 BlockTable::ToScreen(Vector2 place) const {
    return DragController::instance()->CastingCamera->WorldToScreen(place);
}

Vector2 BlockTable::Near(const BlockSlot& slot) {
    // Each coordinate is off by up to 0.4: a snap point at (2, 3) gives x from 1.6 to 2.4 and y
    // from 2.6 to 3.4.
    return Vector2(slot.Snap().transform.Position()) + Vector2(wobble.Float(-0.4f, 0.4f), wobble.Float(-0.4f, 0.4f));
}

void BlockTable::DragAndSettle(Vector2 from, Vector2 to) {
    game.Drag(from, to);
    game.Run(0.25f);
}

Rect ScreenBody(const BlockTable& table, const Block3D& block) {
    const Rect body = block.BlockSetupController->Body();
    const Vector2 at = block.transform.Position();
    const Vector2 a = table.ToScreen(at + body.min), b = table.ToScreen(at + body.max);
    // The projection may flip an axis, so the corners are sorted again, coordinate by coordinate.
    return {glm::min(a, b), glm::max(a, b)};
}

float GapBetween(const Rect& a, const Rect& b) {
    // On each axis at most one difference is positive, and none where the ranges overlap. Gaps of
    // 3 across and 4 down give a distance of 5.
    const Vector2 gap = glm::max(glm::max(a.min - b.max, b.min - a.max), Vector2(0));
    return glm::length(gap);
}

FunctionCalledTwice BuildFunctionCalledTwice(BlockTable& table, const std::vector<std::string>& body,
                                             Vector2 functionAt, Vector2 programAt) {
    std::vector<std::string> function{"DEFINE_FUNCTION FUNCTION_A"};
    function.insert(function.end(), body.begin(), body.end());
    function.push_back("END_FUNCTION");
    // Braces evaluate from left to right, so the function is on the table before the program that
    // calls it.
    return {table.Build(function, functionAt).front(),
            table.Build({"BEGIN", "CALL_FUNCTION FUNCTION_A", "CALL_FUNCTION FUNCTION_A", "END"}, programAt).front()};
}

// The program on the table has to lose, or the wait for the lose window fails. The restart loads
// the level again, so the editor is opened anew through a second `BlockTable` on the same driver.
BlockTable TryAgainAfterALoss(RunningGame& game, BlockTable& table) {
    table.Run();
    game->WaitFor("LoseWindow");
    game->Tap("LoseWindow/Buttons/RestartMap");
    game.FinishLoading();
    BlockTable again(*game);
    game->Run(1);
    return again;
}
