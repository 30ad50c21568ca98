#include "app/scenes/Scenes.h"
#include "shell/dialogs/MessageBox.h"
#include "shell/menus/Scenery.h"

namespace {

/// Says why the game cannot go on, and ends it when the player has read it.
class StopNotice : public Component {
public:
    explicit StopNotice(Caption message) : message(std::move(message)) {}

    void OnFirstFrame() override { ShowLastErrorBox(message); }

private:
    Caption message;
};

}  // namespace

void BuildStopScene(Scene& scene, const Caption& message) {
    ui::Builder canvas = ui::AddCanvas(scene);
    canvas.Column("Panel", [](ui::Builder& panel) {
        panel.Fill().Backdrop(EditionBackdrop());
        AddLogo(panel, 800);
    });
    canvas.Add<StopNotice>(message);
}
