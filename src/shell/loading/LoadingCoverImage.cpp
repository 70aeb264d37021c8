/*
 * Fades the node to clear, and hides it only once the fade completes.
 */
#include "shell/loading/LoadingCoverImage.h"

#include "engine/tween/Tween.h"

void LoadingCoverImage::StartCloseAnimation()
{
    tween::fade(node(), 0, 0.5f).onComplete([this] { node().hide(); });
}
