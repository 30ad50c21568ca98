/*
 * Pins compile errors to blocks through pooled badges that lie on the screen rather than on the
 * table. ErrorCanvas borrows a popup at its first error, adds later messages to it, and gives it
 * back on a successful compilation or when it is destroyed. Begin and End bracket each loan, and
 * in between Execute moves the badge along with its canvas in every late frame.
 */
#include "capture/blocks/ErrorPopups.h"

#include "base/Text.h"
#include "capture/blocks/BlockEditorController.h"
#include "capture/blocks/DragController.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Builder.h"
#include "level/blocks/BlocksVisualizer.h"

namespace {

using namespace ui::theme;

constexpr float kBubbleWidth = 520;

const Template PopupPrototype("ErrorPopup", [](SceneObject& object) {
    auto& popup = object.Add<ErrorPopup>();
    ui::Builder badge = ui::Builder(object).Size(kTouchTarget).Clickable().OnClick(popup, &ErrorPopup::ToggleMessage);
    // The badge's right edge is pinned to the canvas point, which lies at the left edge of the
    // block, so the badge stands beside the row.
    object.transform.pivot = ui::kRight;
    BuildWarningBadge(badge, 56);

    popup.PopupRoot = badge.Group("Anchor").Size(0).Panel("Bubble", [&](ui::Builder& bubble) {
        bubble.Hidden().MaxWidth(kBubbleWidth).Padding({28, 20}).Outline(kRed, 4);
        popup.ErrorText = bubble.Label("ErrorText").FontSize(28).Justify(TextAlign::Start);
    });
});

}  // namespace

void ErrorPopup::Begin(const FactorySystem::IPooledObjectProperties& properties) {
    _properties = dynamic_cast<const ErrorPopupProperties&>(properties);
    SetFree(false);
    object.SetActive(true);
    ErrorText->SetText("");
    // Places the badge at once, without waiting for the next late frame.
    Execute();
}

void ErrorPopup::Execute() {
    // The canvas may be gone before the popup is returned; the badge then stays where it was.
    if (!_properties.Canvas) return;
    const Vector2 point =
        DragController::instance()->CastingCamera->WorldToScreen(_properties.Canvas->transform.Position());
    transform.SetPosition(point);

    // The bubble opens towards the side of the screen that has room for it.
    const bool opensUpwards = point.y < Screen::Size().y * 0.7f;
    // The horizontal pivot follows the badge's place on the screen: a quarter of the way across, a
    // quarter of the bubble lies to its left and the rest to its right, which keeps it within the
    // edges.
    PopupRoot->transform.pivot = {point.x / Screen::Size().x, opensUpwards ? 0 : 1};
    PopupRoot->transform.localPosition.y = (opensUpwards ? 1.0f : -1.0f) * (kTouchTarget / 2 + kLipDepth);
}

void ErrorPopup::End() {
    SetFree(true);
    object.SetActive(false);
    OnAnyAct();
    ErrorText->SetText("");
}

void ErrorPopup::AddMessage(const std::string& message) {
    // Trimming removes the line break that would precede the first message: "A" stays "A", and
    // adding "B" gives two lines.
    ErrorText->SetText(Text::Trim(ErrorText->GetText() + "\n" + message));
}

void ErrorCanvas::Initialize() {
    BlockEditorController::instance()->CompilationSuccess.Add(this, &ErrorCanvas::Clear);
}

void ErrorCanvas::ShowError(const std::string& errorMessage) {
    if (!_currPopup) {
        _currPopup = dynamic_cast<ErrorPopup*>(FactorySystem::MarshallFactory::GetPooledObject(PopupPrototype));
        // Without a popup from the pool the message is dropped, and the next error tries again.
        if (!_currPopup) return;
        ErrorPopup::ErrorPopupProperties properties;
        properties.Canvas = this;
        _currPopup->object.SetParent(&ErrorRoot::instance()->object);
        _currPopup->Begin(properties);
    }
    _currPopup->AddMessage(errorMessage);
}

void ErrorCanvas::Clear() {
    // The reference is given up before End, so a repeated Clear does nothing and cannot end a
    // popup that the pool has since lent to another canvas.
    if (const Ref<ErrorPopup> popup = std::exchange(_currPopup, nullptr)) popup->End();
}
