#pragma once

#include "engine/scene/Component.h"

/// The back key, which is Escape: it presses the back, close or no button of whatever is open on the screen.
class KeysController : public Component {
    void OnFrame() override;
};
