#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Makes its object's label say what a block is called and what it does.
class TextBlock : public Component {
public:
    TextBlock(std::string name, std::string description)
        : BlockNameTerm(std::move(name)), DescriptionBlockTerm(std::move(description)) {}

    /// The last segments of terms under "Blocks/Title/" and "Blocks/Description/".
    std::string BlockNameTerm;
    std::string DescriptionBlockTerm;

private:
    void OnEnable() override;
};
