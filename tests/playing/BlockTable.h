#pragma once

#include "capture/blocks/Block3D.h"
#include "playing/RunningGame.h"
#include "selftest/driver/GameDriver.h"

/// Works the block editor as a child does: by pointer events alone, and never quite on target.
class BlockTable {
public:
    /// Opens the editor of the level or quest in play.
    explicit BlockTable(GameDriver& game);

    /// Drags a new block out of its drawer, to a point of the table.
    Block3D& Pull(BlockKind kind, Vector2 place);
    /// Builds a stack from rows of kinds' names, such as "STEP 2", with its first block at `place`. Returns the first
    /// block of each row.
    std::vector<Ref<Block3D>> Build(const std::vector<std::string>& rows, Vector2 place = {-3, 5});
    void Move(const Block3D& block, Vector2 place);
    void Delete(const Block3D& block);
    /// Presses the run button, and waits until the program has started.
    void Run();

    bool CanRun() const;
    Vector2 ToScreen(Vector2 place) const;
    /// Near the place where a block would hang on that slot.
    Vector2 Near(const BlockSlot& slot);

private:
    void DragAndSettle(Vector2 from, Vector2 to);

    GameDriver& game;
    Random wobble{7};
};

/// The block's body on the screen, in pixels.
Rect ScreenBody(const BlockTable& table, const Block3D& block);
/// How far apart two rectangles lie; 0 where they touch or overlap.
float GapBetween(const Rect& a, const Rect& b);

/// The first blocks of a function A, and of a program that calls it twice.
struct FunctionCalledTwice {
    Ref<Block3D> function;
    Ref<Block3D> program;
};
FunctionCalledTwice BuildFunctionCalledTwice(BlockTable& table, const std::vector<std::string>& body,
                                             Vector2 functionAt, Vector2 programAt);

/// Runs the table's program into a loss and presses "Try again". Returns the editor of the next try.
BlockTable TryAgainAfterALoss(RunningGame& game, BlockTable& table);
