#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "language/MarkerProgram.h"

/// The record of the program that was last compiled for the level, on the object tagged "CommandList". It also keeps
/// the registry between block texts and marker ids.
class CommandList : public Component {
public:
    using TextRows = std::vector<std::vector<std::string>>;

    struct Block {
        std::string text;
        std::vector<int> ids;
    };

    /// Adds the members of a blocks JSON to the registry.
    static void LoadDataFromJson(const std::string& json);
    static std::optional<std::string> getMarkerStringById(int value);
    /// Throws unless the text is registered.
    static int getMarkerIdByString(std::string_view text);
    /// In the order of the blocks JSON.
    static const std::vector<Block>& getDictionary();
    static const MarkerProgram& getFunction(const std::string& name);

    void setMarkersAndCount(TextRows rows);
    void setMarkersAndCount(const std::optional<MarkerProgram>& program);
    std::string markersNamesToString(std::string_view lineSeparator) const;

    TextRows markersStrings;
    int markersCount = 0;
    int markersLineCount = 0;

private:
    void OnCreate() override;
};
