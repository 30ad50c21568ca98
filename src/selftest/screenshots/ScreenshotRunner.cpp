/*
 * Drives the screenshot robot: one routine runs the steps in order, and a step that wants a
 * picture calls back here to have the screen written as a PNG.
 */
#include "selftest/screenshots/ScreenshotRunner.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/draw/Screen.h"
#include "engine/scene/SceneObject.h"
#include "selftest/IntegrationTest.h"

void ScreenshotRunner::TakeScreenshot(const std::string& name, const std::string& lang) {
    const Bitmap picture = Screen::Capture();
    Files::Write(Text::Format("{0}/SS/{1}x{2}/{3}/", folder, picture.width, picture.height, lang) + name + ".png",
                 AsText(Device<GraphicsDevice>().EncodePng(picture)));
    onScreenshotTaken.Raise(name);
}

Routine ScreenshotRunner::Run() {
    // Only direct children are collected; steps under a TakeScreenshot are run by that step.
    for (SceneObject* child : object.Children()) ScreenshotBehaviours.push_back(&child->Get<IScreenshotBehaviour>());
    for (IScreenshotBehaviour* step : ScreenshotBehaviours) co_yield step->Execute();
    IntegrationTest::Pass();
}
