/*
 * Builds a running game whose engine holds a camera that a test feeds with pictures, and wraps the
 * actions that camera tests share. The constructor hands one PictureCamera both to the engine,
 * through the prepare hook, and to the camera member, so what Show puts there reaches the game
 * while it runs. Enter comes first, then Press moves through windows while Buttons, BlocksShown
 * and Inspect look at the result.
 */
#include "CameraGame.h"

#include "base/Text.h"
#include "level/blocks/BlocksVisualizer.h"

namespace {

RunningGame::Options With(RunningGame::Options options, std::shared_ptr<CameraDevice> camera) {
    options.prepare = [camera](Engine& engine) { engine.Install<CameraDevice>(camera); };
    return options;
}

}  // namespace

const Paper::Tiles& PentoTiles() {
    static const Paper::Tiles tiles("pento");
    return tiles;
}

// device is copied into With, not moved, because the base class is initialised first and camera
// still needs the pointer afterwards.
CameraGame::CameraGame(Options options, std::shared_ptr<PictureCamera> device)
    : RunningGame(With(std::move(options), device)), camera(device) {}

void CameraGame::Enter(const std::string& level) {
    AddPlayer();
    SkipTutorials();
    OpenLevel(level);
}

void CameraGame::Press(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        (*this)->Tap(button);
        (*this)->Run(0.4f);
    }
}

Rows CameraGame::Buttons() {
    Rows names;
    for (const ui::Button* button : (*this)->Find("CameraPreview/MiddlePanel").FindAllInChildren<ui::Button>()) {
        if (button->IsInteractable()) names.push_back(button->object.name);
    }
    return names;
}

int CameraGame::BlocksShown() {
    return int((*this)->Find("ScannedProgram").Get<BlocksVisualizer>().blocks.size());
}

void CameraGame::Inspect(const std::string& name) {
    GameDriver& driver = **this;
    const Vector2Int size = driver.engine.screenSize;
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const Vector2Int& screen : {Vector2Int(1024, 768), Vector2Int(1920, 1080)}) {
            driver.engine.screenSize = screen;
            driver.Step(2);
            driver.Screenshot(Text::Format("{0}-{1}-{2}", name, Localization::CodeOf(), screen.x));
            EXPECT_EQ(driver.LayoutFaults(), Rows()) << name << " in " << language;
        }
    }
    // The loop leaves its last language and screen size behind. The size goes back to what it was,
    // but the language goes to the fallback, so a caller that had chosen another must set it
    // again.
    Localization::SetLanguage(Localization::kFallbackLanguage);
    driver.engine.screenSize = size;
    driver.Step(2);
}
