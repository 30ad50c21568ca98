/*
 * Keeps the letter buttons in step with the translator, which holds the functions themselves, so
 * adding or removing one here ends in RefreshPanel. A press remembers the letter in
 * currentFunction, and a later removal acts on that.
 */
#include "capture/camera/scan/FunctionController.h"

#include "capture/camera/scan/CameraPreview.h"
#include "level/blocks/BlocksVisualizer.h"
#include "level/program/Translator.h"

namespace {

constexpr float kScanVisPanelOffset = 100;

}  // namespace

void FunctionController::AddFunction(const std::string& name) {
    Translator& translator = *Translator::instance();
    translator.addFunction(name, translator.Program.value());
    RefreshPanel();
}

void FunctionController::RefreshPanel() {
    bool hasFunction = false;
    for (size_t i = 0; i < letters.size(); ++i) {
        buttons[i]->interactable = Translator::instance()->isFunctionDefined({letters[i]});
        hasFunction |= buttons[i]->interactable;
    }
    EnablePanel(hasFunction);
}

void FunctionController::EnablePanel(bool isShown) {
    functionButtons->SetActive(isShown);
    // The inset of 100 leaves room for the column of buttons only while it is shown.
    ui::Builder(*scannedVisPanel).Fill({isShown ? kScanVisPanelOffset : 0, 0, 0, 0});
}

void FunctionController::FunctionButtonOnClick(const std::string& name) {
    if (cameraPreview->IsActiveAndEnabled()) cameraPreview->CancelButton();
    currentFunction = name;
    functionPreview->SetActive(true);
    showVisualization(name);
}

void FunctionController::showVisualization(const std::string& name) {
    visualizer->visualizeProgram(Translator::instance()->getFunction(name), true);
}

void FunctionController::RemoveFunctionButton() {
    // The name is cleared as it is handed over, so a second call removes nothing and just
    // refreshes.
    if (!currentFunction.empty()) Translator::instance()->removeFunction(std::exchange(currentFunction, ""));
    RefreshPanel();
}
