/*
 * Answers what lies at a point of the board and whether a tile can be entered, and moves objects
 * between tiles. Hits gathers the colliders at a point, FindLanding judges them for a gait, and
 * Travel is a coroutine that shifts an object a little each frame.
 */
#include "level/board/Board.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/scene/Collider.h"
#include "level/board/Characters.h"
#include "level/board/RaycastInteraction.h"
#include "shell/Utils.h"

namespace Board {

namespace {

constexpr float kTakeOff = 0.3f;
constexpr float kTouchDown = 0.7f;

}  // namespace

Hits::Hits(Vector2 point) {
    for (const Collider* collider : Collider::AllAt(point)) {
        ++colliderCount;
        if (auto* properties = collider->object.TryGet<RaycastInteraction>()) objects.emplace_back(properties);
    }
}

bool Hits::Any(bool RaycastInteraction::*property) const {
    return std::ranges::any_of(objects, [&](const auto& hit) { return (*hit).*property; });
}

Vector2 TileOf(Vector2 position) {
    // Someone on a hill at (3, 2.2) is on tile (3, 2).
    return {std::nearbyint(position.x), std::nearbyint(position.y)};
}

Vector2 Step(Utils::Direction direction) {
    return Utils::StepOf(direction);
}

Utils::Direction Towards(Utils::Direction facing, std::optional<Orders> parameter) {
    const auto& quarters = Utils::OrderDirectionParameterToInt;
    const auto found = quarters.find(parameter);
    return found == quarters.end() ? facing : Utils::Turned(facing, found->second);
}

Vector2 StepTowards(Utils::Direction facing, std::optional<Orders> parameter) {
    return parameter == Orders::HERE ? Vector2(0) : Step(Towards(facing, parameter));
}

// One object that admits the gait is enough, and the first such one supplies the beaver. Colliders
// without properties admit nothing by themselves.
std::optional<Landing> FindLanding(const Hits& hits, Gait gait) {
    if (hits.IsEmpty()) return Landing();
    const bool leaps = gait == Gait::Leap;
    for (const auto& hit : hits.objects) {
        if (leaps ? hit->isJumpable() : hit->isPassable()) {
            return Landing{hit->object.TryGet<Beaver>(), leaps && hits.Any(&RaycastInteraction::isHill)};
        }
    }
    return std::nullopt;
}

Routine Travel(Transform& traveller, Vector2 end, float seconds, Gait gait) {
    const Ref<SceneObject> object = traveller.object;
    const Vector2 start = traveller.Position();
    // The Ref is checked after each wait, because `traveller` may be gone together with its
    // object. With zero seconds the loop is skipped, so nothing is divided by zero.
    for (float elapsed = 0; object && elapsed < seconds; elapsed += Time::Delta()) {
        const float t = elapsed / seconds;
        traveller.SetPosition(
            Lerp(start, end, gait == Gait::Leap ? Utils::LinearWithBounds(t, kTakeOff, kTouchDown) : t));
        co_yield NextFrame();
    }
    // The loop ends before t reaches 1, so the last stretch is made up here.
    if (object) traveller.SetPosition(end);
}

}  // namespace Board
