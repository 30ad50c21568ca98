#pragma once

#include <array>

#include "engine/draw/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "quest/play/scene/QuestAware.h"

/// The pictures for a tile whose neighbours are just so.
struct RuleSpriteTileNeighborhoodRule {
    enum class TileType { This, NotThis, DontCare };
    /// Whether the tile joins its neighbour, in the order of `Utils::Direction`.
    using Neighbors = std::array<bool, 4>;

    /// Whether that class and slot is on the cell, which may lie outside the map.
    static bool DoesExist(Vector2Int cell, const QuestModel::QuestMap& map, const QuestModel::QuestMapElement& element);
    /// The same for a text such as "Obstacle" or "Obstacle#B".
    static bool DoesExist(Vector2Int cell, const QuestModel::QuestMap& map, const std::string& text);

    bool IsMatch(Vector2Int cell, const QuestModel::QuestMap& map, const Neighbors& joined) const;

    std::vector<Sprite> sprites, activatedSprites;
    TileType northNeighbor = TileType::DontCare;
    TileType eastNeighbor = TileType::DontCare;
    TileType southNeighbor = TileType::DontCare;
    TileType westNeighbor = TileType::DontCare;
    /// What else must be on the tile's own cell, if anything.
    std::string HereExistsAlso;
};

/// The sixteen rules of a set of joined pictures such as "joined/road", from standing alone to joining every side.
/// A set whose lone picture lies elsewhere, such as a world's "hill", names it as `lone`.
const std::vector<RuleSpriteTileNeighborhoodRule>& JoiningRules(const std::string& stem,
                                                                const std::string& activatedStem = "",
                                                                const std::string& lone = "");

/// Chooses a picture by the neighbouring cells, and again whenever the map changes.
class RuleSpriteTile : public Component, public IQuestMapElementAware {
public:
    explicit RuleSpriteTile(SpriteRenderer& renderer) : renderer(renderer) {}

    void BindQuestMapElement(QuestModel::QuestMap& map, const QuestModel::QuestMapElement& element,
                             Vector2Int cell) override;
    void Refresh();

    /// For when no rule matches, or its list is empty.
    std::vector<Sprite> defaultSprites, defaultActivatedSprites;
    /// The first that matches holds.
    std::vector<RuleSpriteTileNeighborhoodRule> rules;
    /// Which cells count as `This`, where that is more than those with the same class and slot.
    bool (*joins)(const QuestModel::QuestMap& map, Vector2Int cell) = nullptr;

private:
    void UpdateTile(const std::vector<Sprite>& set, const std::vector<Sprite>& activatedSet);
    Sprite Choose(const std::vector<Sprite>& set, std::optional<Sprite>& last) const;

    SpriteRenderer& renderer;
    Ref<QuestModel::QuestMap> questMap;
    std::optional<QuestModel::QuestMapElement> questMapElement;
    Vector2Int tilePosition{};
    std::optional<Sprite> lastSelectedSprite, lastSelectedActivatedSprite;
};

/// One of `count` variants by chance, but always the same on one cell, so that a board keeps its look and the
/// layers of a tile agree.
size_t VariantAt(Vector2Int cell, size_t count);
