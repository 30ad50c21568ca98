/*
 * Looks objects up by path for the UI tests: a click on nothing is skipped, while a failed check
 * throws its complaint.
 */
#include "selftest/smoke/UITest.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "selftest/IntegrationTest.h"

void UITest::ClickButton(const std::string& path) {
    const Ref<SceneObject> found = Scenes::Find(path);
    if (auto* button = found ? found->TryGet<ui::Button>() : nullptr) button->Click();
}

void UITest::AssertIsObjectActive(const std::string& path) {
    Assert(IsUp(path), "Nothing is shown at " + path);
}

void UITest::Assert(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

bool UITest::IsUp(const std::string& path) {
    return bool(Scenes::Find(path));
}

// The name is taken by value because the coroutine and its lambda still read it after the caller's
// argument may be gone.
Routine UITest::WaitForScene(std::string name) {
    const auto isActive = [&name] { return Scenes::Active().name == name; };
    co_yield Await(isActive, "the scene " + name);
}
