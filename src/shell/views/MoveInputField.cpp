/*
 * Compares the keyboard's state with movedUp on each frame and acts only when they differ.
 */
#include "shell/views/MoveInputField.h"

#include "engine/Desktop.h"
#include "engine/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"

void MoveInputField::OnCreate() {
    startingPosition = transform.localPosition;
    LogoObject = Scenes::FindWithTag("Logo");
}

void MoveInputField::OnFrame() {
    if (movedUp == Device<Desktop>().IsKeyboardShown()) return;
    movedUp = !movedUp;
    // Each change starts from the resting place, so lifts cannot add up. An offset of 0.3 on a
    // screen 1000 high lifts by 300.
    transform.localPosition = startingPosition;
    if (movedUp) transform.SetPosition(transform.Position() + Vector3(0, offset * Screen::Size().y, 0));
    if (LogoObject) LogoObject->SetActive(!movedUp);
}
