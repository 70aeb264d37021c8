/*
 * Each routine starts a tween on the node's image and waits just as long, so a caller that awaits
 * it goes on when the fade is over.
 */
#include "game/ui/UIFade.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

Routine UIFade::FadeIn(float _Time)
{
    Image& cover = node().get<Image>();
    node().show();
    cover.setAlpha(0);
    tween::fade(cover, 1, _Time);
    co_await seconds(_Time);
}

// Does not show the node, so the cover must already be up.
Routine UIFade::FadeOut(float _Time)
{
    Image& cover = node().get<Image>();
    cover.setAlpha(1);
    tween::fade(cover, 0, _Time);
    co_await seconds(_Time);
    node().hide();
}

Routine UIFade::FadeChangeColor(Color _FadeColor, float _Time)
{
    node().show();
    tween::color(node().get<Image>(), _FadeColor, _Time);
    co_await seconds(_Time);
}

void UIFade::ChangeColor(Color _FadeColor)
{
    node().get<Image>().setColor(_FadeColor);
}
