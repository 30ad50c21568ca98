/*
 * Assembles the editor's blocks and fits their parts to the picture of each kind. Fill registers
 * one template per kind, whose builder FurnishBlock creates the picture, shadow, trigger, slots,
 * snap points and highlights and stores them in the Block3D. EditorBlockLocalize then measures the
 * picture and lays those parts out, again whenever the picture reports a new setup. NewBlock takes
 * a block of the wanted kind from the factory and puts it on the table. All measures derive from
 * Body, which is relative to the block's grip point.
 */
#include "capture/blocks/EditorBlockFactory.h"

#include "capture/blocks/DragController.h"
#include "capture/blocks/ErrorPopups.h"
#include "engine/draw/Renderers.h"
#include "level/blocks/BlockLocalize.h"

namespace {

// Scales a picture so that one row's height becomes one unit on the table.
constexpr float kPictureScale = 1 / BlockShape::kHeight;
/// From the upper left corner of a row to the point that a finger holds, which is the block's position.
constexpr Vector2 kGrip{0.6f, -0.5f};
/// How far beyond its body a held block feels for slots. It is generous, because small fingers miss.
constexpr float kReach = 0.55f;
/// Slots are sensed from any height.
constexpr float kSensorDepth = 100;
constexpr Vector2 kShadowShift{0.1f, -0.2f};
constexpr float kCorner = 0.14f;

// Only an inner joint is indented; it marks the edge where rows inside a bracketing block begin.
float IndentOf(BlockShape::Stack joint) {
    return joint == BlockShape::Stack::Inner ? BlockShape::kIndent * kPictureScale : 0;
}

// One round side is enough to make the whole block a round one.
int ConnectionOf(const BlockShape& shape) {
    const bool isRound = shape.left == BlockShape::Side::Round || shape.right == BlockShape::Side::Round;
    return isRound ? Block3D::Round : Block3D::Default;
}

// The collider is shifted by its offset and its object stays put, whereas the overload for boxes
// moves the object itself.
void Cover(Collider& collider, const Rect& area) {
    collider.size = area.Size();
    collider.offset = area.Centre();
}

void Cover(SceneObject& box, const Rect& area) {
    box.Get<BoxRenderer>().size = area.Size();
    box.transform.SetLocalPosition(area.Centre());
}

/// A hidden box that lies just above its block, or with a positive depth below it.
BoxRenderer& AddBox(SceneObject& parent, std::string name, Color color, float depth) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetActive(false);
    object.transform.localPosition.z = depth;
    auto& box = object.Add<BoxRenderer>(Vector2(), color);
    box.shape.radius = kCorner;
    return box;
}

SceneObject& AddHighlight(SceneObject& parent, std::string name, float opacity) {
    BoxRenderer& box = AddBox(parent, std::move(name), ui::theme::kYellow.WithAlpha(opacity), -0.01f);
    box.shape.outlineWidth = 0.04f;
    box.shape.outlineColor = ui::theme::kInk;
    return box.object;
}

// A slot is created even where the kind has no such joint, and is merely inactive then. SetupBlock
// can therefore lay out both slots without asking which exist.
BlockSlot& AddSlot(Block3D& block, std::string name, bool sideways, bool isOpen) {
    SceneObject& object = block.object.AddChild(std::move(name));
    object.layer = kSlotsLayer;
    object.SetActive(isOpen);
    object.Add<Collider>();
    return object.Add<BlockSlot>(block, sideways);
}

BlockTrigger& AddTrigger(Block3D& block) {
    SceneObject& body = block.object.AddChild("Trigger");
    body.Add<Collider>().depth = 0.001f;
    auto& sensor = body.AddChild("Sensor").Add<TriggerVolume>();
    sensor.layers = MaskOf(kSlotsLayer);
    sensor.depth = kSensorDepth;
    // It is asked only while the block is held, so no other block pays for it.
    sensor.SetEnabled(false);
    // The BlockTrigger sits on the same object as the body's collider, because DragController
    // looks for it on the object that its ray hits.
    return body.Add<BlockTrigger>(block, sensor);
}

BlockLocalize& AddPicture(SceneObject& parent, BlockKind kind) {
    SceneObject& picture = BuildBlock(parent, kind).Object();
    picture.Add<SortingGroup>();
    // With the pivot in the upper left corner, SetupBlock can place the picture by that corner
    // whatever its width.
    picture.transform.pivot = ui::kTopLeft;
    picture.transform.scale = Vector2(kPictureScale);
    return picture.Get<BlockLocalize>();
}

