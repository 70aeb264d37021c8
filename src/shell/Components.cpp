/*
 * Registers the listed component types in one call; a new component of this folder must join the
 * list before scene files can use it.
 */
#include "shell/Components.h"

#include "engine/scene/Registry.h"
#include "shell/AnimationEventTrigger.h"
#include "shell/CameraFitter.h"
#include "shell/PreTitleScene.h"
#include "shell/ScaleCamera.h"
#include "shell/TitleScene.h"
#include "shell/list/MyInfiniteScroll.h"
#include "shell/loading/ImageFade.h"
#include "shell/loading/LoadingCoverImage.h"
#include "shell/loading/MyLoading.h"

void registerShellComponents(Registry& registry)
{
    registry.add<AnimationEventTrigger, CameraFitter, ImageFadein, ImageFadeout, LoadingCoverImage, MyInfiniteScroll,
                 MyLoading, PreTitleScene, ScaleCamera, TitleScene>();
}
