#pragma once

#include "engine/ui/Graphics.h"

/// Writes the level's title, which then follows the language.
class TaskInfoManager : public Component {
public:
    void Init();

    Ref<ui::Label> text;
};