void FurnishBlock(SceneObject& object, BlockKind kind) {
    object.layer = kBlocksLayer;
    auto& block = object.Add<Block3D>();
    const BlockShape shape = BlockShape::Of(kind);
    block.CanJoinTop = shape.TopJoint().has_value();
    block.CanJoinBot = shape.BottomJoint().has_value();
    block.CanJoinLeft = shape.LeftJoint().has_value();
    block.CanJoinRight = shape.RightJoint().has_value();
    block.Connection = ConnectionOf(shape);

    BoxRenderer& shadow = AddBox(object, "Shadow", ui::theme::kInk.WithAlpha(0.25f), 0.1f);
    // SetupBlock dereferences the trigger, slots, snap points, highlights and error canvas that
    // are assigned below, so they must all be in place before it first runs.
    block.BlockSetupController = object.Add<EditorBlockLocalize>(block, AddPicture(object, kind), shadow);
    block.Trigger = AddTrigger(block);
    block.DownSlot = AddSlot(block, "DownSlot", false, block.CanJoinBot);
    block.RightSlot = AddSlot(block, "RightSlot", true, block.CanJoinRight);
    block.BotSnap = object.AddChild("BotSnap");
    block.RightSnap = object.AddChild("RightSnap");
    // Hanging under the snap point, this highlight shares the origin that a joined block would
    // have, so Outline can fill it with that block's Body unchanged.
    block.BotHighlight = AddHighlight(*block.BotSnap, "BotHighlight", 0.7f);
    block.RightHighlight = AddHighlight(*block.RightSnap, "RightHighlight", 0.7f);
    block.TopHighlight = AddHighlight(object, "TopHighlight", 1);
    block.LeftHighlight = AddHighlight(object, "LeftHighlight", 1);
    block.ErrorCanvas = object.AddChild("ErrorCanvas").Add<ErrorCanvas>();
}

}  // namespace

// The references are kept for the component's whole life; FurnishBlock takes the block from the
// same object and the picture and shadow from its children.
EditorBlockLocalize::EditorBlockLocalize(Block3D& block, BlockLocalize& picture, BoxRenderer& shadow)
    : block(block), picture(picture), shadow(shadow) {}

BlockKind EditorBlockLocalize::Kind() const {
    return picture.block;
}

// The kind must have an entry in the picture's blockConfig, since the result of the search is
// dereferenced.
const std::string& EditorBlockLocalize::TranslatorName() const {
    return picture.blockConfig->Find(Kind())->TranslatorName;
}

// A plain block reaches from -0.6 to the right and from -0.5 to 0.5 in height. With an inner top
// joint the body starts further left by the indent, so a block that closes a bracket lines up with
// the outer rows while its grip stays in the inner column.
Rect EditorBlockLocalize::Body() const {
    const Vector2 lowerLeft = Vector2(-IndentOf(picture.Shape().top), -1) - kGrip;
    return Rect::FromSize(lowerLeft, {picture.Shape().width * kPictureScale, 1});
}

void EditorBlockLocalize::OnCreate() {
    picture.onSetUp.Add(this, &EditorBlockLocalize::SetupBlock);
    // The first layout is made directly, as the event only reports setups from now on.
    SetupBlock();
}

void EditorBlockLocalize::SetupBlock() {
    const Rect body = Body();
    // The upper left corner of the row below. For a plain block BotSnap ends up at (0, -1); with
    // an inner bottom joint it moves right by the indent, and with an inner top joint alone it
    // moves left by it, back to the outer column.
    const Vector2 nextRow(body.min.x + IndentOf(picture.Shape().bottom), body.min.y);
    picture.transform.SetLocalPosition({body.min.x, body.max.y});
    block.BotSnap->transform.SetLocalPosition(nextRow + kGrip);
    // The neighbour's upper left corner meets this body's upper right one, so a body 3 units wide
    // puts the snap point at (3, 0).
    block.RightSnap->transform.SetLocalPosition(body.max + kGrip);
    block.ErrorCanvas->transform.SetLocalPosition({body.min.x, body.Centre().y});

    Cover(block.Trigger->object.Get<Collider>(), body);
    Cover(block.Trigger->sensor, body.Grown(kReach));
    // The down slot is a strip half a row high beneath the body, starting where the next row
    // starts. The right slot is a square of half a unit, centred on the body's right edge in
    // height.
    Cover(block.DownSlot->object.Get<Collider>(), {nextRow - Vector2(0, 0.5f), {body.max.x, body.min.y}});
    Cover(block.RightSlot->object.Get<Collider>(), Rect::FromSize({body.max.x, body.min.y + 0.25f}, {0.5f, 0.5f}));
    Cover(*block.TopHighlight, Rect::Around({-0.12f, body.max.y}, {0.7f, 0.2f}));
    Cover(*block.LeftHighlight, Rect::Around({body.min.x, body.Centre().y + 0.05f}, {0.2f, 0.6f}));
}

// The shift grows with the height: 0.5 moves the shadow by (0.05, -0.1). At 0 it would lie exactly
// under the body, so it is hidden.
void EditorBlockLocalize::CastShadow(float height) {
    const Rect body = Body();
    Cover(shadow.object, {body.min + kShadowShift * height, body.max + kShadowShift * height});
    shadow.object.SetActive(height > 0);
}

void EditorBlockLocalize::Outline(SceneObject& highlight) const {
    Cover(highlight, Body());
}

void EditorBlockFactory::Fill() {
    for (int number = 0; number < kBlockKindCount; ++number) {
        const auto kind = static_cast<BlockKind>(number);
        // The builder captures the kind by value, because it must not depend on the loop's
        // variable after this pass.
        prototypes[kind] =
            Template(std::string(NameOf(kind)), [kind](SceneObject& object) { FurnishBlock(object, kind); });
    }
}

Block3D& EditorBlockFactory::NewBlock(BlockKind kind, Vector3 position) {
    // The cast to a reference throws std::bad_cast if the factory's object is not a Block3D.
    auto& block = dynamic_cast<Block3D&>(*GetObject(kind));
    block.object.SetParent(&DragController::instance()->Table());
    block.transform.SetPosition(position);
    block.SkipInit = true;
    return block;
}
