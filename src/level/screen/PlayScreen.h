#pragma once

#include "language/MarkerProgram.h"
#include "level/screen/ResultWindows.h"

class BlocksVisualizer;
class Commander;
class ImageChoosen;
class MainMenuButtons;

/// The parts of the interface that a level and a quest share, and the places where each adds its own.
struct PlayScreen {
    /// "MainPanel": all that lies around the board.
    ui::Builder mainPanel;
    ui::Builder title;
    /// The column of the title and the program.
    ui::Builder leftColumn;
    /// A row over the board, for the goals.
    ui::Builder goals;
    /// A column in the upper right corner, for round buttons and the inventory.
    ui::Builder sideBar;

    Ref<Commander> commander;
    Ref<MainMenuButtons> menu;
    Ref<ImageChoosen> look;
};

/// The column that shows the program of the run. Until there is one, it asks the player to make one.
class ProgramPanel : public Component {
public:
    /// Empty where no program is played.
    static Ref<ProgramPanel> Find();

    void Show(const MarkerProgram& rows);
    /// The rows of a program that did not compile or run, with the one that went wrong framed and in sight. A fault
    /// within a function is framed at the call, and the function's own rows are shown below with its row framed too.
    void ShowFault(const MarkerProgram& rows, std::optional<int> faultyRow);
    void ShowFaultyFunction(const MarkerProgram& rows, std::optional<int> faultyRow);

    Ref<BlocksVisualizer> strip;
    /// Hidden but after a fault within a function.
    Ref<BlocksVisualizer> functionStrip;
    Ref<SceneObject> invitation;
};

/// Adds the commander, the program record and the main panel with the title, the program and the buttons of a run.
/// The panel's lower right corner is left free for the buttons that make a program.
PlayScreen BuildPlayScreen(ui::Builder canvas, std::function<void()> stop);

/// Holds the program back for as long as that popup, or one below that object, is open.
void PauseWhileShown(ui::Builder window, const PlayScreen& screen);
