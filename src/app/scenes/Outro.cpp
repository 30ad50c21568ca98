/*
 * Plays the closing film behind a thank-you caption; the OutroController on the canvas holds the
 * video player, and the skip button calls its Skip.
 */
#include "terms/Outro.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/map/MapParts.h"
#include "shell/config/GameConfig.h"
#include "shell/story/OutroController.h"
#include "shell/views/LayoutHelpers.h"

void BuildOutro(Scene& scene) {
    ui::Builder canvas = ui::AddCanvas(scene).Background(ui::theme::kInk, 0);
    auto& outro = canvas.Add<OutroController>();

    ui::Builder film = canvas.Image("Video");
    film.Get<ui::Image>().fit = ui::Image::Fit::Cover;
    film.Add<ui::AspectRatioFitter>();
    film.Add<ScreenAspectRatio>();
    // The controller gets its player here, once the film's image exists; TWISTEL has a film of its
    // own, the other editions share one.
    outro.video = film.Add<VideoPlayer>(IsEdition(Edition::TWISTEL) ? "video/outro-planet.webm" : "video/outro.webm");

    canvas.Group("Controls", [&](ui::Builder& controls) {
        controls.Pill("Caption")
            .Anchor(ui::kBottom, {0, 40})
            .Label("Text", ScriptTerms::Outro::Thanks)
            .FontSize(40)
            .Bold();
        AddSkipButton(controls).OnClick(outro, &OutroController::Skip);
    });
}
