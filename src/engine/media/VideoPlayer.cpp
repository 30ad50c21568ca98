/*
 * Copies each new video frame into the object's image until the stream ends.
 */
#include "engine/media/VideoPlayer.h"

#include "base/Assets.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphics.h"

void VideoPlayer::OnEnable() {
    stream = Device<VideoDevice>().Open(Assets::Path(file));
    hasEnded = false;
}

void VideoPlayer::OnFrame() {
    if (hasEnded) return;
    if (const SharedBitmap frame = stream ? stream->TakeFrame() : nullptr) object.Get<ui::Image>().sprite = frame;
    // Asked after the frame is taken, so a last picture is still shown.
    hasEnded = !stream || stream->HasEnded();
    if (hasEnded) onEndReached.Raise(*this);
}
