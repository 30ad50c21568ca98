#pragma once

#include "editor/view/VEXOEdytorView.h"
#include "playing/VexoGame.h"

/// Works the quest editor as a teacher does, by pointer events alone.
class Teacher {
public:
    explicit Teacher(RunningGame::Options options = {}) : game(std::move(options)) {}

    /// Past the menus. Without a quest the editor makes its own.
    void Open(QuestModel::QuestPtr quest = nullptr);
    void AwaitEditor();

    LumaroEditor::VEXOEdytorView& Editor() const { return *LumaroEditor::VEXOEdytorView::Instance(); }
    QuestModel::Quest& Quest() const { return Editor().GetQuest(); }
    QuestModel::QuestMap& Map() const { return Quest().GetQuestMap(); }
    LumaroEditor::EditorMode Mode() const { return Editor().GetEditorMode(); }

    Vector2 PointOf(Vector2 cell) const { return Camera::Main()->WorldToScreen(cell); }
    Vector2 MiddleOf(const std::string& widget) { return game->PointOf(game->Find(widget)); }
    void Tap(Vector2 cell) { game->TapAt(PointOf(cell)); }
    void Drag(Vector2 from, Vector2 to) { game->Drag(PointOf(from), PointOf(to)); }
    void DragWidget(const std::string& widget, Vector2 cell) { game->Drag(MiddleOf(widget), PointOf(cell)); }

    /// Takes an entry such as "ObstacleC" from the elements panel, through its variants if the panel shows another.
    void Choose(const std::string& entry);
    /// Opens the variants of the entry that the panel shows.
    void Unfold(const std::string& shown);
    void PutAway();
    void Place(const std::string& entry, std::initializer_list<Vector2> cells);
    void Draw(const std::string& entry, Vector2 from, Vector2 to);
    /// Selects what stands there, and presses a button of its menu.
    void Command(Vector2 cell, const std::string& button);

    /// Such as "Conveyor 2,3 4x1 East"; empty for a free cell.
    std::string Describe(Vector2Int cell) const;
    bool IsDimmed(Vector2Int cell) const;

    VexoGame game;
};

/// A plain with the hero in its south-west corner.
QuestModel::QuestPtr MakePlain(int columns = 12, int rows = 8);
