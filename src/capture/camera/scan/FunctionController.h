#pragma once

#include "engine/ui/Builder.h"

class BlocksVisualizer;
class CameraPreview;

/// The camera window's buttons for the functions that the translator holds. Each opens a preview, from which its
/// function can be removed.
class FunctionController : public Component {
public:
    static constexpr std::string_view letters = "ABC";

    /// Stores the translator's program as that function, in place of an earlier one.
    void AddFunction(const std::string& name);
    /// The buttons are there while there is a function.
    void RefreshPanel();
    void FunctionButtonOnClick(const std::string& name);
    void RemoveFunctionButton();

    Ref<CameraPreview> cameraPreview;
    /// One for each letter, and their parent.
    std::vector<Ref<ui::Button>> buttons;
    Ref<SceneObject> functionButtons;
    /// The strip of the scanned program, which makes room for the buttons.
    Ref<SceneObject> scannedVisPanel;
    Ref<SceneObject> functionPreview;
    Ref<BlocksVisualizer> visualizer;

private:
    void OnEnable() override { RefreshPanel(); }
    void EnablePanel(bool isShown);
    void showVisualization(const std::string& name);

    /// Empty for none.
    std::string currentFunction;
};
