/*
 * Turns bare scene objects into the things on a board: characters, goals, obstacles, machines and
 * plain pictures. Things that take part in play mostly go through Thing, which gives them name,
 * tag, picture, collider, properties and sparks; the function then sets flags on the
 * RaycastInteraction that comes back. Characters go through Figure instead. Pictures that must
 * follow a state are repainted by animator clips or by a listener, which hold references to
 * components of the same object and its children.
 */
#include "level/scenery/Furnish.h"

#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Collider.h"
#include "level/board/Mechanisms.h"
#include "level/orders/Check.h"
#include "level/orders/MovementOrders.h"
#include "level/orders/ObjectOrders.h"
#include "level/orders/OrderController.h"
#include "level/orders/TurnOrders.h"
#include "level/scenery/Puppet.h"
#include "level/scenery/Sparks.h"

namespace Furnish {

namespace {

// Within the Objects layer a higher order is painted later: marks on the ground, then things that
// lie on it, then things that stand.
constexpr Sorting kPainted{SortingLayer::Objects, -2};
constexpr Sorting kLying{SortingLayer::Objects, -1};
constexpr Sorting kStanding{SortingLayer::Objects};
// The lighthouse puts its tops here, apart from its base.
constexpr Sorting kTowering{SortingLayer::TopOfObstacles};

// One row ties the kind asked for to a name and a tag. The kind also names the picture, so "gold"
// becomes "zloto", "ObjectGold" and "objects/gold".
struct CollectibleKind {
    std::string_view kind;
    const char* name;
    const char* tag;
};

constexpr CollectibleKind kCollectibles[] = {
    {"snail", "slimak", "ObjectSnail"}, {"feather", "pioro", "ObjectFeather"},
    {"gold", "zloto", "ObjectGold"},    {"bamboo", "bambus", "ObjectBamboo"},
    {"screw", "srubka", "ObjectScrew"}, {"diamond", "diamond", "ObjectDiamond"},
};

// Joins kind, letter and state: "lever", 'b' and "-on" give "objects/lever-b-on".
std::string ObjectPicture(std::string_view kind, char shape, std::string_view state = "") {
    return Text::Format("objects/{0}-{1}{2}", kind, std::string(1, shape), state);
}

// Sets up what the interactive things share. An empty picture means no SpriteRenderer, so a caller
// that passes one must supply renderers of its own.
RaycastInteraction& Thing(SceneObject& object, std::string name, std::string tag, Sprite picture, Sorting sorting) {
    object.name = std::move(name);
    object.tag = std::move(tag);
    // The renderer takes a copy, because the same picture is moved into DeactivatedTexture just
    // below.
    if (picture) object.Add<SpriteRenderer>(picture, sorting);
    RaycastInteraction& thing = Properties(object);
    thing.DeactivatedTexture = std::move(picture);
    // Checking, picking and activating all sparkle alike. The position is read when the event
    // fires, so the sparks appear where the object is by then.
    for (Event<>* success : {&thing.onChecked, &thing.onPicked, &thing.onActivated}) {
        success->Add(object, [&object] { Sparks::Sparkle(object.transform.Position()); });
    }
    return thing;
}

// When isDone is true the thing must already have a SpriteRenderer, since its picture is swapped
// at once. The picture for the undone state is the one that Thing stored.
RaycastInteraction& AsCheckpoint(RaycastInteraction& thing, Sprite donePicture, bool isDone) {
    thing.isCheckpoint = true;
    thing.isCheckedOrPicked = isDone;
    thing.ActivatedTexture = std::move(donePicture);
    if (isDone) thing.object.Get<SpriteRenderer>().sprite = thing.ActivatedTexture;
    return thing;
}

// Dresses a Vorrin or a Beaver. The callers have already added their orders when the
// OrderController joins them here. Puppet adds the object's Animator itself, and is told to swim
// only when Kind is Beaver.
template <class Kind>
Kind& Figure(SceneObject& object, const std::string& figure, Utils::Direction facing) {
    object.Add<Puppet>(figure, std::same_as<Kind, Beaver>);
    object.Add<OrderController>();
    Kind& character = object.Add<Kind>();
    // The fields are named after the side that one sees, the pictures after the way the figure
    // looks: facing north shows the back.
    character.BackTexture = figure + "-north";
    character.RightTexture = figure + "-east";
    character.FrontTexture = figure + "-south";
    character.LeftTexture = figure + "-west";
    character.direction = facing;
    // Comes after the textures and the direction, so that they are filled in by the time it runs.
    character.Face(facing);
    return character;
}

}  // namespace

// The collider's size can still be changed afterwards, as WoodenLog does.
RaycastInteraction& Properties(SceneObject& object, Vector2 size) {
    object.Add<Collider>(size);
    return object.Add<RaycastInteraction>();
}

// Unlike SwimmingBeaver, this does not call Properties, so the hero gets no RaycastInteraction
// here.
Vorrin& HeroBody(SceneObject& object, Utils::Direction facing) {
    object.name = object.tag = "Vorrin";
    object.Add<Turn>();
    object.Add<Draw>();
    object.Add<Check>();
    return Figure<Vorrin>(object, "characters/vorrin", facing);
}

// The further orders go on before HeroBody, and so before the OrderController that Figure adds.
Vorrin& Hero(SceneObject& object, Utils::Direction facing) {
    object.Add<Move>();
    object.Add<Jump>();
    object.Add<Pick>();
    object.Add<Leave>();
    object.Add<Use>();
    return HeroBody(object, facing);
}

// The number must be 1 to 3. It picks the colour at index number - 1, and at() throws
// std::out_of_range for anything else: 0 wraps round to a huge index. By then the object already
// has its name, collider and orders.
Beaver& SwimmingBeaver(SceneObject& object, int number, Utils::Direction facing) {
    constexpr std::array kColours{"red", "yellow", "blue"};
    object.name = Text::Format("Beaver{0}", number);
    object.tag = "Beaver";
    Properties(object);
    object.Add<MoveBeaver>();
    object.Add<TurnBeaver>();
    return Figure<Beaver>(object, Text::Format("characters/beaver-{0}", kColours.at(size_t(number - 1))), facing);
}

RaycastInteraction& Obstacle(SceneObject& object, Sprite picture) {
    RaycastInteraction& thing = Thing(object, "Obstacle", "", std::move(picture), kStanding);
    thing.isObstacle = true;
    return thing;
}

// Does without Thing, and so without collider, properties and sparks.
void Decoration(SceneObject& object, Sprite picture, bool spins) {
    if (spins) object.Add<Rotate>();
    object.name = "Decoration";
    object.Add<SpriteRenderer>(std::move(picture), kPainted);
}

RaycastInteraction& Cross(SceneObject& object, bool isDone) {
    return AsCheckpoint(Thing(object, "iks", "ObjectX", "objects/checkpoint", kLying), "objects/checkpoint-done",
                        isDone);
}

// Both pictures take the same ending, so the finished road fits the same neighbours: "-ns" gives
// "joined/grit-ns" and later "joined/road-ns".
RaycastInteraction& Road(SceneObject& object, const std::string& sides, bool isDone) {
    return AsCheckpoint(Thing(object, "zwirek", "TileGrit", "joined/grit" + sides, kPainted), "joined/road" + sides,
                        isDone);
}

RaycastInteraction& Line(SceneObject& object, const std::string& sides, bool isDone) {
    return AsCheckpoint(Thing(object, "rysowanie", "TileDraw", "joined/draw" + sides, kPainted), "joined/drawn" + sides,
                        isDone);
}

RaycastInteraction& Collectible(SceneObject& object, std::string_view kind) {
    const auto found = std::ranges::find(kCollectibles, kind, &CollectibleKind::kind);
    // An unknown kind is refused before the object is touched.
    if (found == std::end(kCollectibles)) throw std::invalid_argument(Text::Format("{0} cannot be collected.", kind));
    RaycastInteraction& thing = Thing(object, found->name, found->tag, Text::Format("objects/{0}", kind), kStanding);
    thing.isPickable = true;
    return thing;
}

// Three children do the drawing: a base, a lit top and a dark top, of which one top is meant to
// show at a time. Hence the empty picture for Thing, whose DeactivatedTexture is then replaced.
RaycastInteraction& Lighthouse(SceneObject& object, bool isLit) {
    RaycastInteraction& thing = Thing(object, "latarnia", "ObjectLighthouse", {}, kStanding);
    thing.isObstacle = thing.isActionable = true;
    thing.ActivatedTexture = "objects/lighthouse-base-on";
    thing.DeactivatedTexture = "objects/lighthouse-base-off";
    thing.ActivatedLighthouseTopTexture = "objects/lighthouse-top-on";
    thing.DeactivatedLighthouseTopTexture = "objects/lighthouse-top-off";

    SceneObject& base = object.AddChild("Base");
    SceneObject& litTop = base.AddChild("LitTop");
    SceneObject& darkTop = object.AddChild("DarkTop");
    base.Add<SpriteRenderer>(isLit ? thing.ActivatedTexture : thing.DeactivatedTexture, kStanding);
    litTop.Add<SpriteRenderer>(thing.ActivatedLighthouseTopTexture, kTowering);
    darkTop.Add<SpriteRenderer>(thing.DeactivatedLighthouseTopTexture, kTowering);
    // Switches only the tops; the base got its opening picture above.
    thing.onStateChanged.Add(object, [&thing, &litTop, &darkTop] {
        litTop.SetActive(thing.isCheckedOrPicked);
        darkTop.SetActive(!thing.isCheckedOrPicked);
    });
    // Comes after the listener is added, so that a change announced by this call already reaches
    // the tops.
    thing.SetCheckedOrPicked(isLit);
    return thing;
}

// Thing's picture is the loose seedling; the planted one waits in ActivatedTexture.
RaycastInteraction& Seedling(SceneObject& object) {
    RaycastInteraction& thing = Thing(object, "sadzonka", "ObjectSeedling", "objects/seedling", kStanding);
    thing.isPickable = thing.isLeavable = true;
    thing.ActivatedTexture = "objects/seedling-planted";
    return thing;
}

RaycastInteraction& Bed(SceneObject& object) {
    RaycastInteraction& thing = Thing(object, "Bed", "TileMold", "objects/drop-zone", kPainted);
    thing.isActionable = true;
    return thing;
}

RaycastInteraction& WoodenLog(SceneObject& object, Sprite picture) {
    RaycastInteraction& thing = Thing(object, "WoodenLog", "ObjectWoodenLog", std::move(picture), kLying);
    thing.isPickable = thing.isLeavable = true;
    thing.objectSize = 3;
    // Replaces the 1 by 1 collider that Thing made. It must agree with objectSize.
    object.Get<Collider>().size = {3, 1};
    return thing;
}

// Any shape other than 'a' counts as envelope B, though the picture still follows the letter.
RaycastInteraction& Envelope(SceneObject& object, char shape) {
    RaycastInteraction& thing = Thing(object, "Envelope", "", ObjectPicture("envelope", shape), kLying);
    (shape == 'a' ? thing.isEnvelopeA : thing.isEnvelopeB) = true;
    return thing;
}

// The picture follows the animator's "IsOn" and not isCheckedOrPicked, so whoever changes one must
// change the other too, as is done here.
RaycastInteraction& Lever(SceneObject& object, char shape, bool isOn) {
    RaycastInteraction& thing = Thing(object, "Lever", "ObjectLever", ObjectPicture("lever", shape, "-off"), kStanding);
    thing.isObstacle = thing.isActionable = true;
    thing.isCheckedOrPicked = isOn;
    thing.ActivatedTexture = ObjectPicture("lever", shape, "-on");
    object.Add<Observable>();

    Animator& animator = object.Add<Animator>();
    const auto show = [&thing, &animator, &picture = object.Get<SpriteRenderer>()](float) {
        picture.sprite = animator.GetBool("IsOn") ? thing.ActivatedTexture : thing.DeactivatedTexture;
    };
    animator.Loop("show", 1, show);
    animator.SetBool("IsOn", isOn);
    // Paints the opening state at once. It must follow SetBool, or a lever that starts on would
    // first appear off.
    show(0);
    return thing;
}

RaycastInteraction& ConveyorBelt(SceneObject& object, Utils::Direction direction, bool isRunning) {
    RaycastInteraction& thing = Thing(object, "Conveyor", "", "objects/conveyor-off", kPainted);
    thing.isConveyor = true;
    object.Add<DumpObserver>();

    // The belt keeps pace with its passenger: half a tile a second.
    const std::array<Sprite, 4> frames{"objects/conveyor-1", "objects/conveyor-2", "objects/conveyor-3",
                                       "objects/conveyor-4"};
    thing.ActivatedTexture = frames.front();
    Animator& animator = object.Add<Animator>();
    SceneObject& marker = object.AddChild("Marker");
    marker.Add<SpriteRenderer>(Sprite(), kLying).unitsPerTile = 140;
    marker.transform.SetLocalPosition({0, -0.33f});
    // The clip has four frames: t = 0.6 gives 2.4, hence index 2, "objects/conveyor-3". The
    // remainder brings t = 1 back to the first frame. The array is local, so the lambda takes a
    // copy of it.
    const auto show = [&thing, &animator, &marker, &picture = object.Get<SpriteRenderer>(), frames](float t) {
        picture.sprite = animator.GetBool("IsOn") ? frames[size_t(t * 4) % 4] : thing.DeactivatedTexture;
        // Undoes the belt's own turn, so that the badge stays upright whichever way the belt runs.
        marker.transform.rotation = -thing.transform.rotation;
    };
    animator.Loop("show", 1, show);

    Conveyor& conveyor = object.Add<Conveyor>();
    conveyor.direction = direction;
    conveyor.isEnabled = isRunning;
    // The direction and the switch must be set before this call, and show(0) must come after it,
    // because show reads "IsOn" and the rotation.
    conveyor.UpdateState();
    show(0);
    return thing;
}

// Both kinds get the same Trampoline component but show a jump differently: the trampoline is
// drawn pressed for the first 0.3 of its clip, while the island's clip paints nothing and makes a
// splash at that point.
RaycastInteraction& Springboard(SceneObject& object, bool floats) {
    RaycastInteraction& thing =
        Thing(object, "Trampoline", "", floats ? "objects/island" : "objects/trampoline", kLying);
    thing.isTrampoline = true;
    object.Add<Trampoline>();

    Animator& animator = object.Add<Animator>();
    animator.Once("rest", 1, {});
    if (floats) {
        animator.Once("sink", 1, {}).On("jump").At(0.3f, [&object] { Sparks::Splash(object.transform.Position()); });
    } else {
        animator
            .Once("spring", 1,
                  [&thing, &picture = object.Get<SpriteRenderer>()](float t) {
                      picture.sprite = t < 0.3f ? "objects/trampoline-pressed" : thing.DeactivatedTexture;
                  })
            .On("jump");
    }
    return thing;
}

RaycastInteraction& TeleportPad(SceneObject& object, char shape) {
    RaycastInteraction& thing = Thing(object, "Teleport", "", ObjectPicture("teleport", shape), kLying);
    thing.isTeleport = true;
    object.Add<Teleport>();

    // The sparks circle without turning: an upright picture is far quicker to paint.
    for (const float radius : {-0.36f, 0.36f}) {
        SceneObject& spark = object.AddChild("Spark");
        spark.Add<SpriteRenderer>("effects/sparkle", kStanding).size = Vector2(0.2f);
        // The two radii have opposite signs, which keeps the sparks on opposite sides. At t = 0.25
        // each has gone 90 degrees round, still 0.36 from the middle.
        spark.Add<Animator>().Loop("circle", 6, [&spark, radius](float t) {
            spark.transform.SetLocalPosition(Affine::Rotation(360 * t)({radius, 0}));
        });
    }
    return thing;
}

RaycastInteraction& Exit(SceneObject& object) {
    RaycastInteraction& thing = Thing(object, "Exit", "", "objects/exit", kStanding);
    thing.isExit = true;
    return thing;
}

// The flag needs a child with its own renderer because it is sorted as standing, while the
// destination under it lies.
void Finish(SceneObject& object) {
    object.name = "Finish";
    object.Add<SpriteRenderer>("objects/destination", kLying);
    object.AddChild("Flag").Add<SpriteRenderer>("objects/finish", kStanding);
}

}  // namespace Furnish
