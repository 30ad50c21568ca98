/*
 * Shows a small board on which figures act out a story, beat by beat. `FurnishStage` sizes the
 * stage and adds the player, the trails and a sprite for each figure; the player then moves the
 * sprites through the beats, over and over if there are several. Figures are matched by index:
 * figure i of every beat is the same one and belongs to `views[i]`. There must be at least one
 * beat.
 */
#include "level/tutorials/IllustrationView.h"

#include <cmath>

#include "engine/draw/Renderers.h"
#include "level/blocks/BlockPanels.h"
#include "level/scenery/Look.h"

namespace {

using Figure = Illustration::Figure;

constexpr float kTile = 100;
constexpr float kRim = 12;
/// For what stands on the top row, and reaches above it.
constexpr float kHeadroom = 30;
constexpr float kLargestScale = 1.3f;
constexpr float kStepSeconds = 0.55f;

/// From the middle of the board.
Vector2 PlaceOf(const Figure& figure, const Illustration& board) {
    // Tile rows count downwards but y points up, hence the minus below. On a board of 3 by 3, tile
    // (0, 0) lies at (-100, 100), and on a hill at (-100, 120).
    const Vector2 offset = Vector2(figure.tile) - Vector2(board.size - 1) / 2.0f;
    return Vector2(offset.x, (figure.isOnHill ? 0.2f : 0) - offset.y) * kTile;
}

// Plays the beats on the sprites in `views`. It keeps its own copy of the board, since the play
// goes on long after the stage is built.
class IllustrationPlayer : public Component {
public:
    explicit IllustrationPlayer(Illustration board) : board(std::move(board)) {}

    /// One for each figure.
    std::vector<Ref<SpriteRenderer>> views;

private:
    // Starts from the first beat whenever the object is enabled.
    void OnEnable() override { StartRoutine(Play()); }

    Routine Play() {
        // A board of one beat is posed once and the routine ends. With three beats a round takes
        // 1.2 + 2 * (0.55 + 0.15) + 1.6 = 4.2 seconds.
        do {
            Pose(0, 1);
            co_yield Seconds(1.2f);
            for (size_t beat = 1; beat < board.beats.size(); ++beat) {
                co_yield Tween(kStepSeconds, std::bind_front(&IllustrationPlayer::Pose, this, beat));
                co_yield Seconds(0.15f);
            }
            co_yield Seconds(1.6f);
        } while (board.beats.size() > 1);
    }

    /// Shows the figures on their way into that beat.
    void Pose(size_t beat, float progress) {
        const Illustration::Beat& to = board.beats[beat];
        // The first beat has none before it and is compared with itself, so nothing moves or hops.
        const Illustration::Beat& from = board.beats[beat > 0 ? beat - 1 : 0];
        for (size_t i = 0; i < views.size(); ++i) {
            const Figure& before = from.figures[i];
            const Figure& after = to.figures[i];
            // A character that only changes its picture counts as acting too, and hops on the
            // spot.
            const bool acts = after.tile != before.tile || after.picture != before.picture;
            // The height at mid-step: the sine below is zero at both ends, so the figure starts
            // and lands on its tile.
            const float hop = !acts || !after.IsCharacter() ? 0 : to.isJump ? 50 : 10;
            const std::string& picture = (progress < 0.5f ? before : after).picture;
            // The picture changes halfway through the step, and the sprite is set only when it
            // differs. An empty name clears it, which takes the figure out of sight.
            if (picture != views[i]->sprite.Name()) views[i]->sprite = picture.empty() ? Sprite() : Sprite(picture);
            views[i]->transform.SetLocalPosition(Lerp(PlaceOf(before, board), PlaceOf(after, board), progress) +
                                                 Vector2(0, hop * std::sin(progress * kPi)));
        }
    }

    Illustration board;
};

void AddStretch(SceneObject& stage, LineShape trail) {
    // A single point makes no line, as for a figure that never leaves its tile.
    if (trail.points.size() < 2) return;

    // White dots alone are lost on snow and sand.
    auto& outline = stage.AddChild("TrailOutline").Add<LineRenderer>();
    // A copy, because `trail` is still needed for the dots and is moved from last.
    outline.line = trail;
    outline.line.width += 5;
    outline.color = ui::theme::kInk;
    outline.color.a = 0.4f;
    stage.AddChild("Trail").Add<LineRenderer>().line = std::move(trail);
}

/// So that the page tells its story at any moment of the play. It breaks off where the figure is out of sight.
void AddTrail(SceneObject& stage, const Illustration& board, size_t figure) {
    LineShape trail{.width = 12, .dotSpacing = 25};
    for (const Illustration::Beat& beat : board.beats) {
        const Vector2 place = PlaceOf(beat.figures[figure], board);
        // Closes the stretch so far. The next one starts where the figure is seen again, with no
        // line across the gap.
        if (beat.figures[figure].picture.empty()) {
            AddStretch(stage, trail);
            trail.points.clear();
        } else if (trail.points.empty() || trail.points.back() != place) {
            trail.points.push_back(place);
        }
    }
    // The last stretch has no gap after it to close it.
    AddStretch(stage, std::move(trail));
}

void FurnishStage(ui::Builder& stage, const Illustration& board) {
    // The tiles and a rim on both sides: 3 by 3 tiles give 324 by 324.
    stage.Size(float(board.size.x) * kTile + 2 * kRim, float(board.size.y) * kTile + 2 * kRim);
    stage.Background(Look::Load(board.world).frame, 22, 14);

    // The first beat decides how many sprites there are, so later beats must not have fewer
    // figures.
    const std::vector<Figure>& figures = board.beats.front().figures;
    auto& player = stage.Add<IllustrationPlayer>(board);
    for (size_t i = 0; i < figures.size(); ++i) {
        if (figures[i].IsCharacter()) AddTrail(stage.Object(), board, i);
        auto& view = stage.Object().AddChild("Figure").Add<SpriteRenderer>();
        view.unitsPerTile = 1;
        player.views.emplace_back(view);
    }
}

}  // namespace

ui::Builder BuildIllustration(ui::Builder parent, const Illustration& board) {
    return parent.Stack("Board", [&](ui::Builder& frame) {
        // The headroom is left at the top, for figures that reach above the first row.
        frame.Arranged<ScaledLayout>(kLargestScale, 0.3f).Padding({0, kHeadroom, 0, 14});
        frame.Group("Stage", [&](ui::Builder& stage) { FurnishStage(stage, board); });
    });
}
