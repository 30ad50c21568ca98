#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "language/MarkerProgram.h"
#include "level/rules/RequiredBlocks.h"

class BlocksManager;
class CommandList;
class GameResultPanelController;
class ObjectsPanel;
class Vorrin;

/// The judge of a level, on the object tagged "WinConditions".
class WinConditions : public Component {
public:
    /// Finds the parts of the level's interface, and tells the objects panel what to count.
    void Init();
    /// Judges a finished run, shows the outcome and stores a win.
    virtual void checkConditions();

    bool checkPosition() const;
    bool checkObjects();
    bool checkRequiredMarkers();

    Ref<Vorrin> player;
    Ref<ObjectsPanel> objectsPanel;

    bool checkPositionFlag = true;
    /// The hero must end exactly on one of them.
    std::vector<Ref<SceneObject>> positions;
    bool checkObjectsFlag = false;
    /// All must end checked or picked.
    std::vector<Ref<SceneObject>> objects;
    bool checkRequiredMarkersFlag = false;
    RequiredBlocks required;
    /// The most lines that still earn the star.
    int threshold3stars = 0;
    int threshold2stars = 0;

    std::string notCollectedObjectName;
    /// The kinds of block that the program lacked, in words.
    std::string markersErrorInfo;

private:
    void LoseForPosition();
    void LoseForObject();
    void Lose(const std::string& reason);
    void Win();
    std::string WinMessage(int stars, bool usedRequiredBlocks) const;
    /// Appends the ids of `rows`, and at each call those of the function, unless it is among `calling`.
    void Add2DArrayToMarkersList(std::vector<int>& list, const MarkerProgram& rows,
                                 std::vector<std::string> calling = {}) const;

    Ref<CommandList> commandList;
    Ref<GameResultPanelController> popup;
    const BlocksManager* blocksManager = nullptr;
};

/// For a scene whose runs are judged by someone else.
class WinConditions2 : public WinConditions {
public:
    void checkConditions() override;
};
