/*
 * Builds a rating of three stars and makes the won ones spring up in turn. `BuildStars` leaves the
 * stars hidden: whoever shows the result first activates those that were won and then calls
 * `SetStartPositionsAndRunAnimation`. From there `RunNextStarAnimation` triggers one star's
 * animator and schedules itself for the next, with `starNumber` as the shared position.
 */
#include "level/screen/StarsAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "shell/config/GameConfig.h"
#include "shell/views/Effects.h"

namespace {

constexpr float kStarSize = 160;
// The x, y and rotation of each star. The empty places use the same values, so a won star lands
// exactly on its place.
const std::vector<Vector3> kArc{{-170, -16, 14}, {0, 16, 0}, {170, -16, -14}};

void Place(SceneObject& star, Vector3 placement) {
    star.transform.localPosition = {placement.x, placement.y, 0};
    star.transform.rotation = placement.z;
}

void FurnishStar(ui::Builder& star) {
    const Ref<SceneObject> flash = BuildImpact(star, "effects/burst", kStarSize).Hidden();
    Transform& picture = star.Image("Picture", "ui/star").Fill().Object().transform;
    // At scale zero the picture cannot be seen even when its star is active; the spring below
    // brings it up.
    picture.scale = {};

    // Shoots past full size to 1.35 halfway, dips to 0.92 and settles at 1. Over 0.45 seconds the
    // peak comes at 0.225.
    const Curve spring{{0, 0}, {0.5f, 1.35f}, {0.8f, 0.92f}, {1, 1}};
    auto& animator = star.Add<Animator>();
    animator.Once("waiting", 1, [](float) {});
    // `picture` refers to the child's own transform, not to a local, so it stays valid as long as
    // the child does.
    animator.Once("springing", 0.45f, [&picture, spring](float t) { picture.scale = Vector2(spring(t)); })
        .On("AnimateStar")
        .At(0.2f, [flash] { flash->SetActive(true); });
}

}  // namespace

void StarsAnimation::SetStartPositionsAndRunAnimation(int starsCount) {
    if (IsEdition(Edition::TWISTEL)) {
        const auto& placements = starsCount == 3 ? stars3 : starsCount == 2 ? stars2 : stars1;
        // Counts only active stars, so hidden ones use up no placement. The active stars must not
        // outnumber the chosen list, or `at` throws: a count of 2 allows two, at x -88 and 88.
        size_t shown = 0;
        for (SceneObject* star : object.Children()) {
            if (star->IsActive()) Place(*star, placements.at(shown++));
        }
    }
    RunNextStarAnimation();
}

void StarsAnimation::RunNextStarAnimation() {
    const Ref<SceneObject> star = object.Child(starNumber);
    // The chain ends at the first hidden star, so the won ones must come first among the children.
    // With two of three won, they spring at 0 and 0.5 seconds, and the call at 1 second stops
    // here.
    if (!star || !star->IsActive()) return;
    star->Get<Animator>().SetTrigger("AnimateStar");
    if (++starNumber < object.ChildCount()) CallAfter(delay, [this] { RunNextStarAnimation(); });
}

ui::Builder BuildStars(ui::Builder parent) {
    return parent.Group("Rating", [](ui::Builder& rating) {
        rating.Size(520, 200);
        ui::Builder places = rating.Group("Places");
        places.Object().SetActive(!IsEdition(Edition::TWISTEL));
        ui::Builder stars = rating.Group("Stars");
        for (size_t i = 0; i < kArc.size(); ++i) {
            Place(places.Image("Place", "ui/star-empty").Size(kStarSize).Object(), kArc[i]);
            Place(stars.Group("Star" + std::to_string(i + 1), FurnishStar).Size(kStarSize).Hidden().Object(), kArc[i]);
        }
        auto& animation = stars.Add<StarsAnimation>();
        animation.stars1 = {{0, 0, 0}};
        animation.stars2 = {{-88, 0, 8}, {88, 0, -8}};
        animation.stars3 = kArc;
    });
}
