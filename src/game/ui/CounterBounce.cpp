/*
 * Compares the label's text with the last one seen at each update; the first text is only
 * remembered, without a hop.
 */
#include "game/ui/CounterBounce.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

void CounterBounce::onUpdate()
{
    const std::string& shown = node().get<Label>("Label").text();
    if (m_seen == shown)
        return;
    if (m_seen) {
        Node& icon = node().child("Icon");
        // Stops a hop still under way, which would otherwise pull at the same scale.
        tween::kill(icon);
        icon.setScale(1.45f);
        tween::scale(icon, 1, 0.7f).ease(Ease::OutElastic);
    }
    m_seen = shown;
}
