/*
 * Shows and hides the loading cover, steps its spinner, and tells OnClosed whether it was closed
 * or cancelled.
 */
#include "services/ads/VideoLoading.h"

#include "engine/scene/Fields.h"

void VideoLoading::declare(Fields& fields)
{
    FIELD(nowLoading);
    HANDLER(OnCloseButton);
}

void VideoLoading::Show()
{
    node().show();
    start(turnSpinner());
}

void VideoLoading::Close(bool isCancel)
{
    node().hide();
    OnClosed.raise(isCancel ? CLOSED_REASON::CANCEL : CLOSED_REASON::CLOSE);
}

Routine VideoLoading::turnSpinner()
{
    // The angles run 360, 330 and on down to 0, then 360 again.
    for (float angle = 360;; angle = angle < 30 ? 360 : angle - 30) {
        nowLoading->setLocalRotation(angle);
        co_await seconds(0.1f);
    }
}
