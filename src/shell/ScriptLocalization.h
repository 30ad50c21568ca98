#pragma once

#include "engine/text/Localization.h"

/// Texts by their terms. The build adds a function for every key, and the keys themselves as `ScriptTerms`: including
/// "terms/Popup.h" gives `ScriptLocalization::Popup_Lose_Orders::Jump()` for "Popup/Lose/Orders/Jump".
namespace ScriptLocalization {

inline std::string Get(std::string_view Term, bool FixForRTL = true, int maxLineLengthForRTL = 0) {
    const std::string text = Localization::Raw(Term);
    return FixForRTL ? Localization::FixRightToLeft(text, maxLineLengthForRTL) : text;
}

}  // namespace ScriptLocalization
