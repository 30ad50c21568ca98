#pragma once

#include "capture/blocks/Block3D.h"

class BlockLocalize;
class BoxRenderer;

/// The layers of the table: cameras and picking rays see the first, and sensors feel the second.
inline constexpr int kBlocksLayer = 8;
inline constexpr int kSlotsLayer = 9;

inline std::string_view ToString(BlockKind kind) {
    return NameOf(kind);
}

/// A block's appearance on the table, where a row is one unit high. It fits the block's slots and colliders to the
/// picture, whose width depends on the language.
class EditorBlockLocalize : public Component {
public:
    EditorBlockLocalize(Block3D& block, BlockLocalize& picture, BoxRenderer& shadow);

    BlockKind Kind() const;
    /// What the block writes into a program.
    const std::string& TranslatorName() const;
    /// In the block's own units.
    Rect Body() const;

    /// For a height from 0, on the table, to 1, in the hand.
    void CastShadow(float height);
    /// Gives a slot's highlight the outline that this block would have there.
    void Outline(SceneObject& highlight) const;

private:
    void OnCreate() override;
    void SetupBlock();

    Block3D& block;
    BlockLocalize& picture;
    BoxRenderer& shadow;
};

/// Holds a template for every kind of block.
class EditorBlockFactory : public FactorySystem::SingletonFactory<BlockKind, EditorBlockFactory> {
public:
    EditorBlockFactory() { Fill(); }

    /// A new block on the table, which waits to be picked up or dropped.
    static Block3D& NewBlock(BlockKind kind, Vector3 position);

private:
    void Fill();
};
