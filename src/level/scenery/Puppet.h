#pragma once

#include "engine/draw/Renderers.h"
#include "engine/scene/SceneObject.h"

class Animator;

/// Shows a character and plays its animator: the integer "direction", the booleans "isMoving", "sunk" and "backwards",
/// and the triggers "turn", "jump", "bounce", "activate", "win" and "lose". Only the pictures move, never the object.
class Puppet : public Component {
public:
    /// `figure` begins the names of its pictures, such as "characters/vorrin". Adds the animator and the children.
    Puppet(std::string figure, bool swims);

private:
    struct Pose {
        /// What follows the facing in the picture's name; or, with `facesPlayer`, what stands in its place.
        const char* frame = "";
        Vector2 offset{};
        /// Above 0 it is taller and thinner.
        float stretch = 0;
        bool facesPlayer = false;
    };

    void AddCommonClips();
    void AddHeroClips();
    void AddEyes();

    Pose Rest(float t) const;
    Pose Bump(float t) const;
    Vector2 BumpDirection() const;
    void Show(Pose pose);
    void FollowRider();

    const std::string figure;
    const bool swims;
    Animator& animator;
    SceneObject& pointer;
    SpriteRenderer* body = nullptr;
    bool eyesShut = false;
    /// From 0 afloat to 1 under the hero; none before the first pose.
    std::optional<float> depth;
    Vector2 lastPosition{};
};
