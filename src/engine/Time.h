#pragma once

#include <cstdint>

/// Game time runs at `Scale()` times the speed of real time. Both are in seconds since the game started.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

double Now();
double RealNow();
/// How long the last frame took.
float Delta();
float RealDelta();
std::int64_t FrameNumber();

float Scale();
void SetScale(float scale);

}  // namespace Time

/// The engine's side of `Time`.
struct GameClock {
    void Advance(float realSeconds);
    /// Whether another fixed step is due in this frame.
    bool TakeFixedStep();

    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};
