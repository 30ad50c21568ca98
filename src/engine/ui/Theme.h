#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

/// The look of the interface. Sizes are in canvas units: every screen is at least `kReferenceSize` of them.
namespace ui::theme {

inline constexpr Vector2 kReferenceSize{1600, 1000};

inline constexpr Color kInk = Color::Hex(0x26324d);
inline constexpr Color kFaintInk = Color::Hex(0x5f6880);
inline constexpr Color kCream = Color::Hex(0xfff6e0);
inline constexpr Color kSand = Color::Hex(0xf3e3bb);
inline constexpr Color kLip = Color::Hex(0xdfc797);
inline constexpr Color kSky = Color::Hex(0x7fd3f2);
inline constexpr Color kScrim = kInk.WithAlpha(0.6f);
inline constexpr Color kDisabled = Color::Hex(0xc9ccd6);

/// The one main action of a screen.
inline constexpr Color kOrange = Color::Hex(0xf57f2a);
inline constexpr Color kBlue = Color::Hex(0x2a72c9);
inline constexpr Color kGreen = Color::Hex(0x21844a);
inline constexpr Color kRed = Color::Hex(0xd03a38);
inline constexpr Color kPurple = Color::Hex(0x8a57cc);
inline constexpr Color kSlate = Color::Hex(0x5a6b94);
inline constexpr Color kYellow = Color::Hex(0xffd44d);

inline constexpr float kSmallText = 26;
inline constexpr float kBodyText = 32;
inline constexpr float kButtonText = 34;
inline constexpr float kTitleText = 48;

/// 44 pixels on a screen of 1024 by 768, with a little to spare.
inline constexpr float kTouchTarget = 72;
inline constexpr float kButtonHeight = 84;
inline constexpr float kRoundButton = 92;
inline constexpr float kMainButton = 140;
inline constexpr float kIcon = 48;

inline constexpr float kMargin = 32;
inline constexpr float kGap = 20;
inline constexpr float kPadding = 36;
inline constexpr float kRadius = 32;
inline constexpr float kLipDepth = 8;
inline constexpr float kPopupWidth = 1100;

/// White or ink, whichever reads better on `background`.
inline Color TextOn(Color background) {
    return Contrast(kWhite, background) >= Contrast(kInk, background) ? kWhite : kInk;
}

}  // namespace ui::theme
