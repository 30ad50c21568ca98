/*
 * Declares the panel whose two labels Show fills and whose object Hide switches off.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace ui {
class Label;
}

/// Shows who is logged in.
class VexoCloudAccountInfoScreen : public Component {
public:
    void Show();
    void Hide() { object.SetActive(false); }

    Ref<ui::Label> institutionId;
    Ref<ui::Label> username;
};
